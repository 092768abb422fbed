#include "gui/app/Translations.h"

#include "core/calc/CaloricExpenditure.h"
#include "core/diary/CDay.h"
#include "core/diary/DiaryFile.h"
#include "core/diary/DocumentResult.h"
#include "core/food/FoodCatalog.h"
#include "core/food/PersonalFoodFile.h"
#include "core/food/PersonalFoodIndex.h"
#include "core/trackers/Tracker.h"
#include "core/view/FoodListModel.h"
#include "core/io/Translatable.h"
#include "gui/app/CommandIds.h"
#include "gui/app/CommandTable.h"
#include "gui/controls/CChart.h"
#include "gui/controls/CoreText.h"
#include "gui/dialogs/CWeightTrackerDlg.h"
#include "render/ReportDocuments.h"
#include "support/PdfText.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QPushButton>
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

// Messages with a number in them reach a German session in German, the number in its place;
// the CLI keeps the English.
TEST(Translations, MessagesWithNumbersAreTranslatedAroundTheirNumbers)
{
    PersonalFoodFile foods;
    const std::string noSuchFood = foods.Replace(5, PersonalFoodRecord{"Soup", CNutrients{}});
    EXPECT_EQ(noSuchFood, "There is no personal food number 966.");
    std::vector<int> many;
    for (int n = 961; n < 975; ++n)
        many.push_back(n);
    EXPECT_EQ(RenumberingNotice({961, 962, 964}).rfind("Personal foods 961, 962 and 964 have", 0), 0u);

    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::German, QLocale::Germany)));
    const struct {
        QString shown;
        const char* german;  // how it starts
    } cases[] = {
        {CoreText(NotEnoughMemoryToSortTemplate(42)), "Nicht genug Speicher, um 42 Einträge zu sortieren."},
        {CoreText(noSuchFood, foods.EditProblemShown()), "Es gibt kein eigenes Lebensmittel mit der Nummer 966."},
        {CoreText(RenumberingNoticeTemplate({961})), "Das eigene Lebensmittel 961 hat seit dem letzten Start"},
        {CoreText(RenumberingNoticeTemplate({961, 962, 964})), "Die eigenen Lebensmittel 961, 962 und 964 haben"},
        {CoreText(RenumberingNoticeTemplate(many)),
         "Die eigenen Lebensmittel 961, 962, 963, 964, 965, 966, 967, 968, 969, 970 und 4 weitere haben"},
    };
    RemoveTranslations(*QCoreApplication::instance());
    for (const auto& c : cases)
        EXPECT_TRUE(c.shown.startsWith(QString::fromUtf8(c.german))) << c.shown.toStdString();
}

// The weight tracker's printed chart is titled in the session's language.
TEST(Translations, TheTrackersPrintedTitleIsTranslated)
{
    testing::TempDir dir;
    CWeightTracker tracker;
    tracker.GetAt(tracker.AddUser("Dad")).weights() = {180, 180, 182};
    ASSERT_TRUE(tracker.Save(dir.path / "wt.dat"));
    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::German, QLocale::Germany)));
    {
        CWeightTrackerDlg dialog(dir.path / "wt.dat", nullptr);
        const QString pdf = QString::fromStdString((dir.path / "chart.pdf").string());
        test_hooks::SetNextChartPrintFile(pdf);
        dialog.findChild<QPushButton*>("printGraph")->click();
        EXPECT_TRUE(test_hooks::LastChartPrintSucceeded());
        const std::string text = testing::PdfText(pdf);
        EXPECT_NE(text.find("Gewichtsverlauf von Dad über 3 Wochen"), std::string::npos) << text;
    }
    RemoveTranslations(*QCoreApplication::instance());
}

// The days report's summary, on screen and printed, names the nutrients in the session's language.
TEST(Translations, TheDaysReportNamesTheNutrientsInGerman)
{
    using namespace std::chrono;
    testing::TempDir dir;
    DataFolder data(dir.path);
    ASSERT_EQ(data.CreateDaysFolder(), "");
    const DayDate date{year(2026), December, day(21)};
    CDay day;
    day.meal(2).Add(98, 50);
    ASSERT_TRUE(SaveDiaryFile(data.DayFile(date), day));
    FoodCatalog foods;
    const DaysReport report = DaysReport::Build(foods, data, date, date);
    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::German, QLocale::Germany)));
    const QString html = DaysReportHtml(report, {});
    RemoveTranslations(*QCoreApplication::instance());
    EXPECT_TRUE(html.contains(QStringLiteral("Fett gesamt"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("Total Fat"))) << html.toStdString();
}

}  // namespace
}  // namespace corvane
