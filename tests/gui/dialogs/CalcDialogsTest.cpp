#include "DialogTestSupport.h"

#include "core/settings/Profile.h"
#include "core/calc/CaloricExpenditure.h"
#include "core/calc/IntakePreference.h"
#include "core/calc/RecommendedIntake.h"
#include "gui/controls/C3DButton.h"
#include "gui/controls/CSpinButton.h"
#include "gui/dialogs/CCaloricExpenditureDlg.h"
#include "gui/dialogs/CCaloricNeedDlg.h"
#include "gui/dialogs/CFatWarningDlg.h"
#include "gui/dialogs/CalculatorStartup.h"
#include "gui/dialogs/CIntakePreferenceDlg.h"
#include "gui/dialogs/MessageBox.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace corvane {
namespace {

class CalcDialogTest : public testing::ProfileDialogTest {};

TEST_F(CalcDialogTest, CaloricNeedSpinsAndStoresOnOk)
{
    CCaloricNeedDlg dialog(m_profile);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "CALORIC NEED and NUTRIENT REQUIREMENTS");
    EXPECT_EQ(Text(&dialog, "age"), "40");
    EXPECT_EQ(Text(&dialog, "idealWeight"), "180");
    EXPECT_EQ(Text(&dialog, "activity"), "5");
    EXPECT_EQ(Text(&dialog, "energy"), "2650");
    EXPECT_EQ(Text(&dialog, "protein"), "65");
    EXPECT_EQ(Text(&dialog, "carbohydrate"), "331");
    EXPECT_EQ(Text(&dialog, "fat"), "88");
    EXPECT_EQ(Find<CSpinButton>(&dialog, "IDC_SPINWEIGHT")->Delay(), 100);

    // The keyboard spins: Up on the age, Down twice on the activity level.
    auto* age = Find<CSpinButton>(&dialog, "IDC_SPINAGE");
    QTest::keyClick(age, Qt::Key_Up);
    EXPECT_EQ(Text(&dialog, "age"), "41");
    auto* activity = Find<CSpinButton>(&dialog, "IDC_SPINACTIVITY");
    QTest::keyClick(activity, Qt::Key_Down);
    QTest::keyClick(activity, Qt::Key_Down);
    EXPECT_EQ(Text(&dialog, "activity"), "3");
    // 180 x 124 / 9 - 160
    EXPECT_EQ(Text(&dialog, "energy"), "2320");
    EXPECT_FALSE(std::filesystem::exists(m_path));

    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(LoadStoredRecommendedIntake(m_profile), ComputeRecommendedIntake(41, 180, 3));
    EXPECT_EQ(m_profile.GetInt("Caloric Need", "Age", 0), 41);
    EXPECT_EQ(m_profile.GetInt("Caloric Need", "Weight", 0), 180);
    EXPECT_EQ(m_profile.GetInt("Caloric Need", "Ideal Weight", 0), 180);
    EXPECT_EQ(m_profile.GetInt("Caloric Need", "Activity", 0), 3);
}

// The spin buttons keep the first focus and the tab order; a digit typed on one starts typing in
// its field, so the keyboard alone can enter a value.
TEST_F(CalcDialogTest, DigitsTypedOnASpinButtonGoToItsField)
{
    CCaloricNeedDlg dialog(m_profile);
    Show(dialog);
    auto* ageSpin = Find<CSpinButton>(&dialog, "IDC_SPINAGE");
    ageSpin->setFocus();
    QTest::keyClick(ageSpin, Qt::Key_3);
    auto* age = Find<QLineEdit>(&dialog, "age");
    ASSERT_EQ(QApplication::focusWidget(), age);
    QTest::keyClick(age, Qt::Key_5);
    EXPECT_EQ(age->text(), "35");
    QTest::keyClick(age, Qt::Key_Tab);
    EXPECT_EQ(Text(&dialog, "age"), "35");
    // Other keys stay the spin button's: Up still steps.
    ageSpin->setFocus();
    QTest::keyClick(ageSpin, Qt::Key_Up);
    EXPECT_EQ(Text(&dialog, "age"), "36");
}

TEST_F(CalcDialogTest, CaloricNeedCancelWritesNothing)
{
    WriteProfile("[Caloric Need]\nAge=99\nActivity=0\n");
    const std::string before = ReadProfile();
    CCaloricNeedDlg dialog(m_profile);
    Show(dialog);
    EXPECT_EQ(Text(&dialog, "age"), "65");
    EXPECT_EQ(Text(&dialog, "activity"), "1");
    QTest::keyClick(Find<CSpinButton>(&dialog, "IDC_SPINAGE"), Qt::Key_Down);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(ReadProfile(), before);
}

TEST_F(CalcDialogTest, FatWarningStopsAt99AndStores)
{
    WriteProfile("[Options]\nFat Warning Percent=150\n");
    CFatWarningDlg dialog(m_profile);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "SET FAT WARNING LEVEL");
    EXPECT_EQ(Text(&dialog, "fatLevel"), "99");
    auto* spin = Find<CSpinButton>(&dialog, "IDC_SPINFAT");
    EXPECT_EQ(spin->Delay(), 50);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(Text(&dialog, "fatLevel"), "99");
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(Text(&dialog, "fatLevel"), "98");
    ClickOk(dialog);
    EXPECT_EQ(m_profile.GetInt("Options", "Fat Warning Percent", 0), 98);
    EXPECT_EQ(dialog.model().level(), 98);
}

// In kilojoules the energy row is shown and typed in kJ; the profile keeps kilocalories.
TEST_F(CalcDialogTest, IntakePreferenceEnergyInKilojoules)
{
    WriteProfile("[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\n[NIP]\nF1=2000\nT1=2100\n"
                 "[Units]\nEnergy=kJ\n");
    CIntakePreferenceDlg dialog(m_profile);
    Show(dialog);
    EXPECT_EQ(dialog.fromEdit(kEnergy)->text(), "8368");
    EXPECT_EQ(dialog.toEdit(kEnergy)->text(), "8786");
    EXPECT_EQ(dialog.toEdit(kProtein)->text(), "78");
    dialog.toEdit(kEnergy)->setText("10000");
    ClickOk(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(m_profile.GetInt("NIP", "F1", 0), 2000);
    EXPECT_EQ(m_profile.GetInt("NIP", "T1", 0), 2390);
}

TEST_F(CalcDialogTest, IntakePreferenceValidatesUsesRdaAndStores)
{
    WriteProfile("[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\n[NIP]\nF1=2000\nT1=2100\n");
    CIntakePreferenceDlg dialog(m_profile);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "NUTRIENT INTAKE PREFERENCE");
    EXPECT_EQ(dialog.fromEdit(kEnergy)->text(), "2000");
    EXPECT_EQ(dialog.toEdit(kCholesterol)->text(), "300");

    // An invalid edit keeps the dialog open with the message and gets the focus.
    dialog.toEdit(kProtein)->setText("lots");
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    ClickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(test_hooks::LastMessageBoxText(), "Please enter an integer.");
    EXPECT_EQ(test_hooks::LastMessageBoxCaption(), "Quillet Nutrition Series");
    EXPECT_EQ(QApplication::focusWidget(), dialog.toEdit(kProtein));
    dialog.toEdit(kProtein)->setText("10000");
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    ClickOk(dialog);
    EXPECT_EQ(test_hooks::LastMessageBoxText(), "Please enter an integer between 0 and 9999.");
    EXPECT_FALSE(std::filesystem::exists(m_path.string() + ".new"));
    EXPECT_EQ(m_profile.GetString("NIP", "F2", ""), "");

    // "Use RDA" of the energy row puts back the recommended range and every typed text.
    dialog.fromEdit(kCarbohydrate)->setText("5");
    QTest::mouseClick(Find<C3DButton>(&dialog, "IDC_COMMAND3D1"), Qt::LeftButton);
    EXPECT_EQ(dialog.fromEdit(kEnergy)->text(), "2385");
    EXPECT_EQ(dialog.toEdit(kEnergy)->text(), "2915");
    EXPECT_EQ(dialog.toEdit(kProtein)->text(), "78");
    EXPECT_EQ(dialog.fromEdit(kCarbohydrate)->text(), "331");

    dialog.fromEdit(kSaturatedFat)->setText("60");
    dialog.toEdit(kSaturatedFat)->setText("20");
    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(test_hooks::PendingMessageBoxAnswers(), 0);
    EXPECT_EQ(m_profile.GetString("NIP", "F1", ""), "2385");
    EXPECT_EQ(m_profile.GetString("NIP", "F5", ""), "20");
    EXPECT_EQ(m_profile.GetString("NIP", "T5", ""), "60");
    EXPECT_EQ(LoadPreferredIntake(m_profile)->to[kSaturatedFat], 60);
}

TEST_F(CalcDialogTest, IntakePreferenceAsksForCaloricNeedUntilConfirmed)
{
    int shown = 0;
    // The caloric need dialog comes first: cancelled once, it comes back; then confirmed.
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* need = qobject_cast<CCaloricNeedDlg*>(QApplication::activeModalWidget());
        if (!need) {
            return;
        }
        if (++shown == 1) {
            need->reject();
        } else {
            need->accept();
        }
    });
    answerer.start();
    CIntakePreferenceDlg dialog(m_profile);
    answerer.stop();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(m_profile.GetInt("Caloric Need", "Ideal Weight", 0), 180);
    EXPECT_EQ(dialog.fromEdit(kEnergy)->text(), "2385");
}

TEST_F(CalcDialogTest, CaloricExpenditureFavoriteAndOk)
{
    CCaloricExpenditureDlg dialog(m_profile);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Caloric Expenditure");
    auto* list = Find<QListWidget>(&dialog, "activities");
    ASSERT_EQ(list->count(), kActivityCount);
    EXPECT_EQ(list->item(57)->text(), "Jumping rope,  70 jumps per minute");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(Text(&dialog, "weight"), "200");
    EXPECT_EQ(Text(&dialog, "duration"), "45");
    EXPECT_EQ(Text(&dialog, "calories"), "548");
    EXPECT_EQ(Text(&dialog, "repetitions"), "5.8 times.");
    EXPECT_EQ(Find<CSpinButton>(&dialog, "IDC_SPINWEIGHT")->Delay(), 50);
    EXPECT_EQ(Find<CSpinButton>(&dialog, "IDC_SPINDURATION")->Delay(), 50);

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(Text(&dialog, "calories"), "417");  // 200 x 45 x 51 / 1100
    QTest::mouseClick(Find<QPushButton>(&dialog, "setFavorite"), Qt::LeftButton);
    EXPECT_EQ(m_profile.GetInt("CalExp", "Favorite Activity", -1), 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(BuildCaloricEquivalenceText(m_profile, 250), "");  // no weight stored yet

    QTest::keyClick(Find<CSpinButton>(&dialog, "IDC_SPINDURATION"), Qt::Key_Up);
    EXPECT_EQ(Text(&dialog, "duration"), "46");
    ClickOk(dialog);
    EXPECT_EQ(m_profile.GetInt("CalExp", "Current Weight", -1), 200);
    EXPECT_EQ(m_profile.GetInt("CalExp", "Duration", -1), 46);
    EXPECT_EQ(m_profile.GetInt("CalExp", "Activity", -1), 1);
    // 250 x 1100 / (200 x 51)
    EXPECT_EQ(BuildCaloricEquivalenceText(m_profile, 250), "Caloric equivalence: 26 minutes of Aerobic dance, medium");
}

// In kilograms and kilojoules: the weight is shown and stepped in kg, typed values are taken in
// kg with the range given in kg, and the profile still holds whole pounds.
TEST_F(CalcDialogTest, CaloricNeedInKilogramsTakesTypedValues)
{
    const DisplayUnits metric{EnergyUnit::Kilojoule, WeightUnit::Kilogram, HeightUnit::Centimetre};
    CCaloricNeedDlg dialog(m_profile, metric, nullptr);
    Show(dialog);
    EXPECT_EQ(Text(&dialog, "idealWeight"), "81.6");
    EXPECT_EQ(Text(&dialog, "energy"), "11088");
    QTest::keyClick(Find<CSpinButton>(&dialog, "IDC_SPINWEIGHT"), Qt::Key_Up);
    EXPECT_EQ(Text(&dialog, "idealWeight"), "82.1");
    EXPECT_EQ(dialog.model().inputs().idealWeight, 181);

    auto* weight = Find<QLineEdit>(&dialog, "idealWeight");
    weight->selectAll();
    QTest::keyClicks(weight, "70");
    // Up takes the typed 70 kg (154 lb, shown as 69.9) and steps half a kilogram from there.
    QTest::keyClick(weight, Qt::Key_Up);
    EXPECT_EQ(dialog.model().inputs().idealWeight, 155);
    EXPECT_EQ(Text(&dialog, "idealWeight"), "70.3");

    // Out of range, and no number: refused with the range in kg, the last value kept, the
    // dialog still open after Return.
    for (const char* typed : {"20", "much"}) {
        weight->setFocus();
        weight->selectAll();
        QTest::keyClicks(weight, typed);
        test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
        QTest::keyClick(weight, Qt::Key_Return);
        EXPECT_TRUE(test_hooks::LastMessageBoxText().endsWith("Please enter a value from 45.4 to 136.1 kg."))
            << test_hooks::LastMessageBoxText().toStdString();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Text(&dialog, "idealWeight"), "70.3");
    }
    auto* age = Find<QLineEdit>(&dialog, "age");
    age->selectAll();
    QTest::keyClicks(age, "35");
    QTest::keyClick(age, Qt::Key_Return);  // taken, then OK
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(m_profile.GetInt("Caloric Need", "Age", 0), 35);
    EXPECT_EQ(m_profile.GetInt("Caloric Need", "Ideal Weight", 0), 155);
}

// 70 kg typed in a tool comes back as 70.0 (the profile keeps its 154 whole pounds, as always),
// also in another tool that starts from that answer; a user who weighs in pounds sees pounds, and
// pounds changed since (by a pound user or by hand) show their own conversion.
TEST_F(CalcDialogTest, KilogramsTypedInAToolComeBackAsTyped)
{
    const DisplayUnits metric{EnergyUnit::Kilocalorie, WeightUnit::Kilogram, HeightUnit::Centimetre};
    const DisplayUnits imperial;
    auto typeWeight = [](QDialog& dialog, const char* typed) {
        auto* weight = Find<QLineEdit>(&dialog, "weight");
        weight->setFocus();
        weight->selectAll();
        QTest::keyClicks(weight, typed);
        QTest::keyClick(weight, Qt::Key_Tab);
    };
    {
        CCaloricExpenditureDlg dialog(m_profile, metric, nullptr);
        Show(dialog);
        typeWeight(dialog, "70");
        EXPECT_EQ(Text(&dialog, "weight"), "70.0");
        ClickOk(dialog);
    }
    EXPECT_EQ(m_profile.GetInt("CalExp", "Current Weight", 0), 154);
    EXPECT_EQ(m_profile.GetString("Personal Details", "Current Weight kg", ""), "70.0");
    {
        CCaloricExpenditureDlg again(m_profile, metric, nullptr);
        Show(again);
        EXPECT_EQ(Text(&again, "weight"), "70.0");
        CCaloricNeedDlg ideal(m_profile, metric, nullptr);  // starts from the other weight's answer
        Show(ideal);
        EXPECT_EQ(Text(&ideal, "idealWeight"), "70.0");
        CCaloricExpenditureDlg pounds(m_profile, imperial, nullptr);
        Show(pounds);
        EXPECT_EQ(Text(&pounds, "weight"), "154");
        typeWeight(pounds, "160");
        ClickOk(pounds);
    }
    EXPECT_EQ(m_profile.GetString("Personal Details", "Current Weight kg", ""), "70.0");
    {
        CCaloricExpenditureDlg changed(m_profile, metric, nullptr);
        Show(changed);
        EXPECT_EQ(Text(&changed, "weight"), "72.6");  // 160 lb
    }
    m_profile.WriteInt("CalExp", "Current Weight", 154);
    {
        CCaloricExpenditureDlg back(m_profile, metric, nullptr);
        Show(back);
        EXPECT_EQ(Text(&back, "weight"), "70.0");
    }
    m_profile.WriteInt("CalExp", "Current Weight", 153);  // by hand
    CCaloricExpenditureDlg edited(m_profile, metric, nullptr);
    Show(edited);
    EXPECT_EQ(Text(&edited, "weight"), "69.4");
}

TEST_F(CalcDialogTest, FirstRunAsksUntilEachAnswerIsStored)
{
    // Every dialog is cancelled once, then confirmed.
    QStringList shown;
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        const QString name = QString::fromLatin1(dialog->metaObject()->className());
        const bool again = shown.contains(name);
        shown.append(name);
        if (again) {
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    answerer.start();
    LoadIntakePreferences(m_profile, nullptr);
    EnsureCurrentWeight(m_profile, nullptr);
    answerer.stop();

    EXPECT_EQ(shown, (QStringList{"corvane::CCaloricNeedDlg", "corvane::CCaloricNeedDlg",
                                  "corvane::CIntakePreferenceDlg", "corvane::CIntakePreferenceDlg",
                                  "corvane::CCaloricExpenditureDlg", "corvane::CCaloricExpenditureDlg"}));
    EXPECT_EQ(LoadPreferredIntake(m_profile)->from[kEnergy], 2385);
    // The expenditure starts from the weight the caloric need dialog was just given (180), not
    // from its own default of 200: the weight is asked once.
    EXPECT_EQ(m_profile.GetInt("CalExp", "Current Weight", -1), 180);

    // Once answered, nothing is asked again.
    shown.clear();
    answerer.start();
    LoadIntakePreferences(m_profile, nullptr);
    EnsureCurrentWeight(m_profile, nullptr);
    answerer.stop();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(LoadPreferredIntake(m_profile)->to[kCholesterol], 300);
}

// The information lines and the repetitions speak of the unit the weight is shown in: a pound
// (3200 kcal) or a kilogram (the same energy per mass).
TEST_F(CalcDialogTest, CaloricExpenditureSpeaksOfTheShownWeightUnit)
{
    const struct {
        WeightUnit unit;
        const char* second;
        const char* third;
        const char* repetitions;  // 548 kcal
    } cases[] = {
        {WeightUnit::Pound, "this activity should result in one", "pound weight loss if repeated", "5.8 times."},
        {WeightUnit::Kilogram, "this activity should result in one", "kilogram weight loss if repeated", "12 times."},
    };
    for (const auto& c : cases) {
        CCaloricExpenditureDlg dialog(m_profile, DisplayUnits{EnergyUnit::Kilocalorie, c.unit, HeightUnit::FeetInches},
                                      nullptr);
        Show(dialog);
        QStringList lines;
        for (const QLabel* label : dialog.findChild<QGroupBox*>()->findChildren<QLabel*>()) {
            lines << label->text();
        }
        EXPECT_EQ(lines, QStringList({"Everything else being the same,", c.second, c.third, c.repetitions}));
    }
}

TEST_F(CalcDialogTest, CaloricExpenditureKeepsOneActivitySelected)
{
    CCaloricExpenditureDlg dialog(m_profile);
    Show(dialog);
    auto* list = Find<QListWidget>(&dialog, "activities");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentRow(), 1);
    const QString calories = Text(&dialog, "calories");
    // A Ctrl+click on the chosen activity would deselect it in a plain list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(1)).center());
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front(), list->item(1));
    EXPECT_EQ(Text(&dialog, "calories"), calories);
    QTest::mouseClick(Find<QPushButton>(&dialog, "setFavorite"), Qt::LeftButton);
    EXPECT_EQ(m_profile.GetInt("CalExp", "Favorite Activity", -1), 1);
}

}  // namespace
}  // namespace corvane
