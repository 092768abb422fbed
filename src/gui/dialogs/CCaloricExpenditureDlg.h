#pragma once

#include "core/calc/CCaloricExpenditureModel.h"

#include "core/units/Units.h"

#include <QDialog>

class QLabel;
class QListWidget;

namespace corvane {

class CQuantityEdit;

// "Caloric Expenditure": kilocalories spent on one of the activities for a weight and a duration,
// and the favourite activity behind the status bar's caloric equivalence. The rules are
// CCaloricExpenditureModel's.
class CCaloricExpenditureDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDC_ACTIVITYLIST = 261,
        IDC_SETFAVORITE = 253,
        IDC_WEIGHT = 167,
        IDC_SPINWEIGHT = 154,
        IDC_DURATION = 254,
        IDC_SPINDURATION = 155,
        IDC_CALORIES = 255,
        IDC_REPETITIONS = 147,
    };

    // `units` are those of the weight and the energy; by default the ones the user chose.
    explicit CCaloricExpenditureDlg(Profile& profile, QWidget* parent = nullptr);
    CCaloricExpenditureDlg(Profile& profile, const DisplayUnits& units, QWidget* parent);

    const CCaloricExpenditureModel& model() const { return m_model; }

public slots:
    void accept() override;

private:
    void CreateControls();
    void BindEvents();
    void OnSpin(bool (CCaloricExpenditureModel::*spin)(SpinStep), SpinStep step);
    void OnWeightSpin(SpinStep step);
    void ShowInputs();
    void ShowResult();

    Profile& m_profile;
    CCaloricExpenditureModel m_model;
    QListWidget* m_list = nullptr;
    DisplayUnits m_units;
    CQuantityEdit* m_weight = nullptr;
    CQuantityEdit* m_duration = nullptr;
    QLabel* m_calories = nullptr;
    QLabel* m_repetitions = nullptr;
};

}  // namespace corvane
