/*
 * Puts spin buttons, a panel, a button and two charts into one styled dialog and renders it to an
 * image. The test then checks one pixel of the chart against the dialog's white, which fails if
 * the chart fills its own background. The other controls are not checked but appear in the picture
 * that can be saved for viewing.
 */
#include "gui/controls/C3DButton.h"
#include "gui/controls/C3DPanel.h"
#include "gui/controls/CChart.h"
#include "gui/controls/CSpinButton.h"
#include "gui/controls/QtApp.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdlib>

namespace corvane {
namespace {

// The controls inside a dialog painted the way the program paints its dialogs: they take the
// dialog's colours instead of painting their own background.
TEST(ControlsInADialog, FollowTheDialogColours)
{
    testing_support::App();
    QDialog d;
    d.setStyleSheet(QStringLiteral("QDialog { background-color: #ffffff; color: #0000ff; }"
                                   "QDialog QLabel { color: #0000ff; }"));
    auto* grid = new QGridLayout(&d);
    auto* edit = new QLineEdit(QStringLiteral("180"), &d);
    auto* spin = new CSpinButton(&d);
    // The spin button works together with the edit field beside it, so the field is created first.
    spin->AttachBuddy(edit);
    spin->SetNumProperty("ForeColor", 0x00FF00FF);
    auto* hspin = new CSpinButton(&d);
    hspin->SetNumProperty("SpinOrientation", 1);
    hspin->SetNumProperty("BorderThickness", 1);
    hspin->SetNumProperty("TdThickness", 2);
    auto* panel = new C3DPanel(&d);
    panel->SetNumProperty("FloodColor", 0x0000FF00);
    panel->SetNumProperty("FloodPercent", 73);
    auto* button = new C3DButton(QStringLiteral("Use RDA"), &d);
    auto* chart = new CChart(&d);
    chart->setFixedSize(210, 228);
    chart->SetTextProperty("GraphTitle", QStringLiteral("Nutrients from current day"));
    chart->SetNumProperty("GraphType", 3);
    chart->SetNumProperty("NumPoints", 3);
    chart->SetNumProperty("FontUse", 2);
    chart->SetNumProperty("FontSize", 200);
    for (const char* t : {"Protein", "Carbo.", "Fat"})
        chart->SetTextProperty("LabelText", QString::fromLatin1(t));
    for (double v : {83.0, 240.0, 61.0})
        chart->SetRealProperty("GraphData", v);
    auto* pie = new CChart(&d);
    pie->setFixedSize(210, 228);
    pie->SetTextProperty("GraphTitle", QStringLiteral("1850 calories"));
    // The pie gets its values before GraphType and NumPoints, the reverse of the chart above, so
    // both orders are exercised.
    for (double v : {18.0, 52.0, 30.0})
        pie->SetRealProperty("GraphData", v);
    pie->SetNumProperty("GraphType", 2);
    pie->SetNumProperty("GraphStyle", 4);
    pie->SetNumProperty("NumPoints", 3);
    grid->addWidget(new QLabel(QStringLiteral("Ideal weight:"), &d), 0, 0);
    grid->addWidget(edit, 0, 1);
    grid->addWidget(spin, 0, 2);
    grid->addWidget(hspin, 0, 3);
    grid->addWidget(panel, 1, 0, 1, 4);
    grid->addWidget(button, 2, 0, 1, 2);
    grid->addWidget(chart, 3, 0, 1, 2);
    grid->addWidget(pie, 3, 2, 1, 2);
    d.show();
    // The whole dialog is rendered rather than the chart alone, because its background would
    // otherwise be missing behind the chart. The pixel taken is 1 from the chart's left edge and
    // halfway down, 228 / 2 = 114, translated to dialog coordinates.
    const QImage img = d.grab().toImage();
    // The chart paints no background of its own: the dialog's white shows through.
    const QPoint corner = chart->mapTo(&d, QPoint(1, chart->height() / 2));
    EXPECT_EQ(QColor(img.pixel(corner)), QColor(Qt::white));
    // The picture is written only when the variable names a folder; the test's result does not
    // depend on it.
    if (const char* folder = std::getenv("CORVANE_SCREENSHOTS"))
        img.save(QString::fromLocal8Bit(folder) + QStringLiteral("/controls.png"));
}

}  // namespace
}  // namespace corvane
