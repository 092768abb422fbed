#include "support/TemporaryProfile.h"
#include "core/food/FoodCatalog.h"
#include "support/TestApplication.h"
#include "core/diary/CVelDoc.h"
#include "support/PdfText.h"
#include "core/settings/Profile.h"
#include "core/report/AnalysisReport.h"
#include "core/report/ReportFont.h"
#include "gui/app/CommandIds.h"
#include "gui/controls/DialogStandIns.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/view/CVelView.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace corvane {
namespace {

void EnsureApp() { testing::TestApplication(); }

class CVelViewPrintTest : public ::testing::Test {
protected:
    // The profile has to be on disk before Open() builds the view, because a view that finds these
    // answers missing asks for them in dialogs.
    void SetUp() override
    {
        EnsureApp();
        ASSERT_TRUE(m_dir.isValid());
        QFile profile(m_dir.filePath("corvane.INI"));
        ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
        profile.write("[Caloric Need]\nAge=35\nIdeal Weight=150\nActivity=5\n"
                      "[NIP]\nF1=1800\nT1=2200\n"
                      "[CalExp]\nCurrent Weight=150\n");
        profile.close();
        test_hooks::ClearMessageBoxAnswers();
        test_hooks::ClearMessageBoxLog();
        m_dialogs = 0;
    }
    void TearDown() override
    {
        TestDialogStandIns().printer = nullptr;
        m_view.reset();
        // An answer still queued means that an expected message box never appeared.
        EXPECT_EQ(test_hooks::PendingMessageBoxAnswers(), 0);
    }

    CVelView& Open()
    {
        m_view = std::make_unique<CVelView>(m_doc, m_session, m_catalog, m_profile);
        m_view->SetReportFont(&m_font);
        m_view->show();
        return *m_view;
    }

    // The print dialog, answered with a PDF file (or a cancel when `file` is empty).
    void AnswerPrintDialog(const QString& file)
    {
        TestDialogStandIns().printer = [this, file](QPrinter& printer) {
            ++m_dialogs;
            if (file.isEmpty())
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        };
    }

    static std::string PdfText(const QString& file) { return testing::PdfText(file, testing::PdfLayout::Kept); }

    // Declared before m_profile, whose initializer reads the path of this folder.
    QTemporaryDir m_dir;
    testing::TemporaryProfile m_profile{m_dir.path().toStdString()};
    CVelDoc m_doc;
    DiarySession m_session;
    FoodCatalog m_catalog;
    ReportFont m_font;  // the program's report font, as the main window gives it
    std::unique_ptr<CVelView> m_view;
    int m_dialogs = 0;
};

TEST_F(CVelViewPrintTest, PrintIsEnabledAndPrintsTheDayShown)
{
    m_doc.SetTitle("QV3");
    // Only meal 2, lunch, gets food, and 56 g comes out below as 2.0 servings of 1 oz, 28 g each.
    m_doc.meal(2).Add(0, 56);
    CVelView& view = Open();
    CommandState state;
    ASSERT_TRUE(view.OnUpdateCommand(cmd::FilePrint, state));
    EXPECT_TRUE(state.enabled);

    const QString pdf = m_dir.filePath("day.pdf");
    AnswerPrintDialog(pdf);
    ASSERT_TRUE(view.OnCommand(cmd::FilePrint));
    EXPECT_EQ(m_dialogs, 1);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("File name: QV3"), std::string::npos) << text;
    EXPECT_NE(text.find("LUNCH"), std::string::npos) << text;
    // A meal without entries leaves no heading in the report.
    EXPECT_EQ(text.find("BREAKFAST"), std::string::npos) << text;
    EXPECT_NE(text.find("100% Natural cereal[1 oz x 2.0]"), std::string::npos) << text;
    EXPECT_NE(text.find("TOTAL FOR DAY"), std::string::npos) << text;
    // The first print of the run made the default report font.
    EXPECT_TRUE(m_font.HasFont());
    EXPECT_EQ(m_font.description().faceName, "Times New Roman");
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(CVelViewPrintTest, CancellingTheDialogPrintsNothing)
{
    CVelView& view = Open();
    AnswerPrintDialog(QString());
    ASSERT_TRUE(view.OnCommand(cmd::FilePrint));
    EXPECT_EQ(m_dialogs, 1);
    // The font is made only once printing goes ahead, so a cancel leaves it unset.
    EXPECT_FALSE(m_font.HasFont());
    EXPECT_TRUE(test_hooks::MessageBoxLog().isEmpty());
}

TEST_F(CVelViewPrintTest, APrinterThatCannotStartIsReported)
{
    CVelView& view = Open();
    // The folder does not exist, so the PDF cannot be created and printing fails at its start.
    AnswerPrintDialog(m_dir.filePath("no/such/folder/day.pdf"));
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    ASSERT_TRUE(view.OnCommand(cmd::FilePrint));
    EXPECT_EQ(test_hooks::LastMessageBoxText(), QString::fromLatin1(analysis_report::kNotPrinted));
}

}  // namespace
}  // namespace corvane
