#include "gui/controls/CCustomControl.h"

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
    if (value < lo || value >= hi)
        return;
    SetNumProperty(name, std::lround(value));
}

void CCustomControl::SetTextProperty(std::string_view, const QString&) {}

long CCustomControl::GetNumProperty(std::string_view) const
{
    return 0;
}

void CCustomControl::RaiseEvent(std::string_view eventName)
{
    RegisterControlEvent(eventName);
    emit m_events.raised(QString::fromUtf8(eventName.data(), static_cast<qsizetype>(eventName.size())));
}

bool PropertyIs(std::string_view name, std::string_view property)
{
    if (name.size() != property.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(name[i]) != lower(property[i]))
            return false;
    }
    return true;
}

}  // namespace corvane
