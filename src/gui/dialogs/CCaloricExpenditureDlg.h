#pragma once

#include "core/calc/CCaloricExpenditureModel.h"

#include <QDialog>

class QLabel;
class QListWidget;

namespace corvane {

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

    explicit CCaloricExpenditureDlg(QWidget* parent = nullptr);

    const CCaloricExpenditureModel& model() const { return m_model; }

public slots:
    void accept() override;

private:
    void CreateControls();
    void BindEvents();
    void OnSpin(bool (CCaloricExpenditureModel::*spin)(SpinStep), SpinStep step);
    void ShowInputs();
    void ShowResult();

    CCaloricExpenditureModel m_model;
    QListWidget* m_list = nullptr;
    QLabel* m_weight = nullptr;
    QLabel* m_duration = nullptr;
    QLabel* m_calories = nullptr;
    QLabel* m_repetitions = nullptr;
};


}  // namespace corvane
