#pragma once

#include "core/charts/CCaloricAnalysisModel.h"
#include "core/settings/Profile.h"

#include <QDialog>
#include <QString>

namespace corvane {

class CChart;

// The caloric analysis: a borderless pop-up with two charts side by side, the grams of protein,
// carbohydrate and fat on the left and the shares of the energy they give on the right. It has
// no buttons: a typed character or a click anywhere on it closes it. The rules are
// CCaloricAnalysisModel's.
class CCaloricAnalysisDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDC_GRAPHDAYINFO = 183,
        IDC_GRAPHFATPERCENT = 184,
    };

    explicit CCaloricAnalysisDlg(const CCaloricAnalysisModel& model, QWidget* parent = nullptr);

    const CCaloricAnalysisModel& model() const { return m_model; }
    CChart* gramsChart() const { return m_grams; }
    CChart* energyChart() const { return m_energy; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void CreateControls();

    CCaloricAnalysisModel m_model;
    CChart* m_grams = nullptr;
    CChart* m_energy = nullptr;
};

// Opens the caloric analysis of `values` and runs it modally. `planLabel` names a plan day (its
// diary file); the current day and a food item are labelled by their source.
void ShowCaloricAnalysis(const Profile& profile, QWidget* parent, CaloricAnalysisSource source,
                         const CNutrients& values, const QString& planLabel = {});
// The caloric analysis of a diary view's selected entry (the view's chart button).
void ShowFoodItemCaloricAnalysis(const Profile& profile, QWidget* parent, const CNutrients& itemTotals);

}  // namespace corvane
