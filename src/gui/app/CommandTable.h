#pragma once

// The one command table: every menu item, toolbar button and accelerator of the program, keyed by
// its command number. Menus, toolbar, the status-bar prompts, "What's This" texts and the view's
// pop-up menus all take their texts from here, so one number means one thing everywhere.

#include <QKeySequence>
#include <QList>
#include <QString>

#include <vector>

namespace corvane {

struct CommandInfo {
    int id = 0;
    QString text;       // menu text with its mnemonic, without the accelerator
    QString prompt;     // status-bar text while the item or button is highlighted
    QString tip;        // toolbar tooltip (empty: the command has no button)
    QString icon;       // resource path of the toolbar image (empty: none)
    QString whatsThis;  // "What's This" text (rich text)
    QList<QKeySequence> shortcuts;  // first one is shown in the menu
    bool checkable = false;
    QString helpTopic;  // page of the help window that explains the command
};

// The whole table, in no particular order.
const std::vector<CommandInfo>& AllCommands();

// The entry of `id`, or nullptr when the number is not a command of the program.
const CommandInfo* FindCommand(int id);

// The toolbar, left to right: command numbers, 0 for a separator gap.
const std::vector<int>& ToolbarLayout();

}  // namespace corvane
