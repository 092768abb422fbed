#pragma once

#include "core/food/PersonalFoodFile.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <filesystem>
#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace corvane {

// The personal foods as a table: number, name and the seven values per serving.
class CPersonalFoodTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetFoods(std::vector<PersonalFoodRecord> foods);
    const PersonalFoodRecord& Food(int row) const { return m_foods[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<PersonalFoodRecord> m_foods;
};

// Options > Personal Foods: the user's own foods, with New, Edit and Delete. Every change is
// written at once and keeps the number of every other food (PersonalFoodFile); a file changed by
// another program meanwhile is noticed before writing, and the user chooses what happens.
class CPersonalFoodsDlg : public QDialog {
    Q_OBJECT
public:
    CPersonalFoodsDlg(FoodCatalog& foods, std::filesystem::path file, QWidget* parent = nullptr);

    // The changes the buttons make, after their dialogs; false when nothing was written (the
    // reason has been shown).
    bool AddFood(const PersonalFoodRecord& food);
    bool EditFood(int index, const PersonalFoodRecord& food);
    bool DeleteFood(int index);

    QTableView* table() const { return m_table; }
    QLineEdit* searchField() const { return m_search; }
    const CPersonalFoodTableModel& foods() const { return *m_model; }
    // The food index of the table's current row, -1 for none.
    int CurrentFood() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The file was written: lists that show personal foods may refill.
    void personalFoodsChanged();

private:
    void Reload();
    bool Commit(const std::function<std::string(PersonalFoodFile& file)>& change);
    void OnNew();
    void OnEdit();
    void OnDelete();
    void SelectFood(int index);

    FoodCatalog& m_foods;  // follows each change written
    PersonalFoodFile m_file;
    CPersonalFoodTableModel* m_model = nullptr;
    QSortFilterProxyModel* m_filter = nullptr;
    QTableView* m_table = nullptr;
    QLineEdit* m_search = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
};

}  // namespace corvane
