#pragma once

#include "core/calc/CFatWarningModel.h"

#include <QDialog>

class QLabel;

namespace corvane {

// "SET FAT WARNING LEVEL": the percentage of calories from fat above which a food is flagged.
// The rules are CFatWarningModel's.
class CFatWarningDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDC_FATLEVEL = 174, IDC_SPINFAT = 175 };

    explicit CFatWarningDlg(Profile& profile, QWidget* parent = nullptr);

    const CFatWarningModel& model() const { return m_model; }

public slots:
    void accept() override;

private:
    void OnSpin(SpinStep step);

    CFatWarningModel m_model;
    QLabel* m_level = nullptr;
};

}  // namespace corvane
