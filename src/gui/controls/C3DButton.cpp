/*
 * Lets a push button be driven by property names and turns Qt's clicked signal into the control's
 * own event.
 */
#include "gui/controls/C3DButton.h"

#include "gui/controls/ControlEvents.h"

namespace corvane {

C3DButton::C3DButton(QWidget* parent) : C3DButton(QString(), parent) {}

C3DButton::C3DButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    connect(this, &QPushButton::clicked, this, [this] { RaiseEvent(kClick); });
}

void C3DButton::SetNumProperty(std::string_view name, long value)
{
    if (PropertyIs(name, "Enabled"))
        setEnabled(value != 0);
}

void C3DButton::SetTextProperty(std::string_view name, const QString& text)
{
    if (PropertyIs(name, "Caption"))
        setText(text);
}

// "Caption" has no numeric form and gives 0 like an unknown name, so 0 does not prove that the
// button is disabled.
long C3DButton::GetNumProperty(std::string_view name) const
{
    if (PropertyIs(name, "Enabled"))
        return isEnabled() ? 1 : 0;
    return 0;
}

}  // namespace corvane
