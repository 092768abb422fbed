#include "gui/app/Translations.h"

#include "core/calc/CaloricExpenditure.h"
#include "core/diary/DocumentResult.h"
#include "core/io/Translatable.h"
#include "gui/app/CommandIds.h"
#include "gui/app/CommandTable.h"
#include "gui/controls/CoreText.h"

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
    EXPECT_EQ(QCoreApplication::translate("corvane::CVelView", "I &Eat"), QStringLiteral("&Essen"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    RemoveTranslations(app);
    EXPECT_EQ(QCoreApplication::translate("corvane::CVelView", "I &Eat"), QStringLiteral("I &Eat"));
    // English is the source language: nothing to load.
    EXPECT_FALSE(InstallTranslations(app, QLocale(QLocale::English, QLocale::UnitedStates)));
    RemoveTranslations(app);
}

// The core keeps its English texts (the CLI and the files use them); the GUI translates the
// marked ones where it shows them, templates before their arguments go in.
TEST(Translations, CoreTextsAndCommandsAreTranslatedWhereTheyAreShown)
{
    const TextTemplate equivalence = CaloricEquivalenceTemplate(100, 150, 0);
    const TextTemplate withFileName = MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1 units"), {"50%1 %2"});
    EXPECT_EQ(Compose(equivalence), "Caloric equivalence: 10 minutes of Aerobic dance, intense");
    EXPECT_EQ(Compose(withFileName), "50%1 %2 units");

    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(CoreText(equivalence), QStringLiteral("Kaloriengegenwert: 10 Minuten Aerobic, intensiv"));
    EXPECT_EQ(CoreText(withFileName), QStringLiteral("50%1 %2 Portionen"));  // an argument is not a template
    EXPECT_EQ(CoreText(std::string("BREAKFAST")), QStringLiteral("FRÜHSTÜCK"));
    EXPECT_EQ(CoreText(std::string("Apples, raw")), QStringLiteral("Apples, raw"));  // data stays as it is
    EXPECT_EQ(CommandText(FindCommand(cmd::FileOpen)->text), QStringLiteral("Ö&ffnen..."));
    EXPECT_EQ(FindCommand(cmd::FileOpen)->text, QStringLiteral("&Open..."));
    // A file's message: the CLI's English text, the GUI's German one, the path as it is in both.
    const DocumentResult unreadable =
        MakeDocumentError(DocumentErrorKind::ReadWrite, FileOperation::Load, "/tmp/50%1.qvd");
    EXPECT_EQ(unreadable.message, "An unexpected error occured while reading /tmp/50%1.qvd.");
    EXPECT_EQ(CoreText(unreadable.message, unreadable.shown),
              QStringLiteral("Beim Lesen von /tmp/50%1.qvd ist ein unerwarteter Fehler aufgetreten."));
    RemoveTranslations(*QCoreApplication::instance());
    EXPECT_EQ(CoreText(equivalence), QString::fromStdString(Compose(equivalence)));
}

}  // namespace
}  // namespace corvane
