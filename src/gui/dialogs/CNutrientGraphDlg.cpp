/*
 * Shows one nutrient's figures in a chart, with a list to pick the nutrient and a button to print.
 * The dialog does no drawing of its own: the model returns the chart calls for opening, selecting
 * and printing, and SendChartCalls hands them to the chart control. The list is set to the model's
 * choice and the chart opened before selection changes are listened to.
 */
#include "gui/dialogs/CNutrientGraphDlg.h"

#include "gui/controls/CChart.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

CNutrientGraphDlg::CNutrientGraphDlg(Profile& profile, const CNutrientGraphModel::MealTotals& mealTotals,
                                     QWidget* parent)
    : QDialog(parent), m_model(mealTotals, profile)
{
    PrepareToolDialog(this, QStringLiteral("QuilletGraph"));
    CreateControls();
    m_list->setCurrentIndex(m_model.selected());
    SendChartCalls(*m_chart, m_model.ChartOpening());
    // Connected after the stored choice is shown, so selecting it is not a change.
    connect(m_list, &QComboBox::currentIndexChanged, this, &CNutrientGraphDlg::OnSelectionChanged);
}

void CNutrientGraphDlg::CreateControls()
{
    m_chart = new CChart(this);
    m_chart->SetControlId(IDC_GRAPH);
    m_chart->setObjectName(QStringLiteral("IDC_GRAPH"));
    m_chart->setMinimumSize(440, 300);

    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("IDC_NUTRIENTLIST"));
    m_list->setProperty("controlId", IDC_NUTRIENTLIST);
    m_list->setAccessibleName(tr("Nutrient"));
    m_list->setEditable(false);
    // Items are added in nutrient order, so a list index is also the nutrient number that
    // selected() gives and Select() takes: entry 3 is nutrient 3. Sorting the list would break
    // this.
    for (int n = 0; n < CNutrientGraphModel::kNutrientCount; ++n)
        m_list->addItem(ToQString(CNutrientGraphModel::NutrientName(n)));

    QDialogButtonBox* buttons = MakeOkButtons(this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    m_print = buttons->addButton(tr("Print"), QDialogButtonBox::ActionRole);
    m_print->setObjectName(QStringLiteral("print"));
    m_print->setProperty("controlId", IDC_PRINT);
    // Print does not become the default button when it gets the focus, so Enter there does not
    // start printing.
    m_print->setAutoDefault(false);
    connect(m_print, &QPushButton::clicked, this, &CNutrientGraphDlg::OnPrint);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_list, m_print);
    setTabOrder(m_print, ok);
    m_list->setFocus();
}

void CNutrientGraphDlg::OnSelectionChanged(int index) { SendChartCalls(*m_chart, m_model.Select(index)); }

void CNutrientGraphDlg::OnPrint()
{
    // The chart prints itself (and tells the user when it cannot).
    SendChartCalls(*m_chart, CNutrientGraphModel::ChartPrint());
}

void CNutrientGraphDlg::accept()
{
    // The model finishes before exec() returns to the caller. Leaving through reject() does not
    // come through here, so Ok() is then not called.
    m_model.Ok();
    QDialog::accept();
}

void ShowNutrientGraph(Profile& profile, QWidget* parent, const CNutrientGraphModel::MealTotals& mealTotals)
{
    CNutrientGraphDlg dialog(profile, mealTotals, parent);
    dialog.exec();
}

}  // namespace corvane
