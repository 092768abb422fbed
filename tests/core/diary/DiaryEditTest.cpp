/*
 * Checks that a change to a diary is a value that can be applied, refused or reversed. Apply makes
 * the change and tells the observers, and Inverse builds the edit that undoes it. Edit hands the
 * change to a recorder if one is set and otherwise carries it out itself. An edit names the old
 * entries or amount along with the position, which lets Apply refuse one that does not match the
 * meal.
 */
#include "core/diary/CVelDoc.h"
#include "core/diary/DiaryEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

// Plays both roles so that a test can tell edits that were made from edits that were only handed
// over. Record keeps a copy without applying it, so a recorded edit leaves the document as it was.
struct Recorded : CDiaryObserver, CDiaryEditRecorder {
    std::vector<DiaryEdit> edited;
    std::vector<DiaryEdit> recorded;
    int replaced = 0;
    void OnDiaryEdited(const DiaryEdit& edit) override { edited.push_back(edit); }
    void OnDiaryReplaced() override { ++replaced; }
    void Record(const DiaryEdit& edit) override { recorded.push_back(edit); }
};

std::vector<CFood> Entries(const CMeal& meal) { return {meal.begin(), meal.end()}; }

// The two selections are fixed at different values, 1 and -1, so that a swap by Inverse can be
// seen.
DiaryEdit MakeEdit(DiaryEdit::Kind kind, int meal, int position, std::vector<CFood> entries = {},
                   uint16_t oldAmount = 0, uint16_t newAmount = 0)
{
    DiaryEdit edit;
    edit.kind = kind;
    edit.meal = meal;
    edit.position = position;
    edit.entries = std::move(entries);
    edit.oldAmount = oldAmount;
    edit.newAmount = newAmount;
    edit.selectedBefore = 1;
    edit.selectedAfter = -1;
    return edit;
}

// Lunch holds 10/100 g, 20/200 g, 30/300 g before every case.
struct ApplyCase {
    const char* name;
    DiaryEdit edit;
    std::vector<CFood> lunchAfter;
};

TEST(DiaryEditTest, EachKindChangesTheMealAndItsInverseRestoresItExactly)
{
    using K = DiaryEdit::Kind;
    // A removal carries the entries it takes out, since its inverse has to insert them again. A
    // new amount carries both values: the last case goes from 300 to 7, and its inverse from 7
    // back to 300.
    const std::vector<ApplyCase> cases = {
        {"insert in the middle",
         MakeEdit(K::Insert, 2, 1, {{5, 28}, {6, 0}}),
         {{10, 100}, {5, 28}, {6, 0}, {20, 200}, {30, 300}}},
        {"insert at the end", MakeEdit(K::Insert, 2, 3, {{5, 28}}), {{10, 100}, {20, 200}, {30, 300}, {5, 28}}},
        {"remove one", MakeEdit(K::Remove, 2, 1, {{20, 200}}), {{10, 100}, {30, 300}}},
        {"remove the whole meal", MakeEdit(K::Remove, 2, 0, {{10, 100}, {20, 200}, {30, 300}}), {}},
        {"new amount", MakeEdit(K::SetAmount, 2, 2, {}, 300, 7), {{10, 100}, {20, 200}, {30, 7}}},
    };
    for (const ApplyCase& c : cases) {
        CVelDoc doc;
        for (const CFood& entry : std::vector<CFood>{{10, 100}, {20, 200}, {30, 300}})
            doc.meal(2).Add(entry.food(), entry.amount());
        Recorded observer;
        doc.AddObserver(&observer);
        // Copies only the day part of the document, so the later comparison covers its meals and
        // not its modified flag.
        const CDay before = doc;

        ASSERT_TRUE(doc.Apply(c.edit)) << c.name;
        EXPECT_EQ(Entries(doc.meal(2)), c.lunchAfter) << c.name;
        EXPECT_TRUE(doc.IsModified()) << c.name;
        ASSERT_EQ(observer.edited.size(), 1u) << c.name;
        EXPECT_EQ(observer.edited[0], c.edit) << c.name;

        const DiaryEdit inverse = Inverse(c.edit);
        EXPECT_EQ(inverse.selectedBefore, c.edit.selectedAfter) << c.name;
        EXPECT_EQ(inverse.selectedAfter, c.edit.selectedBefore) << c.name;
        ASSERT_TRUE(doc.Apply(inverse)) << c.name;
        EXPECT_TRUE(doc == before) << c.name;
        // Inverting twice has to give back the first edit in full, or a redo would differ from the
        // original change.
        EXPECT_EQ(Inverse(inverse), c.edit) << c.name;
        doc.RemoveObserver(&observer);
    }
}

TEST(DiaryEditTest, AnEditThatDoesNotFitTheMealChangesNothing)
{
    using K = DiaryEdit::Kind;
    CVelDoc doc;
    doc.meal(0).Add(10, 100);
    doc.meal(0).Add(20, 200);
    Recorded observer;
    doc.AddObserver(&observer);
    const CDay before = doc;
    // The meal has two entries, so insert positions run from 0 to 2. Entry 0 is food 10 with
    // amount 100, which is why a removal naming food 20 or an old amount of 99 is refused there.
    for (const DiaryEdit& edit : {
             MakeEdit(K::Insert, 0, 3, {{5, 1}}),             // past the end
             MakeEdit(K::Insert, 6, 0, {{5, 1}}),             // no such meal
             MakeEdit(K::Remove, 0, 1, {{20, 200}, {5, 1}}),  // more than there is
             MakeEdit(K::Remove, 0, 0, {{20, 200}}),          // another entry
             MakeEdit(K::SetAmount, 0, 0, {}, 99, 5),         // another amount
             MakeEdit(K::SetAmount, 0, -1, {}, 100, 5),
         }) {
        EXPECT_FALSE(doc.Apply(edit));
    }
    EXPECT_TRUE(doc == before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(observer.edited.empty());
}

TEST(DiaryEditTest, EditsGoToTheRecorderWhenThereIsOne)
{
    CVelDoc doc;
    Recorded history;
    doc.AddObserver(&history);
    const DiaryEdit edit = MakeEdit(DiaryEdit::Kind::Insert, 1, 0, {{5, 28}});

    doc.SetEditRecorder(&history);
    doc.Edit(edit);
    EXPECT_EQ(history.recorded.size(), 1u);
    EXPECT_EQ(doc.GetEntryCount(), 0) << "the recorder makes the change, not Edit";

    // Without a recorder Edit applies the change itself. The single notification counted below
    // also shows that the recorded edit sent none.
    doc.SetEditRecorder(nullptr);
    doc.Edit(edit);
    EXPECT_EQ(doc.GetEntryCount(), 1);
    EXPECT_EQ(history.edited.size(), 1u);
}

}  // namespace
}  // namespace corvane
