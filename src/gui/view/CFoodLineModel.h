#pragma once

#include "core/view/FoodListModel.h"

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace corvane {

class CMeal;
class FoodCatalog;

// The lines of a food list box without an item object per line: a view over a meal's entries or
// over a food list's lines, either owned by someone else. Display text is "- text" of the line
// "number;text"; Qt::UserRole holds the whole line, FoodRole the food number.
class CFoodLineModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int FoodRole = Qt::UserRole + 1;

    // Meal lines are the foods' lines in `foods`.
    explicit CFoodLineModel(FoodCatalog& foods, QObject* parent = nullptr);

    FoodCatalog& foods() const { return m_foods; }

    // Shows other lines (a reset); the lines or the meal must outlive their showing.
    void ShowLines(const std::vector<FoodListLine>* lines);
    void ShowMeal(const CMeal* meal);
    // The lines it holds itself, for a box filled with plain text lines.
    void ShowOwnLines(std::vector<FoodListLine> lines);

    // The shown meal changed in place by `count` entries at `first`.
    void EntriesInserted(int first, int count);
    void EntriesRemoved(int first, int count);
    // The text of entries changed (a personal food renamed): every line is read again.
    void LinesChanged();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The line's food number, -1 outside the list.
    int FoodAt(int row) const;
    // "- text", as drawn.
    QString DisplayTextAt(int row) const;
    std::string LineAt(int row) const;
    // The food of a meal line (whose text is its food's alone), -1 for other lines.
    int MealFoodAt(int row) const { return m_meal != nullptr && row < m_rows ? MealFood(row) : -1; }
    // Changes whenever a line's text may have changed without its food: after LinesChanged, and
    // when the personal food file changed.
    uint64_t TextVersion() const;

private:
    int SourceCount() const;
    int MealFood(int row) const;
    // The meal list shows the same few foods many times: one text per food.
    const QString& MealDisplayText(int16_t food) const;

    FoodCatalog& m_foods;
    const std::vector<FoodListLine>* m_lines = nullptr;
    const CMeal* m_meal = nullptr;
    std::vector<FoodListLine> m_ownLines;
    int m_rows = 0;
    mutable std::unordered_map<int16_t, QString> m_mealTexts;
    mutable uint64_t m_personalScans = 0;  // the personal file's version the texts were read from
    mutable uint64_t m_textVersion = 1;
};

}  // namespace corvane
