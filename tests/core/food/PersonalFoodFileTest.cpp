#include "core/food/PersonalFoodFile.h"
#include "support/NutrientValues.h"

#include "core/food/PersonalFoodDatabase.h"
#include "core/food/PersonalFoodIndex.h"
#include "core/food/UserFoodFile.h"

#include <gtest/gtest.h>

#include <random>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace corvane {
namespace {

CNutrients Values(std::array<int32_t, 7> values) { return test::NutrientValues(values); }

PersonalFoodRecord Food(std::string name, std::array<int32_t, 7> values) { return {std::move(name), Values(values)}; }

// A hand-written file with what the reader allows: CR LF line ends, a line of 200 characters
// (two records), an empty line, and a last line without its line end.
std::string HandWritten()
{
    return "\"Rice cake\",9,35,1,7,0,0,0\r\n" + std::string(200, 'x') + "\r\n" +
           "\r\n"
           "\"Green tea\",240,2,0,0,0,0,0\r\n"
           "\"Granny lasagne\",350,600,30,50,30,14,90";
}

class PersonalFoodFileTest : public ::testing::Test {
protected:
    fs::path Path() const { return m_file.path(); }
    void Write(const std::string& bytes) const { m_file.Write(bytes); }
    std::string Read() const { return m_file.Read(); }

    // Every food as the program's reader sees the file now.
    std::vector<PersonalFoodRecord> ReadBack() const
    {
        PersonalFoodDatabase database;
        EXPECT_TRUE(database.Open(Path()));
        std::vector<PersonalFoodRecord> foods;
        for (int i = 0; i < database.Count(); ++i)
            foods.push_back(database.Record(i));
        return foods;
    }

    FoodCatalog m_catalog;
    test::UserFoodFile m_file{m_catalog, ""};
};

void ExpectSame(const PersonalFoodRecord& a, const PersonalFoodRecord& b, int index)
{
    EXPECT_EQ(a.name, b.name) << index;
    EXPECT_EQ(a.values, b.values) << index;
}

TEST_F(PersonalFoodFileTest, NewEditAndDeleteKeepEveryOtherFoodItsNumberAndItsBytes)
{
    Write(HandWritten());
    const std::vector<PersonalFoodRecord> before = ReadBack();
    ASSERT_EQ(before.size(), 6u);  // the long line is two foods, the empty line one
    PersonalFoodFile file;
    ASSERT_TRUE(file.Load(Path()));
    EXPECT_EQ(file.Count(), 6);

    // New goes at the end; the last line, which had no line end, gets one in the file's style.
    ASSERT_EQ(file.Append(Food("Café au lait", {250, 90, 5, 8, 4, 3, 15})), "");
    ASSERT_TRUE(file.Save());
    std::vector<PersonalFoodRecord> after = ReadBack();
    ASSERT_EQ(after.size(), 7u);
    for (int i = 0; i < 6; ++i)
        ExpectSame(after[static_cast<size_t>(i)], before[static_cast<size_t>(i)], i);
    ExpectSame(after[6], Food("Café au lait", {250, 90, 5, 8, 4, 3, 15}), 6);
    EXPECT_EQ(Read(), HandWritten() + "\r\n\"Café au lait\",250,90,5,8,4,3,15\r\n");

    // Edit rewrites the record where it stands: the bytes before and after it are untouched.
    const std::string beforeEdit = Read();
    ASSERT_EQ(file.Replace(0, Food("Rice cakes, salted", {10, 38, 1, 8, 0, 0, 0})), "");
    ASSERT_TRUE(file.Save());
    after = ReadBack();
    ASSERT_EQ(after.size(), 7u);
    ExpectSame(after[0], Food("Rice cakes, salted", {10, 38, 1, 8, 0, 0, 0}), 0);
    for (int i = 1; i < 6; ++i)
        ExpectSame(after[static_cast<size_t>(i)], before[static_cast<size_t>(i)], i);
    EXPECT_EQ(Read().substr(Read().find("\r\n")), beforeEdit.substr(beforeEdit.find("\r\n")));

    // Editing the first piece of the long line keeps its rest the next food.
    ASSERT_EQ(file.Replace(1, Food("Soup", {300, 120, 4, 20, 2, 1, 5})), "");
    ASSERT_TRUE(file.Save());
    after = ReadBack();
    ASSERT_EQ(after.size(), 7u);
    ExpectSame(after[1], Food("Soup", {300, 120, 4, 20, 2, 1, 5}), 1);
    ExpectSame(after[2], before[2], 2);
    ExpectSame(after[4], before[4], 4);

    // Delete leaves a "(deleted)" food of 100 g and nothing else at that number.
    ASSERT_EQ(file.Delete(4), "");
    ASSERT_TRUE(file.Save());
    after = ReadBack();
    ASSERT_EQ(after.size(), 7u);
    ExpectSame(after[4], Food("(deleted)", {100, 0, 0, 0, 0, 0, 0}), 4);
    ExpectSame(after[3], before[3], 3);
    ExpectSame(after[5], before[5], 5);  // Granny lasagne keeps 966
    EXPECT_NE(Read().find("\r\n\"(deleted)\",100\r\n"), std::string::npos);
    const std::string bytes = Read();
    size_t lineFeeds = 0;
    size_t crlf = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        lineFeeds += bytes[i] == '\n';
        crlf += bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r';
    }
    EXPECT_EQ(lineFeeds, crlf);  // CR LF throughout, as the file was
}

// Hand-written files of every shape the reader allows (lone CRs, CR LF and LF mixed, lines cut at
// 118 characters, empty lines, no last line end): no change ever moves another record.
TEST_F(PersonalFoodFileTest, NoChangeMovesAnotherRecordWhateverTheFileLooksLike)
{
    std::mt19937 random(1729);
    const std::string pieces[] = {
        "\"A\",1,2",           "\r\n", "\n", "\r",    std::string(117, 'x'), std::string(118, 'y'),
        std::string(119, 'z'), ",,",   "\"", "\r\r\n"};
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        const int count = static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i)
            bytes += pieces[random() % std::size(pieces)];
        Write(bytes);
        PersonalFoodFile file;
        ASSERT_TRUE(file.Load(Path()));
        const std::vector<size_t> before = PersonalFoodRecordBounds(bytes);
        const int records = static_cast<int>(before.size()) - 1;
        const auto recordText = [](const std::string& text, const std::vector<size_t>& bounds, size_t i) {
            return text.substr(bounds[i], bounds[i + 1] - bounds[i]);
        };
        const int target = records == 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(records));
        const int operation = records == 0 ? 0 : static_cast<int>(random() % 3);
        std::string problem;
        if (operation == 0)
            problem = file.Append(Food("New", {1, 2, 3, 4, 5, 6, 7}));
        if (operation == 1)
            problem = file.Replace(target, Food("Changed", {7, 6, 5, 4, 3, 2, 1}));
        if (operation == 2)
            problem = file.Delete(target);
        ASSERT_EQ(problem, "") << round;
        const std::vector<size_t> after = PersonalFoodRecordBounds(file.Bytes());
        ASSERT_EQ(static_cast<int>(after.size()) - 1, records + (operation == 0)) << round;
        for (int i = 0; i < records; ++i) {
            if (operation != 0 && i == target)
                continue;
            const std::string old = recordText(bytes, before, static_cast<size_t>(i));
            const std::string now = recordText(file.Bytes(), after, static_cast<size_t>(i));
            // The last record may have gained a line end for the new one to start after it.
            if (operation == 0 && i == records - 1 && now != old) {
                EXPECT_TRUE(now == old + "\n" || now == old + "\r\n") << round;
                continue;
            }
            EXPECT_EQ(now, old) << round << " record " << i;
        }
        const int changed = operation == 0 ? records : target;
        EXPECT_EQ(file.Record(changed).name, operation == 2   ? "(deleted)"
                                             : operation == 1 ? "Changed"
                                                              : "New")
            << round;
    }
}

TEST_F(PersonalFoodFileTest, LineEndsFollowTheFileAndANewFileIsMade)
{
    struct Case {
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"", "\"Tea\",240,2,0,0,0,0,0\n"},  // no file yet
        {"\"A\",1\n", "\"A\",1\n\"Tea\",240,2,0,0,0,0,0\n"},
        {"\"A\",1\r\n\"B\",2", "\"A\",1\r\n\"B\",2\r\n\"Tea\",240,2,0,0,0,0,0\r\n"},
        // A last record cut at 118 characters ends there: a line end would make an empty food.
        {std::string(118, 'y'), std::string(118, 'y') + "\"Tea\",240,2,0,0,0,0,0\n"},
    };
    for (const Case& c : cases) {
        fs::remove(Path());
        if (!c.before.empty())
            Write(c.before);
        const int count = static_cast<int>(PersonalFoodRecordBounds(c.before).size()) - 1;
        PersonalFoodFile file;
        ASSERT_TRUE(file.Load(Path()));
        ASSERT_EQ(file.Append(Food("Tea", {240, 2, 0, 0, 0, 0, 0})), "");
        ASSERT_TRUE(file.Save());
        EXPECT_EQ(Read(), c.after);
        const auto foods = ReadBack();
        ASSERT_EQ(foods.size(), static_cast<size_t>(count + 1));
        EXPECT_EQ(foods.back().name, "Tea");
    }
}

TEST_F(PersonalFoodFileTest, TypedFoodsAreCheckedAgainstWhatARecordHolds)
{
    struct Case {
        std::string name;
        std::array<std::string, 7> values;
        std::string error;  // empty: accepted
        int field = -1;
        bool note = false;
    };
    const std::string fits(117 - std::string("\"\",32767,32767,32767,32767,32767,32767,32767").size(), 'n');
    const Case cases[] = {
        {"Rice cake", {"9", "35", "1", "7", "0", "0", "0"}, ""},  // 0 is a real value
        {"  Rice cake ", {" 9", "35 ", "", "", "", "", ""}, ""},  // blanks around and empty fields
        {"Rice cake", {"0", "35", "1", "7", "0", "0", "0"}, "", -1, true},
        {"Rice \"cake\"", {"9", "35", "1", "7", "0", "0", "0"}, "A name cannot hold a double quote"},
        {"Rice\ncake", {"9"}, "A name must be one line"},
        {"   ", {"9"}, "Please type a name"},
        {"Rice cake", {"9", "32768"}, "Energy must be a whole number from 0 to 32767.", 1},
        {"Rice cake", {"-1"}, "Serving weight must be a whole number", 0},
        {"Rice cake", {"9", "1.5"}, "Energy must be", 1},
        {"Rice cake", {"9", "35", "x"}, "Protein must be", 2},
        {"Rice cake", {"9", "35", "1", "7", "0", "0", "100000"}, "Cholesterol must be", 6},
        {fits, {"32767", "32767", "32767", "32767", "32767", "32767", "32767"}, ""},
        {fits + "n",
         {"32767", "32767", "32767", "32767", "32767", "32767", "32767"},
         "The name is 1 characters too long"},
    };
    for (const Case& c : cases) {
        PersonalFoodInput input{c.name, c.values};
        const PersonalFoodCheck check = CheckPersonalFood(input);
        if (c.error.empty()) {
            EXPECT_TRUE(check.record.has_value()) << c.name << ": " << check.error;
            EXPECT_EQ(check.note.empty(), !c.note) << c.name;
        } else {
            EXPECT_FALSE(check.record.has_value()) << c.name;
            EXPECT_EQ(check.error.rfind(c.error, 0), 0u) << c.name << ": " << check.error;
            EXPECT_EQ(check.errorField, c.field) << c.name;
        }
    }
    const PersonalFoodCheck zero = CheckPersonalFood("Rice cake", Values({0, 35, 1, 7, 0, 0, 0}));
    ASSERT_TRUE(zero.record.has_value());
    EXPECT_EQ(zero.record->values[kWeight], 100);  // stored as the 100 g it reads as
    EXPECT_EQ(CheckPersonalFood("  Rice cake ", Values({9})).record->name, "Rice cake");
}

TEST_F(PersonalFoodFileTest, ChangesThatWouldRenumberAreRefused)
{
    Write("\"A\",1\n\"B\",2\n");
    PersonalFoodFile file;
    ASSERT_TRUE(file.Load(Path()));
    const std::string tooLong(120, 'n');
    EXPECT_NE(file.Replace(0, Food(tooLong, {1})), "");
    EXPECT_NE(file.Append(Food(tooLong, {1})), "");
    EXPECT_EQ(file.Replace(2, Food("C", {1})), "There is no personal food number 963.");
    EXPECT_NE(file.Delete(-1), "");
    EXPECT_EQ(file.Bytes(), "\"A\",1\n\"B\",2\n");

    // A full file takes no new food: one more would have no number.
    std::string full;
    for (int i = 0; i < kMaxPersonalFoods; ++i)
        full += "\"F\",1\n";
    Write(full);
    ASSERT_TRUE(file.Load(Path()));
    EXPECT_EQ(file.Count(), kMaxPersonalFoods);
    EXPECT_NE(file.Append(Food("G", {1})), "");
    EXPECT_EQ(file.Replace(kMaxPersonalFoods - 1, Food("G", {1})), "");
}

TEST_F(PersonalFoodFileTest, AChangeOnDiskIsSeenBeforeWriting)
{
    PersonalFoodFile file;
    ASSERT_TRUE(file.Load(Path()));  // no file yet
    EXPECT_FALSE(file.ChangedOnDisk());
    Write("\"A\",1\n");
    EXPECT_TRUE(file.ChangedOnDisk());  // made by someone else meanwhile
    ASSERT_TRUE(file.Load(Path()));
    EXPECT_FALSE(file.ChangedOnDisk());
    ASSERT_EQ(file.Append(Food("B", {2})), "");
    EXPECT_FALSE(file.ChangedOnDisk());  // our own change is not on disk yet, nor is theirs
    ASSERT_TRUE(file.Save());
    EXPECT_FALSE(file.ChangedOnDisk());
    Write("\"Inserted\",1\n\"A\",1\n\"B\",2,0,0,0,0,0,0\n");
    EXPECT_TRUE(file.ChangedOnDisk());
    fs::remove(Path());
    EXPECT_TRUE(file.ChangedOnDisk());
}

TEST_F(PersonalFoodFileTest, RenumberingIsToldOnceAndTheProgramsOwnChangesAreNot)
{
    EXPECT_EQ(Compose(CheckPersonalFoodNumbers(Path())), "");  // no file, no index: nothing
    EXPECT_FALSE(fs::exists(PersonalFoodIndexPath(Path())));
    Write("\"Granny lasagne\",350,600\n\"Soup\",300,120\n");
    EXPECT_EQ(Compose(CheckPersonalFoodNumbers(Path())), "");  // first sight: remembered
    EXPECT_EQ(Compose(CheckPersonalFoodNumbers(Path())), "");

    // The program's own edit is remembered as it writes.
    PersonalFoodFile file;
    ASSERT_TRUE(file.Load(Path()));
    ASSERT_EQ(file.Replace(1, Food("Tomato soup", {300, 120})), "");
    ASSERT_TRUE(file.Save());
    ASSERT_TRUE(StorePersonalFoodIndex(Path(), file.Names()));
    EXPECT_EQ(Compose(CheckPersonalFoodNumbers(Path())), "");

    // A line put in at the top by hand moves both foods; a food added at the end moves nothing.
    Write("\"Green tea\",240,2\n\"Granny lasagne\",350,600\n\"Tomato soup\",300,120\n");
    EXPECT_EQ(Compose(CheckPersonalFoodNumbers(Path())),
              "Personal foods 961 and 962 have another name or no longer exist since the last start: the "
              "personal food file was changed outside the program. Diaries saved before may show other "
              "foods at these numbers.");
    EXPECT_EQ(Compose(CheckPersonalFoodNumbers(Path())), "");  // said once
    fs::remove(Path());
    EXPECT_EQ(Compose(CheckPersonalFoodNumbers(Path())).rfind("Personal foods 961, 962 and 963 have", 0), 0u);

    std::vector<int> many;
    for (int n = 961; n < 975; ++n)
        many.push_back(n);
    EXPECT_EQ(RenumberingNotice(many).rfind("Personal foods 961, 962, 963, 964, 965, 966, 967, 968, 969, 970 "
                                            "and 4 more have",
                                            0),
              0u);
    EXPECT_EQ(RenumberingNotice({961}).rfind("Personal food 961 has another name", 0), 0u);
    // An index that is not ours, or damaged, is taken as none.
    EXPECT_FALSE(ParsePersonalFoodIndex("961 abc\n"));
    EXPECT_FALSE(ParsePersonalFoodIndex("corvane personal food index 1\n962 00000000000000ab\n"));
    const auto round = ParsePersonalFoodIndex(FormatPersonalFoodIndex({"A", "B"}));
    ASSERT_TRUE(round);
    EXPECT_EQ(*round, (std::vector<uint64_t>{HashPersonalFoodName("A"), HashPersonalFoodName("B")}));
}

TEST(RecipeTest, AMealBecomesOneFoodPerPortion)
{
    struct Case {
        std::array<int32_t, 7> totals;
        int portions;
        std::array<int32_t, 7> values;
        bool saturated;
    };
    const Case cases[] = {
        {{1200, 2400, 120, 200, 110, 50, 360}, 1, {1200, 2400, 120, 200, 110, 50, 360}, false},
        {{1200, 2400, 120, 200, 110, 50, 360}, 4, {300, 600, 30, 50, 28, 13, 90}, false},  // rounded
        {{1000, 50001, 10, 10, 10, 10, 10}, 1, {1000, 32767, 10, 10, 10, 10, 10}, true},
        {{1000, 50001, 10, 10, 10, 10, 10}, 2, {500, 25001, 5, 5, 5, 5, 5}, false},
        {{3, 10, 0, 0, 0, 0, 0}, 8, {1, 1, 0, 0, 0, 0, 0}, false},  // never a weight of 0
    };
    for (const Case& c : cases) {
        const RecipeValues recipe = MakeRecipeValues(Values(c.totals), c.portions);
        EXPECT_EQ(recipe.values, Values(c.values)) << c.portions;
        EXPECT_EQ(recipe.saturated, c.saturated) << c.portions;
    }
}

}  // namespace
}  // namespace corvane
