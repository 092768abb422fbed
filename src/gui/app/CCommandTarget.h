#pragma once

// What the diary view (and anything else in the routing chain) implements to take part in command
// routing, plus the program-wide hooks the view and the dialogs need. Header only: the view and
// dialog libraries sit below the application and include this without linking it.

#include <QString>

#include <cstdint>
#include <functional>

namespace corvane {

// Enabling and check mark of one command, asked for when a menu opens or the toolbar refreshes.
struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// A link of the routing chain: active view, its document and frame, main window, application.
// The first target whose OnCommand returns true has run the command.
class CCommandTarget {
public:
    virtual ~CCommandTarget() = default;
    // Runs `id` and returns true when this target handles it.
    virtual bool OnCommand(int id) = 0;
    // Fills `state` and returns true when this target handles `id`.
    virtual bool OnUpdateCommand(int id, CommandState& state) = 0;
};

// The current food energy: kcal of the diary view's current food, -1 for none. The view stores it
// and then calls SendCommand(cmd::ShowCaloricEquivalence).
inline int32_t g_currentFoodEnergy = 0;

// Hooks installed by the main window while it exists; calls do nothing when there is none.
inline std::function<void(int)>& CommandSink()
{
    static std::function<void(int)> sink;
    return sink;
}
inline std::function<void(const QString&)>& StatusTextSink()
{
    static std::function<void(const QString&)> sink;
    return sink;
}

// Routes a command as if it had been chosen from the menu.
inline void SendCommand(int id)
{
    if (CommandSink())
        CommandSink()(id);
}

// Sets the main window's status-bar message pane; the text stays until the next menu prompt
// or the idle text replaces it.
inline void SetStatusBarText(const QString& text)
{
    if (StatusTextSink())
        StatusTextSink()(text);
}

}  // namespace corvane
