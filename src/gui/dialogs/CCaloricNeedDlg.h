#pragma once

#include "core/calc/CCaloricNeedModel.h"
#include "core/units/Units.h"

#include <QDialog>

#include <optional>

class QLabel;

namespace corvane {

class CQuantityEdit;

// "CALORIC NEED and NUTRIENT REQUIREMENTS": age, ideal weight and activity level with the daily
// caloric need and recommended intake shown live. The rules are CCaloricNeedModel's.
class CCaloricNeedDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDC_AGE = 168,
        IDC_SPINAGE = 169,
        IDC_WEIGHT = 167,
        IDC_SPINWEIGHT = 154,
        IDC_ACTIVITY = 146,
        IDC_SPINACTIVITY = 155,
        IDC_ENERGY = 170,
        IDC_PROTEIN = 301,
        IDC_CARBOHYDRATE = 302,
        IDC_FAT = 303,
    };

    // `units` are those of the weight and the energy; by default the ones the user chose.
    explicit CCaloricNeedDlg(Profile& profile, QWidget* parent = nullptr);
    CCaloricNeedDlg(Profile& profile, const DisplayUnits& units, QWidget* parent);

    const CCaloricNeedModel& model() const { return m_model; }

public slots:
    void accept() override;

private:
    void CreateControls();
    void BindEvents();
    void OnSpin(bool (CCaloricNeedModel::*spin)(SpinStep), SpinStep step);
    void OnWeightSpin(SpinStep step);
    void OnTyped();
    void ShowInputs();
    void ShowResults();

    Profile& m_profile;
    CCaloricNeedModel m_model;
    DisplayUnits m_units;
    CQuantityEdit* m_age = nullptr;
    CQuantityEdit* m_weight = nullptr;
    CQuantityEdit* m_activity = nullptr;
    QLabel* m_energy = nullptr;
    QLabel* m_protein = nullptr;
    QLabel* m_carbohydrate = nullptr;
    QLabel* m_fat = nullptr;
};

// Runs the dialog modally over `parent` (or, while that is not shown yet, the window the user
// works in); the inputs when the user confirmed them. What LoadRecommendedIntake asks with.
std::optional<CaloricNeedInputs> AskCaloricNeed(Profile& profile, QWidget* parent);

}  // namespace corvane
