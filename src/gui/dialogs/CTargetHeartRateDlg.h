#pragma once

#include "core/calc/CTargetHeartRateModel.h"

#include <QDialog>

class QLabel;

namespace corvane {

class CQuantityEdit;

class C3DPanel;

// "Target Heart Rate": the target range for an age and, from a pulse counted for 10 seconds,
// the exercise heart rate with a gauge of its share of the maximum. The rules are
// CTargetHeartRateModel's.
class CTargetHeartRateDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDC_AGE = 168,
        IDC_SPINAGE = 169,
        IDC_TARGETPERMINUTE = 1000,
        IDC_TARGETPER10SECONDS = 229,
        IDC_PULSE = 228,
        IDC_SPINPULSE = 225,
        IDC_EXERCISERATE = 227,
        IDC_PANELTHR = 226,
    };

    explicit CTargetHeartRateDlg(Profile& profile, QWidget* parent = nullptr);

    const CTargetHeartRateModel& model() const { return m_model; }

public slots:
    void accept() override;

private:
    void CreateControls();
    void BindEvents();
    void OnSpinAge(SpinStep step);
    void OnSpinPulse(SpinStep step);
    void ShowTargetRange();
    void ShowPulse();
    void ShowGauge();

    CTargetHeartRateModel m_model;
    CQuantityEdit* m_age = nullptr;
    QLabel* m_perMinute = nullptr;
    QLabel* m_per10Seconds = nullptr;
    CQuantityEdit* m_pulse = nullptr;
    QLabel* m_exerciseRate = nullptr;
    C3DPanel* m_gauge = nullptr;
};

}  // namespace corvane
