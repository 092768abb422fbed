#pragma once

#include "core/calc/CIntakePreferenceModel.h"

#include "core/units/Units.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace corvane {

// "NUTRIENT INTAKE PREFERENCE": a preferred daily range per nutrient, each row with "Use RDA"
// to take the recommended one. The rules are CIntakePreferenceModel's.
class CIntakePreferenceDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDC_FROM1 = 1221,       // 1221..1226: "from" of nutrients 1..6
        IDC_TO1 = 1231,         // 1231..1236: "to"
        IDC_COMMAND3D1 = 1241,  // 1241..1246: "Use RDA"
    };

    explicit CIntakePreferenceDlg(Profile& profile, QWidget* parent = nullptr);

    QLineEdit* fromEdit(int nutrient) const { return m_from[static_cast<size_t>(nutrient)]; }
    QLineEdit* toEdit(int nutrient) const { return m_to[static_cast<size_t>(nutrient)]; }

public slots:
    void accept() override;

private:
    std::string EnergyText(const std::string& kilocalories) const;
    std::string TypedEnergy(const QString& text) const;

    void ShowValues();
    void OnUseRda(int nutrient);

    CIntakePreferenceModel m_model;
    // The energy row is shown and typed in the chosen unit; the model and the profile keep kcal.
    EnergyUnit m_energyUnit = EnergyUnit::Kilocalorie;
    std::array<QLineEdit*, 7> m_from{};
    std::array<QLineEdit*, 7> m_to{};
};

}  // namespace corvane
