/*
 * Exercises the weight tracker's model without its dialog: users, typed weights, quick add, chart
 * output, printing and the saved file. The tests act as a dialog would, setting the text of a box
 * and then calling the command, and look at the notice that comes back, which converts to false
 * when there is nothing to tell the user. RecordingChart passes the model's writes on to a real
 * CChartModel, so both their order and the state they leave can be compared. Open comes first,
 * changes then stay in memory, and Save writes them to "wt.dat" in the current folder unless a
 * path is given.
 */
#include "core/io/AtomicFile.h"
#include "core/charts/CChartModel.h"
#include "core/trackers/CWeightTrackerModel.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace corvane {
namespace {

using Model = CWeightTrackerModel;
using Field = CWeightTrackerModel::Field;
using Kind = CWeightTrackerModel::ParsedKind;

// The chart a dialog would hold, recording every property set and the title it printed with.
class RecordingChart : public CWeightTrackerModel::Chart {
public:
    void SetNumber(std::string_view name, long value) override
    {
        // Logged before the chart model sees it, so the log keeps the order in which the tracker
        // wrote its properties.
        log.push_back(std::string(name) + "=" + std::to_string(value));
        // The title has to be copied at the moment of the print request, because the tracker
        // clears it again straight afterwards.
        if (model.SetNumber(name, value) == ChartRequest::Print) {
            printedTitles.push_back(model.Title());
        }
    }
    void SetReal(std::string_view name, double value) override
    {
        // The cast drops the decimals in the log alone, so 150.0 is logged as "150"; the chart
        // model still gets the full value.
        log.push_back(std::string(name) + "=" + std::to_string(static_cast<long>(value)));
        model.SetReal(name, value);
    }
    void SetText(std::string_view name, const std::string& text) override
    {
        log.push_back(std::string(name) + "='" + text + "'");
        model.SetText(name, text);
    }
    long GetNumber(std::string_view name) const override { return model.GetNumber(name); }

    // Reads the first series back from the chart model instead of the log, which shows what the
    // chart really kept after a refresh.
    std::vector<double> Points() const
    {
        std::vector<double> points;
        for (int i = 0; i < model.NumPoints(); ++i) {
            points.push_back(model.Value(0, i));
        }
        return points;
    }

    CChartModel model;
    std::vector<std::string> log;
    std::vector<std::string> printedTitles;
};

std::string ReadBytes(const fs::path& path)
{
    // Binary mode keeps the bytes unaltered for the comparisons. A file that can't be opened reads
    // as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream is closed at the end of the statement, so the
// bytes are written before a model opens the file.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// CORVANE_TEST_DATA has to be an absolute path, since SetUp changes the current folder before a
// test asks for a fixture.
fs::path Fixture(const char* name) { return fs::path(CORVANE_TEST_DATA) / "tracker" / name; }

// Each test runs in a folder of its own, where the tracker finds (or not) its "wt.dat".
class WeightTrackerModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        m_dir = fs::temp_directory_path() /
                (std::string("corvane-wtracker-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted earlier run of the same test may have left, as a stale "wt.dat"
        // would spoil the tests that expect a first use.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        fs::current_path(m_dir);
    }
    void TearDown() override
    {
        // Resets the write-failure hook first, so a failure that a test armed but didn't use up
        // can't hit a later test.
        test_hooks::FailNextAtomicWriteAfter(-1, 0);
        // The folder is left before it is removed; otherwise the process would stay in a deleted
        // folder, or the removal would fail where the system refuses it.
        fs::current_path(m_previous);
        fs::remove_all(m_dir);
    }

    // Adds a user and types the weights into the weight box one after the other.
    static void AddUserWithWeights(Model& model, const std::string& name, std::initializer_list<const char*> weights)
    {
        // The added user becomes the current one, so the weights go to that user. The ASSERT
        // macros return from this helper but not from the calling test. An empty list leaves a
        // user without weights.
        model.SetNewUserName(name);
        ASSERT_FALSE(model.AddUser());
        for (const char* weight : weights) {
            model.SetWeightEntry(weight);
            ASSERT_FALSE(model.AddWeight()) << weight;
        }
    }

    // GoogleTest builds a new fixture for each test, so the log starts empty. As a member the
    // chart also outlives the model that a test makes as a local variable.
    RecordingChart m_chart;
    fs::path m_previous;
    fs::path m_dir;
};

TEST(WeightTrackerParse, ReadsLeadingDigitsLikeATypedNumber)
{
    // Blanks and one sign may come before the digits, and reading stops at the first other
    // character, so "12.5" gives 12. "-0" is a weight of 0, not a negative one. 65535 is the
    // largest value a uint16_t holds and 65536 the first refused; the long row of digits must end
    // as TooLarge too instead of wrapping round. Refused texts carry the value 0.
    const struct {
        const char* text;
        Kind kind;
        uint16_t value;
    } cases[] = {
        {"180", Kind::Weight, 180},    {"  180", Kind::Weight, 180},  {"\t42", Kind::Weight, 42},
        {"+5", Kind::Weight, 5},       {"180abc", Kind::Weight, 180}, {"12.5", Kind::Weight, 12},
        {"0", Kind::Weight, 0},        {"-0", Kind::Weight, 0},       {"65535", Kind::Weight, 65535},
        {"000150", Kind::Weight, 150}, {"-5", Kind::Negative, 0},     {"abc", Kind::NoDigits, 0},
        {"", Kind::NoDigits, 0},       {"NA ", Kind::NoDigits, 0},    {"- 5", Kind::NoDigits, 0},
        {"+-5", Kind::NoDigits, 0},    {"65536", Kind::TooLarge, 0},  {"99999999999999999999999", Kind::TooLarge, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = Model::ParseWeight(c.text);
        EXPECT_EQ(parsed.kind, c.kind);
        EXPECT_EQ(parsed.value, c.value);
    }
    // -1 stands for no weight. Its text "NA " has no digits, so ParseWeight refuses it if it is
    // still in the box.
    EXPECT_EQ(Model::WeightText(-1), "NA ");
    EXPECT_EQ(Model::WeightText(0), "0");
    EXPECT_EQ(Model::WeightText(65535), "65535");
}

TEST_F(WeightTrackerModelTest, FirstUseOpensEmptyAndAsksForAUser)
{
    Model model(m_chart);
    // A missing file counts as a successful open of an empty tracker, unlike a file that is there
    // but can't be read.
    EXPECT_TRUE(model.Open());
    EXPECT_EQ(model.UserCount(), 0);
    EXPECT_EQ(model.CurrentUser(), -1);
    EXPECT_EQ(model.ChartTypeIndex(), 0);
    // Index 0 of the type choice is the chart's type 6; ChartDataAndType covers the indexes 1 and
    // 2, which give 3 and 8.
    EXPECT_EQ(m_chart.model.GraphType(), 6);
    EXPECT_EQ(m_chart.model.Labels(), 3);
    EXPECT_EQ(m_chart.model.YAxisStyle(), 1);
    EXPECT_EQ(m_chart.model.NumPoints(), 0);
    EXPECT_EQ(model.EntriesText(), "0 entries");
    // There is no damaged file that a save would overwrite, so there is nothing to ask.
    EXPECT_FALSE(model.SaveQuestion());
    EXPECT_FALSE(model.CanDeleteUser() || model.CanAddWeight() || model.CanDeleteLastEntry() || model.CanClearAll() ||
                 model.CanPrint());

    // Buttons that need a user do nothing.
    model.SetWeightEntry("180");
    // Without a user this returns an empty notice and keeps the typed text, which is checked
    // below.
    EXPECT_FALSE(model.AddWeight());
    model.DeleteUser();
    model.DeleteLastEntry();
    model.ClearAll();
    // Emptied here so that a single property write by PrintGraph would show up.
    m_chart.log.clear();
    model.PrintGraph();
    EXPECT_TRUE(m_chart.log.empty());
    EXPECT_EQ(model.WeightEntry(), "180");

    const auto quick = model.StartQuickAdd();
    EXPECT_EQ(quick.notice.message, "Please add a user.");
    EXPECT_EQ(quick.notice.focus, Field::UserName);
    EXPECT_TRUE(quick.offers.empty());

    // Nothing is written until Save.
    EXPECT_FALSE(fs::exists("wt.dat"));
}

TEST_F(WeightTrackerModelTest, AddingUsers)
{
    Model model(m_chart);
    model.Open();
    // An empty name is refused with a notice that sends the focus back to the name box.
    const Model::Notice empty = model.AddUser();
    EXPECT_EQ(empty.message, "Please enter a name first.");
    EXPECT_EQ(empty.focus, Field::UserName);
    EXPECT_EQ(model.UserCount(), 0);

    model.SetNewUserName("Dad");
    EXPECT_FALSE(model.AddUser());
    EXPECT_EQ(model.UserNames(), (std::vector<std::string>{"Dad"}));
    EXPECT_EQ(model.CurrentUser(), 0);
    // A successful add empties the name box, ready for the next name, and puts "NA " in the weight
    // box.
    EXPECT_EQ(model.NewUserName(), "");
    EXPECT_EQ(model.WeightEntry(), "NA ");
    EXPECT_EQ(model.EntriesText(), "0 entries");
    EXPECT_TRUE(model.CanDeleteUser() && model.CanAddWeight());
    EXPECT_FALSE(model.CanDeleteLastEntry() || model.CanClearAll());
    EXPECT_TRUE(model.CanPrint()) << "a user just added prints its empty chart";

    // With no last weight there is nothing to build offers around, so the user is asked to type
    // the first one; selectAll lets the typing replace the "NA ".
    const auto quick = model.StartQuickAdd();
    EXPECT_EQ(quick.notice.message, "Please enter Dad's initial weight in edit box.");
    EXPECT_EQ(quick.notice.focus, Field::Weight);
    EXPECT_TRUE(quick.notice.selectAll);

    // Duplicates are allowed; the new one is chosen.
    AddUserWithWeights(model, "Mom", {"130"});
    model.SetNewUserName("Dad");
    EXPECT_FALSE(model.AddUser());
    EXPECT_EQ(model.UserNames(), (std::vector<std::string>{"Dad", "Mom", "Dad"}));
    EXPECT_EQ(model.CurrentUser(), 2);

    // One byte over the limit is the shortest name refused for its length, and the count stays at
    // 3.
    model.SetNewUserName(std::string(Model::kMaxNameBytes + 1, 'x'));
    EXPECT_EQ(model.AddUser().message, "Please enter a shorter name.");
    EXPECT_EQ(model.UserCount(), 3);
}

TEST_F(WeightTrackerModelTest, RecordingWeights)
{
    // Each refused text costs one message and leaves the weights recorded before and after it
    // alone: 150, -5, 148 records two weights and gives one message. The untouched "NA " is
    // refused like other text without digits, while 0 is a weight like the rest.
    const struct {
        std::vector<const char*> typed;
        std::vector<uint16_t> recorded;
        int messages;
    } cases[] = {
        {{"180", "180"}, {180, 180}, 0},  {{"150", "-5", "148"}, {150, 148}, 1}, {{"abc"}, {}, 1}, {{"NA "}, {}, 1},
        {{"70000", "65535"}, {65535}, 1}, {{" 0", "175 lbs"}, {0, 175}, 0},
    };
    for (const auto& c : cases) {
        RecordingChart chart;
        Model model(chart);
        model.Open();
        model.SetNewUserName("Dad");
        model.AddUser();
        int messages = 0;
        for (const char* typed : c.typed) {
            SCOPED_TRACE(typed);
            model.SetWeightEntry(typed);
            const Model::Notice notice = model.AddWeight();
            if (notice) {
                ++messages;
                EXPECT_EQ(notice.message, "Please enter a weight from 0 to 65535.");
                EXPECT_EQ(notice.focus, Field::Weight);
                EXPECT_TRUE(notice.selectAll);
            }
            // The typed text stays.
            EXPECT_EQ(model.WeightEntry(), typed);
        }
        EXPECT_EQ(model.tracker().GetAt(0).weights(), c.recorded);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(model.EntriesText(), std::to_string(c.recorded.size()) + " entries");
        EXPECT_EQ(chart.Points(), std::vector<double>(c.recorded.begin(), c.recorded.end()));
        // True also in the rows that recorded nothing, because the user has just been added.
        EXPECT_TRUE(model.CanPrint());
        EXPECT_EQ(model.CanClearAll(), !c.recorded.empty());
        // Once cleared, a user prints again only with weights.
        model.ClearAll();
        EXPECT_FALSE(model.CanPrint());
    }
}

TEST_F(WeightTrackerModelTest, ChartDataAndType)
{
    Model model(m_chart);
    model.Open();
    AddUserWithWeights(model, "Dad", {"150"});
    // From here the log holds one refresh and nothing else.
    m_chart.log.clear();
    model.SetWeightEntry("148");
    model.AddWeight();
    // One added weight sends the whole series again. The reset comes before the count, the count
    // before the values, and DrawMode comes last, once the data and the grid are set.
    EXPECT_EQ(m_chart.log, (std::vector<std::string>{"DataReset=1", "NumPoints=2", "GraphData=150", "GraphData=148",
                                                     "GridStyle=1", "DrawMode=2"}));

    model.ChooseChartType(1);
    EXPECT_EQ(model.ChartTypeIndex(), 1);
    EXPECT_EQ(m_chart.model.GraphType(), 3);
    // Type 3 is shown without a grid; types 6 and 8 have one.
    EXPECT_EQ(m_chart.model.GridStyle(), 0);
    // The grid follows the type read back from the chart on every refresh.
    model.DeleteLastEntry();
    EXPECT_EQ(m_chart.model.GridStyle(), 0);
    model.ChooseChartType(2);
    EXPECT_EQ(m_chart.model.GraphType(), 8);
    EXPECT_EQ(m_chart.model.GridStyle(), 1);
    // An index past the last choice leaves the chart type as it was.
    model.ChooseChartType(3);
    EXPECT_EQ(m_chart.model.GraphType(), 8);

    // No user: one point of 0.
    model.DeleteUser();
    // The chart reports no points here although a value of 0 was sent, so the 0 has to be looked
    // for in the log.
    EXPECT_EQ(m_chart.model.NumPoints(), 0);
    EXPECT_EQ(m_chart.log.back(), "DrawMode=2");
    // A refresh with one value writes five properties, from DataReset to DrawMode, so the last
    // five entries are exactly the refresh caused by DeleteUser.
    EXPECT_NE(std::find(m_chart.log.end() - 5, m_chart.log.end(), "GraphData=0"), m_chart.log.end());
}

TEST_F(WeightTrackerModelTest, QuickAddOffersThreeEitherSideOfTheLastWeight)
{
    // The seven offers start at the last weight minus 3 but are shifted to stay within 0 to 65535.
    // 150 gives 147 to 153, and command 3005 is the offer at index 5, so 152. 1 gives 0 to 6
    // instead of starting at -2, and 65535 gives 65529 to 65535.
    const struct {
        const char* last;
        uint16_t first;
        int command;
        uint16_t recorded;
    } cases[] = {
        {"150", 147, 3005, 152},
        {"1", 0, 3006, 6},
        {"0", 0, 3000, 0},
        {"65535", 65529, 3006, 65535},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        RecordingChart chart;
        Model model(chart);
        model.Open();
        AddUserWithWeights(model, "Dad", {c.last});
        const auto quick = model.StartQuickAdd();
        EXPECT_FALSE(quick.notice);
        ASSERT_EQ(quick.offers.size(), 7u);
        for (uint16_t i = 0; i < 7; ++i) {
            EXPECT_EQ(quick.offers[i], c.first + i);
        }
        // The choice both fills the weight box and records the weight, with no separate AddWeight.
        EXPECT_FALSE(model.ChooseQuickAdd(c.command));
        EXPECT_EQ(model.WeightEntry(), std::to_string(c.recorded));
        EXPECT_EQ(model.tracker().GetAt(0).weights().back(), c.recorded);
        EXPECT_EQ(model.WeightCount(), 2u);
    }

    // Other commands, or a menu closed without a choice, change nothing.
    Model model(m_chart);
    model.Open();
    AddUserWithWeights(model, "Dad", {"150"});
    model.StartQuickAdd();
    // 2999 and 3007 are the numbers next to the valid commands 3000 to 3006.
    model.ChooseQuickAdd(2999);
    model.ChooseQuickAdd(3007);
    EXPECT_EQ(model.WeightCount(), 1u);
    EXPECT_FALSE(Model::IsQuickAddCommand(3007));
    EXPECT_TRUE(Model::IsQuickAddCommand(3000));
}

TEST_F(WeightTrackerModelTest, RemovingWeights)
{
    Model model(m_chart);
    model.Open();
    AddUserWithWeights(model, "Dad", {"150", "0", "148"});
    model.DeleteLastEntry();
    // The new last weight is shown, also when it is 0.
    EXPECT_EQ(model.WeightEntry(), "0");
    EXPECT_EQ(model.EntriesText(), "2 entries");
    model.DeleteLastEntry();
    EXPECT_EQ(model.WeightEntry(), "150");
    EXPECT_EQ(m_chart.Points(), (std::vector<double>{150}));
    model.DeleteLastEntry();
    // The box is empty here, not "NA " as for a user just added, and printing is off as well.
    EXPECT_EQ(model.WeightEntry(), "");
    EXPECT_FALSE(model.CanDeleteLastEntry() || model.CanClearAll() || model.CanPrint());
    // Deleting from an empty list has to do nothing; the count is unsigned and must not wrap below
    // 0.
    model.DeleteLastEntry();
    EXPECT_EQ(model.WeightCount(), 0u);

    AddUserWithWeights(model, "Mom", {"130", "128"});
    model.ClearAll();
    EXPECT_EQ(model.WeightCount(), 0u);
    EXPECT_EQ(model.WeightEntry(), "");
    EXPECT_EQ(model.EntriesText(), "0 entries");
    EXPECT_EQ(m_chart.model.NumPoints(), 0);
}

TEST_F(WeightTrackerModelTest, ChoosingAndDeletingUsers)
{
    Model model(m_chart);
    model.Open();
    AddUserWithWeights(model, "Dad", {"150", "148"});
    AddUserWithWeights(model, "Mom", {"130", "0"});
    AddUserWithWeights(model, "Kid", {});

    // Choosing a user whose last weight is 0 empties the box, whereas DeleteLastEntry shows "0";
    // both points are still charted. An index outside the list, -1 or 7, ends with no current user
    // and an empty box.
    const struct {
        int choice;
        int current;
        const char* entry;
        size_t points;
    } cases[] = {
        {0, 0, "148", 2}, {1, 1, "", 2},  // a last weight of 0 leaves the box empty
        {2, 2, "NA ", 0}, {-1, -1, "", 0}, {7, -1, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        model.ChooseUser(c.choice);
        EXPECT_EQ(model.CurrentUser(), c.current);
        EXPECT_EQ(model.WeightEntry(), c.entry);
        EXPECT_EQ(static_cast<size_t>(m_chart.model.NumPoints()), c.points);
    }

    model.ChooseUser(1);
    model.DeleteUser();
    EXPECT_EQ(model.UserNames(), (std::vector<std::string>{"Dad", "Kid"}));
    // Deleting the current user makes another one current, with that user's last weight in the
    // box, until nobody is left.
    EXPECT_EQ(model.CurrentUser(), 0);
    EXPECT_EQ(model.WeightEntry(), "148");
    model.DeleteUser();
    model.DeleteUser();
    EXPECT_EQ(model.UserCount(), 0);
    EXPECT_EQ(model.CurrentUser(), -1);
    EXPECT_EQ(model.WeightEntry(), "");
    EXPECT_FALSE(model.CanDeleteUser() || model.CanAddWeight() || model.CanPrint());
}

TEST_F(WeightTrackerModelTest, PrintingUsesATemporaryTitle)
{
    Model model(m_chart);
    model.Open();
    AddUserWithWeights(model, "Dad", {"180", "178"});
    m_chart.log.clear();
    model.PrintGraph();
    // The 2 is the number of recorded weights, each counted as a week.
    EXPECT_EQ(m_chart.printedTitles, (std::vector<std::string>{"Dad's weight trend over 2 weeks"}));
    // DrawMode=5 is the write that the chart model answers with a print request, so the title has
    // to be set before it and cleared after it.
    EXPECT_EQ(m_chart.log, (std::vector<std::string>{"GraphTitle='Dad's weight trend over 2 weeks'", "DrawMode=5",
                                                     "GraphTitle=''"}));
    EXPECT_EQ(m_chart.model.Title(), "");
}

TEST_F(WeightTrackerModelTest, OpensTheFileAndWritesItBackWhole)
{
    fs::copy_file(Fixture("wt-example.dat"), "wt.dat");
    const std::string original = ReadBytes("wt.dat");
    Model model(m_chart);
    EXPECT_TRUE(model.Open());
    EXPECT_EQ(model.UserNames(), (std::vector<std::string>{"Dad", "Mom"}));
    EXPECT_EQ(model.CurrentUser(), 0);
    EXPECT_EQ(model.WeightEntry(), "148");
    EXPECT_EQ(m_chart.Points(), (std::vector<double>{150, 148}));
    EXPECT_EQ(model.EntriesText(), "2 entries");

    ASSERT_TRUE(model.Save());
    // Loading and saving without a change must give back the same bytes.
    EXPECT_EQ(ReadBytes("wt.dat"), original);

    // Changes reach the file only through Save.
    model.ChooseUser(1);
    model.SetWeightEntry("131");
    model.AddWeight();
    EXPECT_EQ(ReadBytes("wt.dat"), original);
    ASSERT_TRUE(model.Save());
    // The second model gets a chart of its own, so what it loads can come from the file alone.
    RecordingChart chart;
    Model reopened(chart);
    reopened.Open();
    EXPECT_EQ(reopened.tracker().GetAt(1).weights(), (std::vector<uint16_t>{131}));
}

TEST_F(WeightTrackerModelTest, ANewFileHoldsTheClassRecordOnce)
{
    Model model(m_chart);
    model.Open();
    // These are the users and weights of the example file, so a tracker built from nothing must
    // save exactly its bytes. Mom, without weights, is needed as the second user.
    AddUserWithWeights(model, "Dad", {"150", "148"});
    AddUserWithWeights(model, "Mom", {});
    ASSERT_TRUE(model.Save());
    EXPECT_EQ(ReadBytes("wt.dat"), ReadBytes(Fixture("wt-example.dat")));
}

TEST_F(WeightTrackerModelTest, AnUnreadableFileIsKeptUntilTheUserAgreesToReplaceIt)
{
    for (const char* name : {"bad-truncated-values.dat", "bad-diet-class-in-weight-file.dat", "bad-empty-file.dat"}) {
        SCOPED_TRACE(name);
        // copy_file throws if the target exists, and the round before has left its saved file
        // there.
        fs::remove("wt.dat");
        fs::copy_file(Fixture(name), "wt.dat");
        const std::string damaged = ReadBytes("wt.dat");
        RecordingChart chart;
        Model model(chart);
        const DocumentResult opened = model.Open();
        EXPECT_EQ(opened.message, "Unexpected file format.");
        EXPECT_EQ(model.UserCount(), 0);
        // Save doesn't ask by itself, as the call below shows; the caller has to put this question
        // before saving.
        const auto question = model.SaveQuestion();
        ASSERT_TRUE(question);
        // rfind with position 0 can match at the start alone, so this tests how the text begins.
        EXPECT_EQ(question->rfind("\"wt.dat\" could not be read when the Weight Tracker opened", 0), 0u) << *question;
        EXPECT_EQ(model.OpenNotice().rfind("\"wt.dat\" could not be read: Unexpected file format.", 0), 0u);
        EXPECT_EQ(ReadBytes("wt.dat"), damaged);

        AddUserWithWeights(model, "Dad", {"150"});
        ASSERT_TRUE(model.Save());
        // After a successful save the file holds the tracker's own data, and the question is gone.
        EXPECT_FALSE(model.SaveQuestion());
        EXPECT_NE(ReadBytes("wt.dat"), damaged);
    }
}

TEST_F(WeightTrackerModelTest, AFifoOrDeviceOpensWithAMessageAndIsNeverWrittenTo)
{
    for (const fs::path& file : testing::MakeHostileFiles(".", "wt.dat")) {
        SCOPED_TRACE(file);
        RecordingChart chart;
        Model model(chart, file);
        // Open has to come back with a message instead of waiting on a FIFO or reading a device
        // without end.
        EXPECT_EQ(model.Open().message, "Unexpected file format.");
        EXPECT_EQ(model.UserCount(), 0);
        EXPECT_TRUE(model.SaveQuestion());
        AddUserWithWeights(model, "Dad", {"150"});
        // The huge file is replaced once the user agrees; the FIFO and the device stay as they are.
        EXPECT_EQ(static_cast<bool>(model.Save()), fs::is_regular_file(fs::symlink_status(file)));
    }
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
}

TEST_F(WeightTrackerModelTest, AFailedSaveLeavesTheFileAndReportsWhy)
{
    fs::copy_file(Fixture("wt-example.dat"), "wt.dat");
    const std::string original = ReadBytes("wt.dat");
    Model model(m_chart);
    model.Open();
    model.SetWeightEntry("146");
    model.AddWeight();
    // The next atomic write fails with ENOSPC, which Save has to report as a full disk. The
    // failure applies once, so the second Save below gets through.
    test_hooks::FailNextAtomicWriteAfter(10, ENOSPC);
    const DocumentResult saved = model.Save();
    EXPECT_EQ(saved.kind, DocumentErrorKind::DiskFull);
    EXPECT_EQ(saved.message, "Destination disk drive is full.");
    EXPECT_EQ(ReadBytes("wt.dat"), original);
    // Nothing in memory is lost: the next save writes it.
    EXPECT_EQ(model.WeightCount(), 3u);
    ASSERT_TRUE(model.Save());
    RecordingChart chart;
    Model reopened(chart);
    reopened.Open();
    EXPECT_EQ(reopened.tracker().GetAt(0).weights(), (std::vector<uint16_t>{150, 148, 146}));
}

TEST_F(WeightTrackerModelTest, LimitsOfWhatAFileCanHold)
{
    // A user with as many weights as a word can count.
    std::string bytes = ReadBytes(Fixture("wt-example.dat")).substr(0, 2 + 24 + 4);
    // The example holds two users; the first byte is set to 1 because Dad's record alone follows.
    // Next come the largest two-byte count and two bytes for each weight.
    bytes[0] = 1;
    bytes += "\xff\xff";
    bytes += std::string(2 * Model::kMaxWeights, '\x01');
    WriteBytes("wt.dat", bytes);
    Model model(m_chart);
    ASSERT_TRUE(model.Open());
    ASSERT_EQ(model.WeightCount(), Model::kMaxWeights);
    model.SetWeightEntry("150");
    // At the limit the weight is refused and the list stays as it was.
    EXPECT_EQ(model.AddWeight().message, "No more weights can be recorded for Dad.");
    EXPECT_EQ(model.WeightCount(), Model::kMaxWeights);

    // As many users as the file's indexes allow, and not one more.
    model.ClearAll();
    // Counting starts from the user already loaded, so the loop ends exactly at kMaxUsers. Equal
    // names are allowed, so "u" can serve for all.
    for (int i = model.UserCount(); i < Model::kMaxUsers; ++i) {
        model.SetNewUserName("u");
        ASSERT_FALSE(model.AddUser());
    }
    model.SetNewUserName("one too many");
    EXPECT_EQ(model.AddUser().message, "No more users can be added.");
    EXPECT_EQ(model.UserCount(), Model::kMaxUsers);
    EXPECT_TRUE(model.Save());
}

}  // namespace
}  // namespace corvane
