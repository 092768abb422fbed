#pragma once

#include <QLocale>

class QCoreApplication;

namespace corvane {

// Installs the program's translation for `locale` (compiled into the program) and Qt's own
// translation beside it (the system's Qt translations), so dialogs, message box buttons and
// the program speak one language. English needs none. Returns whether the program's own
// translation was found.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale);

// Removes and deletes the translators InstallTranslations gave `app`: English again.
void RemoveTranslations(QCoreApplication& app);

}  // namespace corvane
