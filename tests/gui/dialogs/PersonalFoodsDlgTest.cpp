#include "DialogTestApp.h"
#include "core/food/FoodCatalog.h"
#include "support/NutrientValues.h"

#include "core/food/PersonalFoodDatabase.h"
#include "core/food/UserFoodFile.h"
#include "gui/dialogs/CPersonalFoodEditDlg.h"
#include "gui/dialogs/CPersonalFoodsDlg.h"
#include "gui/dialogs/CSaveMealAsFoodDlg.h"
#include "gui/dialogs/MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace corvane {
namespace {

CNutrients Values(std::array<int32_t, 7> values) { return test::NutrientValues(values); }

class PersonalFoodsDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::DialogTestApp();
        test_hooks::ClearMessageBoxAnswers();
    }
    void TearDown() override { EXPECT_EQ(test_hooks::PendingMessageBoxAnswers(), 0); }
    fs::path Path() const { return m_file.path(); }
    void Write(const std::string& bytes) const { m_file.Write(bytes); }
    std::string Read() const { return m_file.Read(); }
    // Runs `fill` on the edit dialog the next click opens, then presses its OK.
    static void WhenEditDialogOpens(std::function<void(CPersonalFoodEditDlg&)> fill)
    {
        QTimer::singleShot(0, [fill] {
            auto* dialog = qobject_cast<CPersonalFoodEditDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            fill(*dialog);
            dialog->accept();
            if (dialog->isVisible())
                dialog->reject();  // refused: do not hang the test
        });
    }

    FoodCatalog m_catalog;
    test::UserFoodFile m_file{m_catalog, "\"Green tea\",240,2,0,0,0,0,0\r\n\"Rice cake\",9,35,1,7,0,0,0\r\n"};
};

TEST_F(PersonalFoodsDlgTest, NewEditDeleteAndSearchAsAUserDoes)
{
    CPersonalFoodsDlg dialog(m_catalog, Path());
    ASSERT_EQ(dialog.foods().rowCount(), 2);
    EXPECT_EQ(dialog.table()->model()->index(1, 1).data().toString(), "Rice cake");
    EXPECT_EQ(dialog.table()->model()->index(1, 0).data().toInt(), 962);

    // New: the food goes at the end and the program's food list knows it at once.
    WhenEditDialogOpens([](CPersonalFoodEditDlg& edit) {
        edit.nameField()->setText(QStringLiteral("Granny lasagne"));
        const int values[] = {350, 600, 30, 50, 30, 14, 90};
        for (int i = 0; i < kNutrientCount; ++i)
            edit.valueField(i)->setText(QString::number(values[i]));
    });
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == "&New...")
            button->click();
    }
    ASSERT_EQ(dialog.foods().rowCount(), 3);
    EXPECT_EQ(m_catalog.GetPersonalFoodCount(), 3);
    EXPECT_EQ(m_catalog.GetPersonalFoodName(963), "963;Granny lasagne");
    EXPECT_EQ(dialog.CurrentFood(), 2);

    // Deleting a food above it keeps the lasagne at 963, so a saved day still shows it.
    test_hooks::PushMessageBoxAnswer(QMessageBox::Yes);
    dialog.table()->setCurrentIndex(dialog.table()->model()->index(0, 1));
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == "&Delete")
            button->click();
    }
    EXPECT_TRUE(test_hooks::LastMessageBoxText().startsWith("Delete 961 Green tea?"));
    EXPECT_EQ(m_catalog.GetPersonalFoodName(961), "961;(deleted)");
    EXPECT_EQ(m_catalog.GetPersonalFoodName(963), "963;Granny lasagne");
    EXPECT_EQ(m_catalog.GetPersonalFoodValues(963), Values({350, 600, 30, 50, 30, 14, 90}));
    EXPECT_EQ(Read(),
              "\"(deleted)\",100\r\n\"Rice cake\",9,35,1,7,0,0,0\r\n\"Granny lasagne\",350,600,30,50,30,14,90\r\n");

    // Edit in place.
    ASSERT_TRUE(dialog.EditFood(1, {"Rice cakes", Values({10, 38, 1, 8, 0, 0, 0})}));
    EXPECT_EQ(m_catalog.GetPersonalFoodName(962), "962;Rice cakes");

    // The search field narrows the table to the names that hold its text; Delete on the table
    // deletes the current food after asking.
    dialog.table()->setCurrentIndex({});
    QTest::keyClicks(dialog.searchField(), "LASAG");
    ASSERT_EQ(dialog.table()->model()->rowCount(), 1);
    EXPECT_EQ(dialog.table()->model()->index(0, 0).data().toInt(), 963);
    EXPECT_EQ(dialog.CurrentFood(), 2);
    QSignalSpy closed(&dialog, &QDialog::finished);
    dialog.show();
    bool otherDialog = false;  // a button's dialog opened instead: closed, so the test goes on
    QTimer::singleShot(0, [&otherDialog] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            otherDialog = true;
            modal->close();
        }
    });
    QTest::keyClick(dialog.searchField(), Qt::Key_Return);  // to the table, not to a button
    QApplication::processEvents();
    EXPECT_FALSE(otherDialog);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    test_hooks::PushMessageBoxAnswer(QMessageBox::No);
    QTest::keyClick(dialog.table(), Qt::Key_Delete);
    EXPECT_TRUE(test_hooks::LastMessageBoxText().startsWith("Delete 963 Granny lasagne?"));
    EXPECT_EQ(m_catalog.GetPersonalFoodName(963), "963;Granny lasagne");
    dialog.searchField()->clear();
    EXPECT_EQ(dialog.table()->model()->rowCount(), 3);
}

TEST_F(PersonalFoodsDlgTest, AFileChangedMeanwhileIsNeverOverwrittenUnasked)
{
    CPersonalFoodsDlg dialog(m_catalog, Path());
    const std::string edited =
        "\"Inserted by hand\",1\r\n\"Green tea\",240,2,0,0,0,0,0\r\n\"Rice cake\",9,35,1,7,0,0,0\r\n";
    Write(edited);

    // Reload: nothing is written, the table shows the file as it is now.
    test_hooks::PushMessageBoxAnswer(QMessageBox::Yes);
    EXPECT_FALSE(dialog.AddFood({"Soup", Values({300, 120, 4, 20, 2, 1, 5})}));
    EXPECT_TRUE(test_hooks::LastMessageBoxText().startsWith("userfood.txt was changed by another program"));
    EXPECT_EQ(Read(), edited);
    EXPECT_EQ(dialog.foods().rowCount(), 3);

    // Now the list is the file's: the change goes through without a question.
    EXPECT_TRUE(dialog.AddFood({"Soup", Values({300, 120, 4, 20, 2, 1, 5})}));
    EXPECT_EQ(Read(), edited + "\"Soup\",300,120,4,20,2,1,5\r\n");

    // Cancel leaves both alone; Overwrite writes the list as shown with the change.
    Write(edited);
    test_hooks::PushMessageBoxAnswer(QMessageBox::Cancel);
    EXPECT_FALSE(dialog.DeleteFood(0));
    EXPECT_EQ(Read(), edited);
    test_hooks::PushMessageBoxAnswer(QMessageBox::Save);
    EXPECT_TRUE(dialog.DeleteFood(0));
    EXPECT_EQ(Read(), "\"(deleted)\",100\r\n\"Green tea\",240,2,0,0,0,0,0\r\n\"Rice cake\",9,35,1,7,0,0,0\r\n"
                      "\"Soup\",300,120,4,20,2,1,5\r\n");
}

TEST_F(PersonalFoodsDlgTest, TheEditDialogSaysWhatTheFileCannotHold)
{
    CPersonalFoodEditDlg edit;
    edit.SetFood({"Rice cake", Values({9, 35, 1, 7, 0, 0, 0})});
    edit.valueField(kEnergy)->setText(QStringLiteral("40000"));
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    edit.accept();
    EXPECT_EQ(test_hooks::LastMessageBoxText(), "Energy must be a whole number from 0 to 32767.");
    EXPECT_FALSE(edit.Food().has_value());
    EXPECT_EQ(edit.result(), 0);

    edit.valueField(kEnergy)->setText(QStringLiteral("35"));
    edit.nameField()->setText(QStringLiteral("Rice \"cake\""));
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    edit.accept();
    EXPECT_TRUE(test_hooks::LastMessageBoxText().startsWith("A name cannot hold a double quote"));

    // A serving weight of 0 is told, and saved as the 100 g it reads as.
    edit.nameField()->setText(QStringLiteral("Rice cake"));
    edit.valueField(kWeight)->setText(QStringLiteral("0"));
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    edit.accept();
    EXPECT_TRUE(test_hooks::LastMessageBoxText().startsWith("A serving weight of 0 is read as 100 g"));
    ASSERT_TRUE(edit.Food().has_value());
    EXPECT_EQ(edit.Food()->values, Values({100, 35, 1, 7, 0, 0, 0}));
}

TEST_F(PersonalFoodsDlgTest, AMealIsSavedAsOneFoodPerPortion)
{
    const CNutrients meal = Values({1200, 2400, 120, 200, 110, 50, 360});
    CSaveMealAsFoodDlg save(meal, m_catalog, Path());
    save.nameField()->setText(QStringLiteral("Granny lasagne"));
    save.portionsField()->setValue(4);
    EXPECT_TRUE(save.serving()->text().startsWith("300 g, 600 kcal energy"));
    save.accept();
    EXPECT_EQ(save.SavedFood(), 963);
    EXPECT_EQ(m_catalog.GetPersonalFoodValues(963), Values({300, 600, 30, 50, 28, 13, 90}));

    // Too large for a record: said, and saved cut to 32767 only when the user agrees.
    CSaveMealAsFoodDlg big(Values({900, 40000, 10, 10, 10, 10, 10}), m_catalog, Path());
    big.nameField()->setText(QStringLiteral("Feast"));
    test_hooks::PushMessageBoxAnswer(QMessageBox::Cancel);
    big.accept();
    EXPECT_EQ(big.SavedFood(), -1);
    EXPECT_EQ(m_catalog.GetPersonalFoodCount(), 3);
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    big.accept();
    EXPECT_EQ(big.SavedFood(), 964);
    EXPECT_EQ(m_catalog.GetPersonalFoodValues(964)[kEnergy], 32767);
}

}  // namespace
}  // namespace corvane
