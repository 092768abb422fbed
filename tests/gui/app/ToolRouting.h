#pragma once

#include "gui/app/CommandRouter.h"

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace corvane::testing {

// Runs a command through the router; returns the class name of the modal dialog it opened
// (closed at once, which is Cancel), or "not run" when the router refused the command.
inline QString RunAndClose(CommandRouter& router, CommandId id, bool diaryActive)
{
    QString opened;
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
            dialog->close();
        }
    });
    if (!router.run(id, diaryActive)) {
        return QStringLiteral("not run");
    }
    return opened;
}

}  // namespace corvane::testing
