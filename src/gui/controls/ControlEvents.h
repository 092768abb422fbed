#pragma once

// Named control events and the binding of dialog handlers to (control id, event name) pairs.
//
// The program registers the names it handles once at start-up (RegisterStandardControlEvents()).
// A dialog then binds its handlers after creating its controls:
//
//     CSpinButton* spin = new CSpinButton(this);
//     spin->SetControlId(IDC_SPINWEIGHT);
//     ...
//     m_events.bind(IDC_SPINWEIGHT, kSpinUp, [this] { StepWeight(+1); });
//
// with `ControlEventMap m_events{this};` as a member, or in one go with
// ControlEvents::bind(this, IDC_SPINWEIGHT, "SPINUP", handler). Handlers live as long as the
// dialog; several handlers may be bound to one pair and run in binding order.

#include <QMetaObject>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

class QObject;
class QWidget;

namespace corvane {

class CCustomControl;

inline constexpr std::string_view kSpinDown = "SPINDOWN";
inline constexpr std::string_view kSpinUp = "SPINUP";
inline constexpr std::string_view kClick = "CLICK";

// Registers an event name and returns its number; registering a name again returns the same
// number. Names compare without regard to case.
int RegisterControlEvent(std::string_view name);
// The number of a registered name, or -1.
int FindControlEvent(std::string_view name);
// Registers "SPINDOWN", "SPINUP" and "CLICK".
void RegisterStandardControlEvents();

namespace ControlEvents {
// Binds `handler` to `eventName` of `control`; the binding ends when `context` (or the control)
// is destroyed. A null context means the control itself.
QMetaObject::Connection bind(CCustomControl& control, std::string_view eventName, std::function<void()> handler,
                             QObject* context = nullptr);
// Binds to the custom control with identifier `controlId` among the children of `dialog`.
// Returns false (and binds nothing) when the dialog has no such control.
bool bind(QWidget* dialog, int controlId, std::string_view eventName, std::function<void()> handler);
// The custom control with that identifier among the children of `dialog`, or null.
CCustomControl* FindControl(QWidget* dialog, int controlId);
}  // namespace ControlEvents

// A dialog's event map: binds handlers to its own controls by identifier.
class ControlEventMap {
public:
    explicit ControlEventMap(QWidget* dialog) : m_dialog(dialog) {}
    bool bind(int controlId, std::string_view eventName, std::function<void()> handler)
    {
        return ControlEvents::bind(m_dialog, controlId, eventName, std::move(handler));
    }

private:
    QWidget* m_dialog;
};

}  // namespace corvane
