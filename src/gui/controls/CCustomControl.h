#pragma once

// What every custom control of the dialogs (chart, spin button, 3-D button and panel) offers:
// properties set and read by name, and named events raised to handlers that dialogs bind by
// (control id, event name); see ControlEvents.h.
//
// Property names compare without regard to case. A name a control does not know is ignored
// (and reads back as 0), so dialogs can set properties meant for a richer control without harm.

#include <QObject>
#include <QString>

#include <string_view>

namespace corvane {

// Emits the events of one control; each control owns one.
class ControlEventSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void raised(const QString& eventName);
};

class CCustomControl {
public:
    CCustomControl() = default;
    CCustomControl(const CCustomControl&) = delete;
    CCustomControl& operator=(const CCustomControl&) = delete;
    virtual ~CCustomControl() = default;

    virtual void SetNumProperty(std::string_view name, long value) = 0;
    // Reals are rounded to the nearest whole number unless the control keeps reals.
    virtual void SetRealProperty(std::string_view name, double value);
    virtual void SetTextProperty(std::string_view name, const QString& text);
    virtual long GetNumProperty(std::string_view name) const;

    // The dialog's identifier of this control (IDC_...), used to bind event handlers.
    int ControlId() const { return m_controlId; }
    void SetControlId(int id) { m_controlId = id; }

    ControlEventSource* Events() { return &m_events; }

protected:
    // Raises the event to every handler bound to it; the name is registered if it was not.
    void RaiseEvent(std::string_view eventName);

private:
    int m_controlId = -1;
    ControlEventSource m_events;
};

// Case-insensitive comparison of property names.
bool PropertyIs(std::string_view name, std::string_view property);

}  // namespace corvane
