#pragma once

// Options > Units: the units energy, body weight and height are shown and typed in. The diaries,
// the trackers and the profile's other sections keep their own units whatever is chosen here.

#include "core/units/Units.h"
#include "gui/dialogs/CQuantityEdit.h"

#include <QDialog>

class QComboBox;

namespace corvane {

class CUnitsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CUnitsDlg(const DisplayUnits& units, QWidget* parent = nullptr);

    // The units as the dialog shows them now.
    DisplayUnits Chosen() const;

private:
    QComboBox* m_energy = nullptr;
    QComboBox* m_weight = nullptr;
    QComboBox* m_height = nullptr;
};

}  // namespace corvane
