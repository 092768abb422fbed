#pragma once

#include "gui/controls/ChartCalls.h"
#include "core/charts/CNutrientGraphModel.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace corvane {

class CChart;

// "QuilletGraph": how the day's total of one nutrient, picked from a list, is spread over the six
// meals, as a pie that can be printed. The rules are CNutrientGraphModel's.
class CNutrientGraphDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDC_GRAPH = 181,
        IDC_NUTRIENTLIST = 182,
        IDC_PRINT = 222,
    };

    CNutrientGraphDlg(Profile& profile, const CNutrientGraphModel::MealTotals& mealTotals, QWidget* parent = nullptr);

    const CNutrientGraphModel& model() const { return m_model; }
    CChart* chart() const { return m_chart; }
    QComboBox* nutrientList() const { return m_list; }

public slots:
    void accept() override;

private:
    void CreateControls();
    void OnSelectionChanged(int index);
    void OnPrint();

    CNutrientGraphModel m_model;
    CChart* m_chart = nullptr;
    QComboBox* m_list = nullptr;
    QPushButton* m_print = nullptr;
};

// Opens the nutrient graph on a day's six meal totals and runs it modally.
void ShowNutrientGraph(Profile& profile, QWidget* parent, const CNutrientGraphModel::MealTotals& mealTotals);

}  // namespace corvane
