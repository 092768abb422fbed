#pragma once

// Handlers that other parts of the program register for command numbers; the main window runs
// them after the active diary window and its own commands have passed (see CMainFrame::Route).
//
// A tool dialog plugs in with one line in ToolCommands.cpp, for example:
//
//     router.setHandler(cmd::ToolCaloricNeed, [&profile] { RunModal<CCaloricNeedDlg>(profile); });
//
// The router is a member of the application's AppContext.
//
// A command that only makes sense with a diary window open (the Options menu's dialogs) uses
// setDiaryHandler: it is disabled while no diary window is active and, when run, finds the
// window through ActiveDiaryWindow().

#include "gui/app/CCommandTarget.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QWidget;

namespace corvane {

class Profile;

class CommandRouter {
public:
    using Handler = std::function<void()>;
    using Updater = std::function<void(CommandState&)>;

    // Runs `handler` for `id`; `updater`, when given, decides enabling and check mark.
    void setHandler(CommandId id, Handler handler, Updater updater = {});
    // The same, for commands that need an active diary window.
    void setDiaryHandler(CommandId id, Handler handler, Updater updater = {});
    void removeHandler(CommandId id);

    bool hasHandler(CommandId id) const;
    // Runs the handler of `id`; false when there is none or it is disabled now.
    bool run(CommandId id, bool diaryActive);
    // Fills `state`; false when no handler is registered.
    bool update(CommandId id, bool diaryActive, CommandState& state) const;

private:
    struct Entry {
        Handler handler;
        Updater updater;
        bool needsDiary = false;
    };
    std::unordered_map<CommandId, Entry> m_entries;
};

// Parent for modal tool dialogs: the window the user works in (a running modal dialog, else the
// main window).
QWidget* DialogOwner();

// Constructs a dialog, runs it modally and destroys it: nothing goes in, nothing comes out; the
// dialog reads and writes the profile itself.
template <typename Dialog> void RunModal(Profile& profile)
{
    Dialog dialog(profile, DialogOwner());
    dialog.exec();
}

class AppContext;

// The folders of the diaries open in windows at the moment of the call.
using OpenDiaryFolders = std::function<std::vector<std::filesystem::path>()>;

// Fills the context's router with the tool dialogs' handlers (ToolCommands.cpp). The trackers and
// the plan work in the context's data folder; the plan and the diet tracker also list the diaries
// of `openDiaryFolders` (none when it is empty).
void RegisterToolCommands(AppContext& context, OpenDiaryFolders openDiaryFolders = {});

}  // namespace corvane
