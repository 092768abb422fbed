#pragma once

// What the diary view (and anything else in the routing chain) implements to take part in command
// routing. Header only: the view library sits below the application and includes this without
// linking it.

#include "gui/app/CommandIds.h"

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
    virtual bool OnCommand(CommandId id) = 0;
    // Fills `state` and returns true when this target handles `id`.
    virtual bool OnUpdateCommand(CommandId id, CommandState& state) = 0;
};

}  // namespace corvane
