/*
 * Serves list rows from one of two sources, a meal or a vector of lines; each Show call sets one
 * pointer and nulls the other within a model reset. m_rows is the count announced to views, while
 * SourceCount asks the source itself, which may already have changed. Meal texts are cached per
 * food number, so they stay usable when another meal is shown, until the text version moves on.
 */
#include "gui/view/CFoodLineModel.h"

#include "core/diary/CMeal.h"
#include "core/food/FoodString.h"
#include "core/food/FoodCatalog.h"

namespace corvane {

CFoodLineModel::CFoodLineModel(FoodCatalog& foods, QObject* parent) : QAbstractListModel(parent), m_foods(foods) {}

void CFoodLineModel::ShowLines(const std::vector<FoodListLine>* lines)
{
    beginResetModel();
    m_meal = nullptr;
    m_lines = lines;
    // Lines held here are freed once another source is shown, but kept when the caller passes
    // their own address back.
    if (lines != &m_ownLines)
        m_ownLines.clear();
    m_rows = SourceCount();
    endResetModel();
}

void CFoodLineModel::ShowMeal(const CMeal* meal)
{
    beginResetModel();
    m_lines = nullptr;
    m_ownLines.clear();
    m_meal = meal;
    m_rows = SourceCount();
    endResetModel();
}

void CFoodLineModel::ShowOwnLines(std::vector<FoodListLine> lines)
{
    beginResetModel();
    m_meal = nullptr;
    m_ownLines = std::move(lines);
    m_lines = &m_ownLines;
    m_rows = SourceCount();
    endResetModel();
}

// The meal has changed already; the view learns of it afterwards, which is all a list view asks.
void CFoodLineModel::EntriesInserted(int first, int count)
{
    if (count <= 0)
        return;
    // Qt takes an inclusive last row: first 3 and count 2 announce rows 3 to 4. m_rows must change
    // between begin and end.
    beginInsertRows({}, first, first + count - 1);
    m_rows += count;
    endInsertRows();
}

void CFoodLineModel::EntriesRemoved(int first, int count)
{
    if (count <= 0)
        return;
    beginRemoveRows({}, first, first + count - 1);
    m_rows -= count;
    endRemoveRows();
}

void CFoodLineModel::LinesChanged()
{
    // Texts and version are renewed before the signal, because views read both while handling it.
    m_mealTexts.clear();
    ++m_textVersion;
    if (m_rows > 0)
        emit dataChanged(index(0), index(m_rows - 1));
}

int CFoodLineModel::SourceCount() const
{
    if (m_meal != nullptr)
        return m_meal->GetCount();
    if (m_lines != nullptr)
        return static_cast<int>(m_lines->size());
    return 0;
}

int CFoodLineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int CFoodLineModel::FoodAt(int row) const
{
    // The smaller count keeps the row inside both the announced rows and a source that has already
    // shrunk: with 5 announced and 4 left, row 4 gives -1.
    if (row < 0 || row >= std::min(m_rows, SourceCount()))
        return -1;
    if (m_meal != nullptr)
        return m_meal->GetAt(row).food();
    const auto food = ParseListLineFood((*m_lines)[static_cast<size_t>(row)].text);
    return food ? *food : -1;
}

uint64_t CFoodLineModel::TextVersion() const
{
    const uint64_t scans = m_foods.Personal().ScanCount();
    if (scans != m_personalScans) {
        // The personal file changed: its names may have too.
        m_mealTexts.clear();
        m_personalScans = scans;
        ++m_textVersion;
    }
    return m_textVersion;
}

int CFoodLineModel::MealFood(int row) const
{
    // Needs a meal to be set; MealFoodAt checks that and the announced row count first.
    return row >= 0 && row < m_meal->GetCount() ? m_meal->GetAt(row).food() : -1;
}

const QString& CFoodLineModel::MealDisplayText(int16_t food) const
{
    // Called for its side effect: it drops texts of an older personal file before the lookup. The
    // returned reference lasts until the cache is next cleared, so callers copy it.
    TextVersion();
    auto found = m_mealTexts.find(food);
    if (found == m_mealTexts.end()) {
        found =
            m_mealTexts.emplace(food, QString::fromStdString(GetListLineDisplayText(GetFoodListLine(m_foods, food))))
                .first;
    }
    return found->second;
}

QString CFoodLineModel::DisplayTextAt(int row) const
{
    if (row < 0 || row >= std::min(m_rows, SourceCount()))
        return {};
    if (m_meal != nullptr)
        return MealDisplayText(m_meal->GetAt(row).food());
    return QString::fromStdString(GetListLineDisplayText((*m_lines)[static_cast<size_t>(row)].text));
}

std::string CFoodLineModel::LineAt(int row) const
{
    if (row < 0 || row >= std::min(m_rows, SourceCount()))
        return {};
    if (m_meal != nullptr)
        return GetFoodListLine(m_foods, m_meal->GetAt(row).food());
    return (*m_lines)[static_cast<size_t>(row)].text;
}

QVariant CFoodLineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return DisplayTextAt(index.row());
    case Qt::UserRole:
        return QString::fromStdString(LineAt(index.row()));
    case FoodRole:
        return FoodAt(index.row());
    default:
        return {};
    }
}

}  // namespace corvane
