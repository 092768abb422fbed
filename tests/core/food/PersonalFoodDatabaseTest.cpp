/*
 * Checks the personal food file from single records up to the catalog that numbers them from 961.
 * A record is parsed from text; a database opens the file, counts its records and keeps an index
 * that later lookups reuse; the catalog adds food numbers and the deleted-food answers. The later
 * tests change, replace or remove the file between lookups and use ScanCount and CheckCount to see
 * how much work the lookups caused. Tests that write files share the TempFolder fixture, which
 * gives each of them a folder and a catalog of its own.
 */
#include "core/food/PersonalFoodDatabase.h"
#include "core/food/FoodCatalog.h"

#include "core/food/FoodString.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace corvane;

namespace {

CNutrients Values(std::array<int32_t, 7> v)
{
    CNutrients n;
    for (int i = 0; i < 7; ++i) {
        n[i] = v[static_cast<size_t>(i)];
    }
    return n;
}

std::string Describe(const CNutrients& n)
{
    std::string s;
    for (int i = 0; i < 7; ++i) {
        s += (i ? "," : "") + std::to_string(n[i]);
    }
    return s;
}

// Truncates and rewrites the file in place, so unlike a rename it stays the same file. Binary mode
// keeps CR and LF as given. The temporary stream closes at the end of the statement, so the next
// step can read the bytes.
void Write(const fs::path& p, std::string_view bytes) { std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes; }

// Gives each test a new folder. m_file is just a path at first: a test that needs the file has to
// write it, and some rely on its absence.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/corvane-userfood-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        m_file = m_dir / "userfood.txt";
    }
    void TearDown() override
    {
        m_catalog.ClosePersonalFoods();
        fs::remove_all(m_dir);
    }
    // Replaces the file as an editor saving through a rename does.
    void Replace(std::string_view bytes)
    {
        // Written in the same folder, and so on the same file system, which rename needs to put it
        // in place in one step.
        const fs::path next = m_dir / "userfood.txt.new";
        Write(next, bytes);
        fs::rename(next, m_file);
    }

    fs::path m_dir;
    fs::path m_file;
    FoodCatalog m_catalog;
};

struct ParseCase {
    const char* what;
    std::string record;
    std::string name;
    std::array<int32_t, 7> values;
};

TEST(PersonalFoodRecordTest, ParsesNameAndValues)
{
    // Rules behind the cases: the first character is dropped, the name runs to the next quote, and
    // pieces between commas fill the values in order. A piece counts as far as its digits go, so
    // 10x is 10 and x11 is 0; negatives become 0, values above 32767 become 32767 and a zero
    // weight becomes 100.
    const ParseCase cases[] = {
        {"complete record", "\"Rice cake\",9,35,1,7,0,0,0\n", "Rice cake", {9, 35, 1, 7, 0, 0, 0}},
        {"no values: one serving is 100 g", "\"Plain\"\n", "Plain", {100, 0, 0, 0, 0, 0, 0}},
        {"runs of commas are one separator", "\"A\",10,,20,,,30\n", "A", {10, 20, 30, 0, 0, 0, 0}},
        {"empty line", "\n", "", {100, 0, 0, 0, 0, 0, 0}},
        {"blanks, tabs and signs", "\"B\", 5,\t6,+7,-8,0009,10x,x11\n", "B", {5, 6, 7, 0, 9, 10, 0}},
        {"zero serving weight", "\"C\",0,50\n", "C", {100, 50, 0, 0, 0, 0, 0}},
        {"above 16 bits saturates",
         "\"D\",32767,32768,65537,99999999999999,1\n",
         "D",
         {32767, 32767, 32767, 32767, 1, 0, 0}},
        {"pieces after the seventh are ignored", "\"E\",1,2,3,4,5,6,7,8,9\n", "E", {1, 2, 3, 4, 5, 6, 7}},
        {"first character is skipped whatever it is", "XRice\",9\n", "Rice", {9, 0, 0, 0, 0, 0, 0}},
        {"no closing quote: the name keeps the line end", "\"Open,5,6\n", "Open,5,6\n", {100, 0, 0, 0, 0, 0, 0}},
        {"text before the first comma is a value", "\"F\" 12,13\n", "F", {12, 13, 0, 0, 0, 0, 0}},
        {"a NUL ends the record", std::string("\"G\",1\0,2,3", 10), "G", {1, 0, 0, 0, 0, 0, 0}},
        {"nothing at all", "", "", {100, 0, 0, 0, 0, 0, 0}},
    };
    for (const ParseCase& c : cases) {
        const PersonalFoodRecord r = ParsePersonalFoodRecord(c.record);
        EXPECT_EQ(r.name, c.name) << c.what;
        EXPECT_EQ(Describe(r.values), Describe(Values(c.values))) << c.what;
    }
}

struct FixtureRecord {
    std::string name;
    std::array<int32_t, 7> values;
};

TEST(PersonalFoodDatabaseTest, ReadsTheSameFoodsWhicheverSystemWroteTheFile)
{
    // The 158-character line is cut after 118 characters. The skipped first character and 117 x
    // make the first record; the remaining 40 are read as a record of their own, which again loses
    // its first character and has 32 x as its name.
    const std::vector<FixtureRecord> expected = {
        {"Rice cake", {9, 35, 1, 7, 0, 0, 0}},
        {"Apple pie home made", {155, 410, 4, 60, 18, 5, 0}},
        {"Just a name", {100, 0, 0, 0, 0, 0, 0}},
        {"", {100, 0, 0, 0, 0, 0, 0}},
        {"Skipped field", {80, 3, 12, 1, 2, 9, 0}},
        {"Too big", {32767, 32767, 0, 7, 12, 0, 32767}},
        {std::string(117, 'x'), {100, 0, 0, 0, 0, 0, 0}},  // a 158-character line is two records
        {std::string(32, 'x'), {1, 2, 3, 0, 0, 0, 0}},
        {"No closing quote,5,6\n", {100, 0, 0, 0, 0, 0, 0}},
        {"Last without line end", {50, 100, 1, 2, 3, 4, 5}},
    };
    for (const char* file : {"foods-lf.txt", "foods-crlf.txt"}) {
        PersonalFoodDatabase database;
        ASSERT_TRUE(database.Open(fs::path(CORVANE_TEST_DATA) / "userfood" / file)) << file;
        ASSERT_EQ(database.Count(), static_cast<int16_t>(expected.size())) << file;
        for (size_t i = 0; i < expected.size(); ++i) {
            const PersonalFoodRecord r = database.Record(static_cast<int>(i));
            EXPECT_EQ(r.name, expected[i].name) << file << " record " << i;
            EXPECT_EQ(Describe(r.values), Describe(Values(expected[i].values))) << file << " record " << i;
        }
        EXPECT_EQ(database.ScanCount(), 1u);  // lookups of an unchanged file use the index
    }
}

TEST_F(TempFolder, RecordsAreLinesOfAtMost118Characters)
{
    // A record holds up to 118 characters with its line end, and CR LF counts as one. 117
    // characters and a line end just fit; with 118 the line end is left over and forms a second
    // record, and 236 characters fill two records and leave the line end as a third.
    const std::string x117(117, 'x');
    const struct {
        const char* what;
        std::string bytes;
        int16_t count;
    } cases[] = {
        {"empty file", "", 0},
        {"empty lines are records", "\n\n\n", 3},
        {"117 characters and LF", x117 + "\n", 1},
        {"117 characters and CR LF", x117 + "\r\n", 1},
        {"118 characters: the line end is a record of its own", x117 + "x\n", 2},
        {"118 characters and CR LF", x117 + "x\r\n", 2},
        {"200 characters", std::string(200, 'y') + "\n", 2},
        {"236 characters", std::string(236, 'y') + "\n", 3},
        {"last line without line end", "a\nb", 2},
        {"a lone CR is a character", std::string(117, 'z') + "\r" + "q\n", 2},
        {"CR at the end of the file", "a\n\r", 2},
        {"CR LF in a long line", std::string(116, 'z') + "\r\n" + std::string(117, 'z') + "\r\n", 2},
    };
    for (const auto& c : cases) {
        Write(m_file, c.bytes);
        PersonalFoodDatabase database;
        ASSERT_TRUE(database.Open(m_file)) << c.what;
        EXPECT_TRUE(database.IsAvailable());
        EXPECT_EQ(database.Count(), c.count) << c.what;
    }
    // The 118 x fill the first record and lose the first one as the skipped character, so the name
    // has 117. The leftover CR LF is an empty record, which moves After to index 2.
    Write(m_file, x117 + "x\r\n" + "\"After\",5\r\n");
    PersonalFoodDatabase database;
    ASSERT_TRUE(database.Open(m_file));
    ASSERT_EQ(database.Count(), 3);
    EXPECT_EQ(database.Record(0).name, x117);
    EXPECT_EQ(database.Record(1).name, "");
    EXPECT_EQ(database.Record(2).name, "After");
}

// Why a file is not available, for the one message at start; a missing file needs none.
TEST_F(TempFolder, SaysWhyAFileThatIsThereCannotBeRead)
{
    PersonalFoodDatabase database;
    EXPECT_EQ(database.Open(m_file).kind, FileErrorKind::NotFound);
    // A missing file and a folder by that name both count as having no personal foods, so neither
    // gives a message.
    EXPECT_FALSE(UnreadablePersonalFoodsMessage(m_file, database.Open(m_file)));
    fs::create_directory(m_file);
    EXPECT_FALSE(UnreadablePersonalFoodsMessage(m_file, database.Open(m_file)));
    fs::remove(m_file);
    // Opening a FIFO for reading normally waits for a writer. None exists here, so Open has to
    // turn it down without waiting or the test would hang.
    ASSERT_EQ(::mkfifo(m_file.c_str(), 0600), 0);
    EXPECT_EQ(database.Open(m_file).kind, FileErrorKind::Refused);
    EXPECT_FALSE(database.IsAvailable());
    EXPECT_EQ(UnreadablePersonalFoodsMessage("/data/userfood.txt", database.Open(m_file)),
              "The personal food file /data/userfood.txt cannot be read (it is not a regular file). Personal foods "
              "are not available.");
    EXPECT_EQ(UnreadablePersonalFoodsMessage("userfood.txt", {FileErrorKind::AccessDenied, EACCES}),
              "The personal food file userfood.txt cannot be read (Permission denied). Personal foods are not "
              "available.");
    fs::remove(m_file);
    Write(m_file, "\"Rice cake\",9\n");
    EXPECT_TRUE(database.Open(m_file));
    EXPECT_FALSE(UnreadablePersonalFoodsMessage(m_file, database.Open(m_file)));
}

TEST_F(TempFolder, OnlyRecordsWithAFoodNumberCount)
{
    std::string bytes;
    for (int i = 0; i < kMaxPersonalFoods + 500; ++i) {
        bytes += "\"F" + std::to_string(i) + "\"," + std::to_string(i % 300 + 1) + "\n";
    }
    // Food numbers are int16_t, so 961 to 32767 leave room for 31807 foods, and the 500 extra
    // records are not counted.
    Write(m_file, bytes);
    m_catalog.OpenPersonalFoods(m_file);
    ASSERT_EQ(m_catalog.GetPersonalFoodCount(), kMaxPersonalFoods);
    EXPECT_EQ(m_catalog.GetPersonalFoodCount(), 31807);
    EXPECT_TRUE(m_catalog.IsPersonalFood(32767));
    // 32767 - 961 = 31806 is the record index, and 31806 % 300 + 1 gives its weight of 7.
    EXPECT_EQ(m_catalog.GetPersonalFoodName(32767), "32767;F31806");
    EXPECT_EQ(m_catalog.GetPersonalFoodValues(32767)[kWeight], 31806 % 300 + 1);
    EXPECT_FALSE(m_catalog.IsPersonalFood(-32768));
    EXPECT_FALSE(m_catalog.IsPersonalFood(-1));
}

TEST_F(TempFolder, FoodNumbersAndTheDeletedFoodFallbacks)
{
    // The empty line in the middle is a record too: it takes 962, so Third gets 963.
    Write(m_file, "\"Rice cake\",9,35,1,7,0,0,0\n\n\"Third\",20\n");
    m_catalog.OpenPersonalFoods(m_file);
    ASSERT_TRUE(m_catalog.HasPersonalDatabase());
    ASSERT_EQ(m_catalog.GetPersonalFoodCount(), 3);
    // Numbers of built-in foods, such as 0 and 960, are not personal, so these lookups treat them
    // like a deleted food, with its text and a weight of 1.
    const struct {
        int16_t food;
        bool personal;
        const char* name;
        int32_t weight;
    } cases[] = {
        {961, true, "961;Rice cake", 9},     {962, true, "962;", 100},
        {963, true, "963;Third", 20},        {964, false, kFoodDeletedText, 1},
        {960, false, kFoodDeletedText, 1},   {0, false, kFoodDeletedText, 1},
        {-1, false, kFoodDeletedText, 1},    {-32768, false, kFoodDeletedText, 1},
        {32767, false, kFoodDeletedText, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_catalog.IsPersonalFood(c.food), c.personal) << c.food;
        EXPECT_EQ(m_catalog.GetPersonalFoodName(c.food), c.name) << c.food;
        EXPECT_EQ(m_catalog.GetPersonalFoodValues(c.food)[kWeight], c.weight) << c.food;
    }
    EXPECT_EQ(Describe(m_catalog.GetPersonalFoodValues(961)), "9,35,1,7,0,0,0");
    EXPECT_EQ(Describe(GetFoodNutrients(m_catalog, 961, 18)), "18,70,2,14,0,0,0");
    EXPECT_EQ(GetFoodString(m_catalog, 963), "963;Third");
}

TEST_F(TempFolder, WithoutAFileThereAreNoPersonalFoods)
{
    m_catalog.OpenPersonalFoods(m_file);
    EXPECT_FALSE(m_catalog.HasPersonalDatabase());
    EXPECT_EQ(m_catalog.GetPersonalFoodCount(), 0);
    EXPECT_FALSE(m_catalog.IsPersonalFood(961));
    EXPECT_EQ(GetFoodString(m_catalog, 961), kFoodDeletedText);
    EXPECT_EQ(GetFoodNutrients(m_catalog, 961, 0)[kWeight], 1);

    fs::create_directory(m_file);  // a folder by that name is no file either
    m_catalog.OpenPersonalFoods(m_file);
    EXPECT_FALSE(m_catalog.HasPersonalDatabase());
}

TEST_F(TempFolder, LookupsFollowTheFileAsItChanges)
{
    Write(m_file, "\"One\",10\n\"Two\",20\n\"Three\",30\n");
    PersonalFoodDatabase database;
    ASSERT_TRUE(database.Open(m_file));
    ASSERT_EQ(database.Count(), 3);

    // Edited in place, same layout: read afresh without a rescan.
    {
        std::fstream f(m_file, std::ios::in | std::ios::out | std::ios::binary);
        // The first line takes 9 bytes and the opening quote of the second is byte 9, so byte 10
        // is the T of Two.
        f.seekp(10);
        f << "Owt";
    }
    EXPECT_EQ(database.Record(1).name, "Owt");

    // Saved through a rename with other line lengths and an extra food: the extra one is not seen.
    Replace("\"A much longer first name\",11\n\"2\",22\n\"Third\",33\n\"Fourth\",44\n");
    EXPECT_EQ(database.Record(0).name, "A much longer first name");
    EXPECT_EQ(database.Record(1).values[kWeight], 22);
    EXPECT_EQ(database.Record(2).values[kWeight], 33);
    // The count still has the value found by Open, and the fourth line reads as an empty record
    // although the file now holds it.
    EXPECT_EQ(database.Count(), 3);
    EXPECT_EQ(database.Record(3).name, "");
    const uint64_t scans = database.ScanCount();
    for (int i = 0; i < 100; ++i) {
        database.Record(i % 3);
    }
    EXPECT_EQ(database.ScanCount(), scans);

    // Shortened: the records that are gone read as empty records.
    Replace("\"Only\",5\n");
    EXPECT_EQ(database.Record(0).name, "Only");
    EXPECT_EQ(Describe(database.Record(1).values), "100,0,0,0,0,0,0");
    EXPECT_EQ(database.Record(2).name, "");

    // Removed, then back.
    fs::remove(m_file);
    // The database stays available although its file is gone. It looks at the path again on a
    // later lookup, so the file's return is seen without a new Open.
    EXPECT_EQ(Describe(database.Record(0).values), "100,0,0,0,0,0,0");
    EXPECT_TRUE(database.IsAvailable());
    Write(m_file, "\"Back\",7\n\"Again\",8\n");
    EXPECT_EQ(database.Record(1).name, "Again");
    EXPECT_EQ(database.Record(1).values[kWeight], 8);
}

// Listing thousands of foods looks at the file once, and reads the same records as single lookups
// do, through the few looked up one by one and the rest read with the whole file.
TEST_F(TempFolder, AnOperationLooksAtTheFileOnceAndSeesOneStateOfIt)
{
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        bytes += "\"Food " + std::to_string(i) + "\"," + std::to_string(i + 1) + (i % 2 ? "\r\n" : "\n");
    }
    bytes += "\"Last\",9";  // no line end
    Write(m_file, bytes);
    PersonalFoodDatabase database;
    ASSERT_TRUE(database.Open(m_file));
    ASSERT_EQ(database.Count(), 301);
    std::vector<std::string> single;
    for (int i = 0; i < 301; ++i)
        single.push_back(database.Record(i).name + "/" + Describe(database.Record(i).values));
    // Each of the 301 records was looked up twice, and outside an operation each lookup checks the
    // file.
    EXPECT_GE(database.CheckCount(), 602u);

    const uint64_t checks = database.CheckCount();
    {
        // The first object opens the operation and the nested one joins it, so both together cost
        // a single check. Lookups inside answer from the state seen at the start.
        const PersonalFoodOperation operation(database);
        const PersonalFoodOperation nested(database);
        for (int i = 0; i < 301; ++i) {
            EXPECT_EQ(database.Record(i).name + "/" + Describe(database.Record(i).values),
                      single[static_cast<size_t>(i)])
                << i;
        }
        EXPECT_EQ(database.Record(301).name, "");
        // A change during the operation shows after it.
        Replace("\"Changed\",1\n");
        EXPECT_EQ(database.Record(0).name, "Food 0");
    }
    EXPECT_EQ(database.CheckCount(), checks + 1);
    EXPECT_EQ(database.Record(0).name, "Changed");
    EXPECT_EQ(database.Record(1).name, "");

    // A file gone at the start of an operation gives empty records throughout it.
    fs::remove(m_file);
    // The file is missing when this begins, so writing it back afterwards changes nothing for this
    // operation.
    const PersonalFoodOperation operation(database);
    Write(m_file, "\"Back\",7\n");
    EXPECT_EQ(Describe(database.Record(0).values), "100,0,0,0,0,0,0");
}

TEST_F(TempFolder, SameSizeRewriteWithOtherLineLengthsIsNoticed)
{
    Write(m_file, "\"AB\",1\n\"C\",22\n");
    PersonalFoodDatabase database;
    ASSERT_TRUE(database.Open(m_file));
    // Both versions have 14 bytes, but the second record moves from byte 7 to byte 6. With the old
    // index it would begin at the B and lose it as the skipped character.
    Write(m_file, "\"A\",1\n\"BC\",22\n");  // same size, same file, lines of other lengths
    // Coarse file system clocks may give both writes the same time; step it as time would.
    fs::last_write_time(m_file, fs::last_write_time(m_file) + std::chrono::seconds(1));
    EXPECT_EQ(database.Record(0).name, "A");
    EXPECT_EQ(database.Record(1).name, "BC");
}

}  // namespace
