#pragma once

#include "core/calc/CBodyMassIndexModel.h"

#include "core/units/Units.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace corvane {

class CQuantityEdit;

class CChart;

// "Body Mass Index": weight, height and sex with the index shown live as a number and in a
// comparison chart beside the average and obesity values; the chart can be printed. The rules
// are CBodyMassIndexModel's.
class CBodyMassIndexDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDC_WEIGHT = 167,
        IDC_SPINWEIGHT = 154,
        IDC_HEIGHT = 160,
        IDC_SPINHEIGHT = 161,
        IDC_MALE = 162,
        IDC_FEMALE = 163,
        IDC_BMI = 173,
        IDC_BMINOTE = 174,
        IDC_GRAPHBMI = 138,
        IDC_PRINT = 222,
    };

    // `units` are those of the weight and the height; by default the ones the user chose.
    explicit CBodyMassIndexDlg(Profile& profile, QWidget* parent = nullptr);
    CBodyMassIndexDlg(Profile& profile, const DisplayUnits& units, QWidget* parent);

    const CBodyMassIndexModel& model() const { return m_model; }

public slots:
    void accept() override;

private:
    void CreateControls();
    void BindEvents();
    void OnSpin(bool (CBodyMassIndexModel::*spin)(SpinStep), SpinStep step);
    void OnWeightSpin(SpinStep step);
    void OnPrint();
    void ShowInputs();
    // Shows the index and refills the chart.
    void ShowIndex();

    Profile& m_profile;
    CBodyMassIndexModel m_model;
    DisplayUnits m_units;
    CQuantityEdit* m_weight = nullptr;
    CQuantityEdit* m_height = nullptr;
    QLabel* m_index = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    CChart* m_chart = nullptr;
    QPushButton* m_print = nullptr;
};

}  // namespace corvane
