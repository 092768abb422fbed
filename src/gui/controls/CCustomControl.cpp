/*
 * Fallbacks for what a control does not override: a real becomes a whole number, a text is dropped
 * and a read gives 0; events leave through the control's own source.
 */
#include "gui/controls/CCustomControl.h"

#include "core/io/AsciiCase.h"

#include "gui/controls/ControlEvents.h"

#include <cmath>
#include <limits>

namespace corvane {

void CCustomControl::SetRealProperty(std::string_view name, double value)
{
    if (!std::isfinite(value))
        return;
    constexpr double lo = static_cast<double>(std::numeric_limits<long>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<long>::max());
    // Where long has 64 bits, its maximum rounds up to 2^63 as a double, one too many, hence ">=".
    if (value < lo || value >= hi)
        return;
    SetNumProperty(name, std::lround(value));
}

void CCustomControl::SetTextProperty(std::string_view, const QString&) {}

long CCustomControl::GetNumProperty(std::string_view) const { return 0; }

void CCustomControl::RaiseEvent(std::string_view eventName)
{
    RegisterControlEvent(eventName);
    emit m_events.raised(QString::fromUtf8(eventName.data(), static_cast<qsizetype>(eventName.size())));
}

bool PropertyIs(std::string_view name, std::string_view property) { return EqualsIgnoringAsciiCase(name, property); }

}  // namespace corvane
