#pragma once

#include "core/calc/CNormalWeightModel.h"
#include "core/units/Units.h"

#include <QDialog>

class QLabel;
class QRadioButton;

namespace corvane {

class CQuantityEdit;

// "NORMAL WEIGHT": the range of normal body weight for a height, a sex and an age group, shown
// live. The rules are CNormalWeightModel's.
class CNormalWeightDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDC_HEIGHT = 160,
        IDC_SPINHEIGHT = 161,
        IDC_MALE = 162,
        IDC_FEMALE = 163,
        IDC_AGE19TO34 = 256,
        IDC_OVER34 = 257,
        IDC_RESULT = 167,
    };

    explicit CNormalWeightDlg(Profile& profile, QWidget* parent = nullptr);

    const CNormalWeightModel& model() const { return m_model; }

public slots:
    void accept() override;

private:
    void CreateControls(const DisplayUnits& units);
    void BindEvents();
    void OnSpinHeight(SpinStep step);
    void ShowHeight();
    void ShowRange();

    CNormalWeightModel m_model;
    CQuantityEdit* m_height = nullptr;
    QLabel* m_result = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QRadioButton* m_young = nullptr;
    QRadioButton* m_older = nullptr;
};

}  // namespace corvane
