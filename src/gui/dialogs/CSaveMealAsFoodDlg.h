#pragma once

#include "core/food/Nutrients.h"

#include <QDialog>

#include <filesystem>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace corvane {

// Edit > Save Meal as Personal Food: the meal's totals become one personal food, named by the
// user, of one serving the size of the whole meal or of one of the portions the user enters.
class CSaveMealAsFoodDlg : public QDialog {
    Q_OBJECT
public:
    CSaveMealAsFoodDlg(const CNutrients& mealTotals, FoodCatalog& foods, std::filesystem::path file,
                       QWidget* parent = nullptr);

    QLineEdit* nameField() const { return m_name; }
    QSpinBox* portionsField() const { return m_portions; }
    QLabel* serving() const { return m_serving; }
    int SavedFood() const { return m_saved; }  // the new food's number after OK, else -1

public slots:
    void accept() override;

private:
    void ShowServing();

    CNutrients m_totals;
    FoodCatalog& m_foods;  // follows the file once it is written
    std::filesystem::path m_file;
    QLineEdit* m_name = nullptr;
    QSpinBox* m_portions = nullptr;
    QLabel* m_serving = nullptr;
    int m_saved = -1;
};

}  // namespace corvane
