/*
 * Keeps one entry per command number and decides from it whether a command can run now. Running a
 * command first goes through the same update step that menus can query, so a disabled command is
 * refused at the moment of the call too. The dialog owner lookup is independent of the table.
 */
#include "gui/app/CommandRouter.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

namespace corvane {

void CommandRouter::setHandler(CommandId id, Handler handler, Updater updater)
{
    // Replaces the whole entry, so registering again without an updater drops the earlier one.
    m_entries[id] = Entry{std::move(handler), std::move(updater), false};
}

void CommandRouter::setDiaryHandler(CommandId id, Handler handler, Updater updater)
{
    m_entries[id] = Entry{std::move(handler), std::move(updater), true};
}

void CommandRouter::removeHandler(CommandId id) { m_entries.erase(id); }

bool CommandRouter::hasHandler(CommandId id) const { return m_entries.contains(id); }

bool CommandRouter::run(CommandId id, bool diaryActive)
{
    CommandState state;
    if (!update(id, diaryActive, state) || !state.enabled)
        return false;
    // Copy: the handler may replace its own entry while it runs.
    const Handler handler = m_entries.at(id).handler;
    // An empty handler does nothing, yet the command still counts as run.
    if (handler)
        handler();
    return true;
}

bool CommandRouter::update(CommandId id, bool diaryActive, CommandState& state) const
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return false;
    state = CommandState{};
    // Returns true because the command is known, merely disabled; the updater is skipped, so it
    // can count on an active diary.
    if (it->second.needsDiary && !diaryActive) {
        state.enabled = false;
        return true;
    }
    if (it->second.updater)
        it->second.updater(state);
    return true;
}

QWidget* DialogOwner()
{
    // A running modal dialog comes first, so a dialog opened from it is parented to it rather than
    // to the main window behind.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(widget))
            return main;
    }
    // Null when no window of the program is active.
    return QApplication::activeWindow();
}

}  // namespace corvane
