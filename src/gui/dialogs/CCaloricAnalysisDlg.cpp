/*
 * Shows two charts in a frameless pop-up that closes at the next click or typed character. The
 * dialog copies the model and fills both charts once in its constructor, so the model must be
 * complete before the dialog is made. ShowCaloricAnalysis keeps to that order: it builds the
 * model, switches the energy to kilojoules if those are chosen, and then runs the dialog modally.
 */
#include "gui/dialogs/CCaloricAnalysisDlg.h"

#include "core/units/Units.h"
#include "gui/dialogs/CQuantityEdit.h"

#include "gui/controls/CChart.h"
#include "gui/controls/ControlEvents.h"
#include "gui/dialogs/CNutrientGraphDlg.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>

namespace corvane {

namespace {

// Each chart is 140 by 140 dialog units: a quarter of the average character width across, an
// eighth of the line height down.
QSize ChartSize(const QFontMetrics& metrics)
{
    // Multiplying before dividing keeps the integer result exact enough: a width of 7 gives 980 /
    // 4 = 245, where 7 / 4 first would give 140. A height of 16 gives 2240 / 8 = 280.
    return {140 * metrics.averageCharWidth() / 4, 140 * metrics.height() / 8};
}

}  // namespace

CCaloricAnalysisDlg::CCaloricAnalysisDlg(const CCaloricAnalysisModel& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    PrepareToolDialog(this, tr("Caloric Analysis"));
    // setWindowFlags replaces the whole set of flags, so it comes after PrepareToolDialog.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // There is no field or button to hold the focus. The dialog takes it itself, with setFocus()
    // in CreateControls, so that keys reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    CreateControls();
    SendChartCalls(*m_energy, m_model.EnergyChart());
    SendChartCalls(*m_grams, m_model.GramsChart());

    // Clicks on a chart arrive as control events of that chart, so they are bound separately from
    // mousePressEvent, which handles presses that reach the dialog itself.
    ControlEventMap events(this);
    for (int id : {IDC_GRAPHDAYINFO, IDC_GRAPHFATPERCENT})
        events.bind(id, kClick, [this] { accept(); });
}

void CCaloricAnalysisDlg::CreateControls()
{
    // The thin border of a window without a frame of its own.
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setLineWidth(1);

    const QSize size = ChartSize(fontMetrics());
    const auto makeChart = [&](int id, const char* name, const QString& accessibleName) {
        auto* chart = new CChart(border);
        chart->SetControlId(id);
        chart->setObjectName(QString::fromLatin1(name));
        chart->setAccessibleDescription(accessibleName);
        chart->setFixedSize(size);
        return chart;
    };
    m_grams = makeChart(IDC_GRAPHDAYINFO, "IDC_GRAPHDAYINFO", tr("Grams of protein, carbohydrate and fat"));
    m_energy = makeChart(IDC_GRAPHFATPERCENT, "IDC_GRAPHFATPERCENT",
                         tr("Shares of the energy from protein, carbohydrate and fat"));

    auto* charts = new QHBoxLayout(border);
    charts->addWidget(m_grams);
    charts->addWidget(m_energy);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(border);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setFocus();
}

void CCaloricAnalysisDlg::keyPressEvent(QKeyEvent* event)
{
    // Any key that types a character closes the pop-up; Shift, arrows and the like do not.
    if (!event->text().isEmpty()) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CCaloricAnalysisDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void ShowCaloricAnalysis(const Profile& profile, QWidget* parent, CaloricAnalysisSource source,
                         const CNutrients& values, const QString& planLabel)
{
    CCaloricAnalysisModel model(source, values, planLabel.toStdString());
    // Must happen before the dialog is constructed, since the dialog works on its own copy of the
    // model. For kilocalories the model is left as it was built.
    if (const EnergyUnit unit = StoredDisplayUnits(profile).energy; unit == EnergyUnit::Kilojoule)
        model.ShowEnergyAs(NutrientValueIn(kEnergy, values[kEnergy], unit), " kJ");
    CCaloricAnalysisDlg dialog(model, parent);
    dialog.exec();
}

void ShowFoodItemCaloricAnalysis(const Profile& profile, QWidget* parent, const CNutrients& itemTotals)
{
    ShowCaloricAnalysis(profile, parent, CaloricAnalysisSource::FoodItem, itemTotals);
}

}  // namespace corvane
