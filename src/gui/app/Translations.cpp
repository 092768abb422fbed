/*
 * Loads two translators, Qt's and then the program's, and installs each only if its texts were
 * found. Qt asks the one installed last first, so the program's texts take precedence. Removal
 * finds both as children of the application, along with any other QTranslator parented there.
 */
#include "gui/app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace corvane {

bool InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    // Owned by the application, so they live as long as the texts they translate.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;

    auto* own = new QTranslator(&app);
    if (own->load(locale, QStringLiteral("corvane"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(own);
        return true;
    }
    // Deleted at once, so that it does not linger as a child of the application.
    delete own;
    return false;
}

void RemoveTranslations(QCoreApplication& app)
{
    for (QTranslator* translator : app.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace corvane
