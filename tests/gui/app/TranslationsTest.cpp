#include "gui/app/Translations.h"

#include <QApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// A German desktop gets the program's texts and Qt's own buttons in German; the translators
// go again at the end so the other tests keep English.
TEST(Translations, AGermanLocaleTranslatesTheProgramAndQt)
{
    QCoreApplication& app = *QCoreApplication::instance();
    ASSERT_TRUE(InstallTranslations(app, QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(QCoreApplication::translate("corvane::CVelView", "I &Eat"), QStringLiteral("Ich &esse"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    for (QTranslator* translator : app.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    EXPECT_EQ(QCoreApplication::translate("corvane::CVelView", "I &Eat"), QStringLiteral("I &Eat"));
    // English is the source language: nothing to load.
    EXPECT_FALSE(InstallTranslations(app, QLocale(QLocale::English, QLocale::UnitedStates)));
    for (QTranslator* translator : app.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace
}  // namespace corvane
