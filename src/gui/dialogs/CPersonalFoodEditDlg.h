#pragma once

#include "core/food/PersonalFoodFile.h"

#include <QDialog>

#include <array>
#include <optional>

class QLineEdit;

namespace corvane {

// One personal food, new or to change: its name and the seven values per serving. OK checks
// them against what the file can hold (CheckPersonalFood) and stays open on a problem.
class CPersonalFoodEditDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPersonalFoodEditDlg(QWidget* parent = nullptr);

    void SetFood(const PersonalFoodRecord& food);
    PersonalFoodInput Input() const;
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* valueField(int nutrient) const { return m_values[static_cast<size_t>(nutrient)]; }

    // After OK: the food as it will be written.
    const std::optional<PersonalFoodRecord>& Food() const { return m_food; }

public slots:
    void accept() override;

private:
    QLineEdit* m_name = nullptr;
    std::array<QLineEdit*, kNutrientCount> m_values{};
    std::optional<PersonalFoodRecord> m_food;
};

}  // namespace corvane
