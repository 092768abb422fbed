/*
 * Checks the chart control through its named properties, its click event and its printing.
 * Properties are set by name as numbers, reals or texts, and the results are read back from the
 * chart's model. Setting DrawMode to 5 prints at once, so a title has to be set before it and can
 * be cleared right after. The print tests send the output to a file named beforehand and then ask
 * whether the last print succeeded.
 */
#include "gui/controls/CChart.h"
#include "gui/controls/DialogStandIns.h"
#include "support/PdfText.h"
#include "gui/controls/ControlEvents.h"
#include "gui/controls/QtApp.h"

#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The click test gives this id to the chart and binds its handler to it; the two must agree or the
// click is not delivered.
constexpr int kGraphId = 183;

QString PdfText(const QString& pdf) { return QString::fromStdString(corvane::testing::PdfText(pdf)); }

TEST(CChart, TakesThePropertiesAndIgnoresUnknownNames)
{
    testing_support::App();
    CChart chart;
    chart.SetNumProperty("GraphType", 6);
    chart.SetNumProperty("NumPoints", 2);
    // Each set of GraphData fills the next point instead of replacing the last, so the two values
    // end up at points 0 and 1 of the first series.
    chart.SetRealProperty("GraphData", 181.5);
    chart.SetRealProperty("GraphData", 180.25);
    chart.SetTextProperty("LabelText", QStringLiteral("Week 1"));
    chart.SetTextProperty("GraphTitle", QStringLiteral("Weight"));
    chart.SetNumProperty("Bogus", 1);
    chart.SetTextProperty("Bogus", QStringLiteral("x"));
    chart.SetRealProperty("Bogus", 2.5);
    EXPECT_EQ(chart.GetNumProperty("GraphType"), 6);
    EXPECT_EQ(chart.GetNumProperty("Bogus"), 0);
    EXPECT_DOUBLE_EQ(chart.Model().Value(0, 0), 181.5);  // reals stay reals
    EXPECT_DOUBLE_EQ(chart.Model().Value(0, 1), 180.25);
    EXPECT_EQ(chart.Model().Label(0), "Week 1");
    EXPECT_EQ(chart.accessibleName(), QStringLiteral("Weight"));
}

TEST(CChart, ClickRaisesClick)
{
    // Base classes are constructed in the order listed, so AppFirst has its turn before QDialog,
    // which as a widget needs an existing QApplication.
    struct Dialog : testing_support::AppFirst, QDialog {
        Dialog()
        {
            chart = new CChart(this);
            chart->SetControlId(kGraphId);
            (new QVBoxLayout(this))->addWidget(chart);
            ControlEvents::bind(this, kGraphId, kClick, [this] { ++clicks; });
        }
        CChart* chart;
        int clicks = 0;
    } d;
    d.show();
    QTest::mouseClick(d.chart, Qt::LeftButton);
    EXPECT_EQ(d.clicks, 1);
    // A right click must not count, so the number stays at 1.
    QTest::mouseClick(d.chart, Qt::RightButton);
    EXPECT_EQ(d.clicks, 1);
}

TEST(CChart, DrawModeFivePrintsWithTheTemporaryTitle)
{
    testing_support::App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("weights.pdf"));
    CChart chart;
    chart.SetNumProperty("GraphType", 6);
    chart.SetNumProperty("NumPoints", 3);
    for (double w : {182.0, 180.0, 179.0})
        chart.SetRealProperty("GraphData", w);
    // The trackers' way: a title only for the paper, then none again.
    test_hooks::SetNextChartPrintFile(pdf);
    chart.SetTextProperty("GraphTitle", QStringLiteral("Ann's weight trend over 3 weeks"));
    // The print happens inside this call, with the title as it stands now; clearing it on the next
    // line no longer affects the paper.
    chart.SetNumProperty("DrawMode", 5);
    chart.SetTextProperty("GraphTitle", QString());
    EXPECT_TRUE(test_hooks::LastChartPrintSucceeded());
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Ann's weight trend over 3 weeks")));
    EXPECT_EQ(chart.Model().Title(), "");
    EXPECT_EQ(chart.GetNumProperty("DrawMode"), 5);
}

TEST(CChart, PrintThatCannotBeWrittenReportsFailure)
{
    testing_support::App();
    CChart chart;
    TestDialogStandIns().Reset();
    test_hooks::SetNextChartPrintFile(QStringLiteral("/nonexistent-folder/chart.pdf"));
    // The failed print reports itself in a message box, so its answer has to be waiting before
    // DrawMode is set.
    TestDialogStandIns().messageBoxAnswers.push_back(QMessageBox::Ok);
    chart.SetNumProperty("PrintStyle", 1);
    chart.SetNumProperty("DrawMode", 5);
    EXPECT_FALSE(test_hooks::LastChartPrintSucceeded());
    EXPECT_EQ(TestDialogStandIns().lastMessageBoxText, QStringLiteral("The chart could not be printed."));
    TestDialogStandIns().Reset();
}

}  // namespace
}  // namespace corvane
