/*
 * Gives event names numbers and connects handlers to the events of controls. Binding registers the
 * name and hooks a filter onto the control's single raised signal; each event thus reaches all
 * handlers of that control, and each handler picks out its own by number. Binding by identifier
 * first looks the control up, so identifiers must be set before.
 */
#include "gui/controls/ControlEvents.h"

#include "gui/controls/CCustomControl.h"

#include <QWidget>
#include <QtDebug>

#include <algorithm>
#include <vector>

namespace corvane {

namespace {

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Upper(std::string_view name)
{
    std::string s(name);
    std::transform(s.begin(), s.end(), s.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    return s;
}

// Only the user-interface thread registers and raises events.
std::vector<std::string>& Registry()
{
    // A name's number is its index here. Names are only appended, so numbers kept by bound
    // handlers stay valid.
    static std::vector<std::string> names;
    return names;
}

}  // namespace

int RegisterControlEvent(std::string_view name)
{
    const int found = FindControlEvent(name);
    if (found >= 0)
        return found;
    Registry().push_back(Upper(name));
    return static_cast<int>(Registry().size()) - 1;
}

int FindControlEvent(std::string_view name)
{
    const std::string key = Upper(name);
    const auto& names = Registry();
    const auto it = std::find(names.begin(), names.end(), key);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void RegisterStandardControlEvents()
{
    RegisterControlEvent(kSpinDown);
    RegisterControlEvent(kSpinUp);
    RegisterControlEvent(kClick);
}

namespace ControlEvents {

QMetaObject::Connection bind(CCustomControl& control, std::string_view eventName, std::function<void()> handler,
                             QObject* context)
{
    const int id = RegisterControlEvent(eventName);
    ControlEventSource* source = control.Events();
    return QObject::connect(source, &ControlEventSource::raised, context ? context : source,
                            [id, handler = std::move(handler)](const QString& raised) {
                                // Comparing numbers makes the match ignore case; an empty handler
                                // is passed over.
                                if (FindControlEvent(raised.toStdString()) == id && handler)
                                    handler();
                            });
}

CCustomControl* FindControl(QWidget* dialog, int controlId)
{
    if (!dialog)
        return nullptr;
    // Searches nested children too and returns the first match. Controls without an identifier
    // hold -1, so looking for -1 finds one of those.
    const auto children = dialog->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (auto* control = dynamic_cast<CCustomControl*>(child); control && control->ControlId() == controlId)
            return control;
    }
    return nullptr;
}

bool bind(QWidget* dialog, int controlId, std::string_view eventName, std::function<void()> handler)
{
    CCustomControl* control = FindControl(dialog, controlId);
    if (!control) {
        qWarning("No custom control %d to bind %.*s to", controlId, static_cast<int>(eventName.size()),
                 eventName.data());
        return false;
    }
    ControlEvents::bind(*control, eventName, std::move(handler), dialog);
    return true;
}

}  // namespace ControlEvents

}  // namespace corvane
