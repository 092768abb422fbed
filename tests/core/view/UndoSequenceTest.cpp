#include "core/diary/DiaryFile.h"
#include "core/food/FoodCatalog.h"
#include "core/food/FoodTable.h"
#include "core/view/AmountEntry.h"
#include "core/view/CVelViewState.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace corvane {
namespace {

// An undo history as the window keeps one: edits recorded in order, undone from the end.
class History : public CDiaryEditRecorder {
public:
    explicit History(CVelDoc& doc) : m_doc(doc) { m_doc.SetEditRecorder(this); }
    ~History() { m_doc.SetEditRecorder(nullptr); }

    void Record(const DiaryEdit& edit) override
    {
        ++m_records;
        m_edits.resize(m_index);
        m_edits.push_back(edit);
        ++m_index;
        ASSERT_TRUE(m_doc.Apply(edit));
    }
    bool Undo()
    {
        if (m_index == 0)
            return false;
        EXPECT_TRUE(m_doc.Apply(Inverse(m_edits[--m_index])));
        return true;
    }
    bool Redo()
    {
        if (m_index == m_edits.size())
            return false;
        EXPECT_TRUE(m_doc.Apply(m_edits[m_index++]));
        return true;
    }
    size_t index() const { return m_index; }
    size_t size() const { return m_edits.size(); }
    int records() const { return m_records; }

private:
    CVelDoc& m_doc;
    std::vector<DiaryEdit> m_edits;
    size_t m_index = 0;
    int m_records = 0;
};

std::string Bytes(const CDay& day)
{
    std::string bytes;
    EXPECT_TRUE(WriteDiary(day, bytes));
    return bytes;
}

// Random edits, undos and redos in any order: the running totals always equal a fresh total of
// the day, and the day (as saved) is byte for byte the day that was reached at that point of
// the history by edits alone.
TEST(UndoSequenceTest, LongRandomSequencesKeepTotalsAndSavedBytesExact)
{
    FoodCatalog catalog;
    const std::vector<QuickInputItem> quick = GetQuickInputItems(QuickInputMenu::Ounces);
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        const auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
        CVelDoc doc;
        doc.meal(1).Add(98, 50);
        CVelViewState view(doc, catalog);
        History history(doc);
        CMeal clipboard;
        // reached[i]: the day's bytes after the first i edits of the history, made without undo.
        std::vector<std::string> reached = {Bytes(doc)};
        int undos = 0;
        for (int step = 0; step < 3000; ++step) {
            const int recordsBefore = history.records();
            switch (pick(12)) {
            case 0:
                view.ShowMeal(pick(kMealCount));
                break;
            case 1:
                view.SelectEntry(pick(view.CurrentMeal().GetCount() + 1) - 1);
                break;
            case 2:
            case 3:
                view.EatFood(static_cast<int16_t>(pick(kBuiltInFoodCount)));
                break;
            case 4:
                view.ApplyAmount(std::to_string(pick(10001)) + "g");
                break;
            case 5:
                view.QuickInput(quick[static_cast<size_t>(pick(static_cast<int>(quick.size())))].command);
                break;
            case 6:
                view.DeleteEntry();
                break;
            case 7:
                view.CopyMeal(clipboard);
                break;
            case 8:
                (pick(2) ? view.CutMeal(clipboard) : view.ClearMeal());
                break;
            case 9:
                // Pasting a meal into itself doubles it: keep the day to a size that runs fast.
                if (doc.GetEntryCount() + clipboard.GetCount() < 400)
                    view.PasteMeal(clipboard);
                break;
            case 10:
                undos += history.Undo() ? 1 : 0;
                break;
            default:
                history.Redo();
                break;
            }
            if (history.records() != recordsBefore) {
                // A new edit ends what could be redone.
                reached.resize(history.index());
                reached.push_back(Bytes(doc));
            }
            ASSERT_LT(history.index(), reached.size());
            ASSERT_EQ(Bytes(doc), reached[history.index()]) << "seed " << seed << " step " << step;
            for (int m = 0; m < kMealCount; ++m)
                ASSERT_EQ(view.mealTotals(m), GetMealTotals(catalog, doc.meal(m)))
                    << "seed " << seed << " step " << step;
            ASSERT_EQ(view.dayTotals(), GetDayTotals(catalog, doc)) << "seed " << seed << " step " << step;
        }
        EXPECT_GT(undos, 100);
        // Everything undone: the day as it was at the start.
        while (history.Undo()) {}
        EXPECT_EQ(Bytes(doc), reached[0]);
        EXPECT_EQ(view.dayTotals(), GetDayTotals(catalog, doc));
    }
}

}  // namespace
}  // namespace corvane
