/*
 * Drives CDietTrackerModel against a temporary folder and a chart that records what it is sent.
 * Nutrient totals, given directly or summed from a diary file, become three calorie values a day,
 * which the tests follow into the current user's record, onto the chart and, after Save, into
 * "dt.dat". The fixture holds the folder, the chart and the model. Open() has to come before the
 * fixture's model is used, and calling it again replaces the model with one read from the file, so
 * unsaved changes are lost.
 */
#include "core/diary/CDay.h"
#include "core/diary/DiaryFile.h"
#include "core/io/AtomicFile.h"
#include "core/charts/CChartModel.h"
#include "core/trackers/CDietTrackerModel.h"
#include "core/food/FoodCatalog.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;
using namespace corvane;
using corvane::testing::ReadBytes;
using corvane::testing::TempDir;

namespace {

// The chart as the dialog's control keeps it, plus how many prints were asked for and the title
// each print saw.
class ChartSpy : public DietChartTarget {
public:
    void SetNumber(std::string_view name, long value) override
    {
        // The title is copied at the moment of the print request, because it is gone from the
        // chart again once PrintChart returns.
        if (chart.SetNumber(name, value) == ChartRequest::Print) {
            printedTitles.push_back(chart.Title());
        }
        // Setting DrawMode counts as one draw whatever the value, which lets a test notice a
        // redraw that changes no data.
        if (name == "DrawMode") {
            ++draws;
        }
    }
    void SetReal(std::string_view name, double value) override { chart.SetReal(name, value); }
    void SetText(std::string_view name, std::string_view text) override { chart.SetText(name, text); }

    CChartModel chart;
    std::vector<std::string> printedTitles;
    int draws = 0;
};

// Sets the three nutrients that the tracker turns into calories, at 4, 4 and 9 a unit: 80, 275 and
// 70 become 320, 1100 and 630.
CNutrients Totals(int32_t protein, int32_t carbohydrate, int32_t fat)
{
    CNutrients totals;
    totals[kProtein] = protein;
    totals[kCarbohydrate] = carbohydrate;
    totals[kTotalFat] = fat;
    return totals;
}

// Replaces the whole file. The temporary stream is closed at the end of the statement, so the
// bytes can be read right afterwards, and binary mode keeps them as given.
void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Members are destroyed in reverse order of declaration, so the model goes before the chart and
// the folder it was opened with.
class DietTrackerModelTest : public ::testing::Test {
protected:
    // Acts like closing and reopening the dialog on the same folder. The old model is destroyed,
    // so a reference from an earlier call must not be used any more, while the chart is kept with
    // whatever the last model left on it.
    CDietTrackerModel& Open()
    {
        model = std::make_unique<CDietTrackerModel>(dir.path);
        openResult = model->Open(chart);
        return *model;
    }
    std::string FileBytes() const { return ReadBytes(dir.path / "dt.dat"); }

    TempDir dir;
    FoodCatalog catalog;
    ChartSpy chart;
    std::unique_ptr<CDietTrackerModel> model;
    DocumentResult openResult;
};

}  // namespace

TEST_F(DietTrackerModelTest, OpeningWithoutAFileSetsUpTheChartAndHasNoUser)
{
    CDietTrackerModel& m = Open();
    EXPECT_TRUE(openResult);
    EXPECT_EQ(m.CurrentUser(), -1);
    EXPECT_EQ(m.DaysText(), "0 days");
    EXPECT_EQ(m.Buttons(), DietTrackerButtons{});
    EXPECT_EQ(chart.chart.GraphType(), 8);
    EXPECT_EQ(chart.chart.GraphStyle(), 2);
    EXPECT_EQ(chart.chart.Labels(), 3);
    EXPECT_EQ(chart.chart.YAxisStyle(), 1);
    EXPECT_EQ(chart.chart.GridStyle(), 1);
    EXPECT_EQ(chart.chart.NumSets(), 3);
    EXPECT_EQ(chart.chart.NumPoints(), 0);
    // The sets stand in the order protein, carbohydrate, fat, the same order in which a record
    // stores the values of a day.
    const struct {
        const char* legend;
        int color;
    } series[] = {{"Pro", 2}, {"Car", 0}, {"Fat", 12}};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(chart.chart.Legend(s), series[s].legend);
        EXPECT_EQ(chart.chart.ColorCode(s), series[s].color);
    }
    EXPECT_FALSE(fs::exists(dir.path / "dt.dat")) << "opening writes nothing";
}

TEST_F(DietTrackerModelTest, DiaryFilesAreTheQvdFilesOfTheFolderSortedAsAListShowsThem)
{
    // Three of these names count. The extension is accepted in either case but has to be the last
    // one, which rules out "a.qvd.bak", and ".qvd" is a bare name without an extension.
    for (const char* name : {"b.qvd", "A.qvd", "c.QVD", "notes.txt", "qvd", "a.qvd.bak", ".qvd"}) {
        WriteFile(dir.path / name, "");
    }
    // A folder must not be listed as a diary, even when its name ends like one.
    fs::create_directory(dir.path / "folder.qvd");
    std::vector<std::string> names;
    for (const fs::path& file : CDietTrackerModel::ListDiaryFiles(dir.path)) {
        names.push_back(file.string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A.qvd", "b.qvd", "c.QVD"}));
    EXPECT_TRUE(CDietTrackerModel::ListDiaryFiles(dir.path / "missing").empty());
}

TEST_F(DietTrackerModelTest, DatedDaysComeFirstNewestFirstAndDiariesFromElsewhereCanBeListed)
{
    fs::create_directory(dir.path / "days");
    // There is no 30 February, so that file is expected to be left out of the list altogether. The
    // other two dated files go before "b.qvd".
    for (const char* name : {"days/2026-12-20.qvd", "days/2026-12-24.qvd", "days/2026-02-30.qvd", "b.qvd"}) {
        WriteFile(dir.path / name, "");
    }
    CDietTrackerModel model(dir.path);
    ChartSpy ignored;
    ASSERT_TRUE(model.Open(ignored));
    EXPECT_EQ(model.DiaryFiles(), (std::vector<fs::path>{"days/2026-12-24.qvd", "days/2026-12-20.qvd", "b.qvd"}));
    // The result is the position in the list: three diaries are there already, so the new one gets
    // 3. Adding the same path again finds that entry and returns 3 instead of listing it twice.
    EXPECT_EQ(model.AddListedDiary("/elsewhere/day.qvd"), 3);
    EXPECT_EQ(model.AddListedDiary("/elsewhere/day.qvd"), 3);
    EXPECT_EQ(model.DiaryFiles().back(), fs::path("/elsewhere/day.qvd"));
}

TEST_F(DietTrackerModelTest, RecordingADayAppendsItsCaloriesAndChartsThem)
{
    CDietTrackerModel& m = Open();
    ASSERT_EQ(m.AddUser("Dad", chart), CDietTrackerModel::AddUserOutcome::Added);
    EXPECT_EQ(m.CurrentUser(), 0);
    EXPECT_EQ(m.AddDayTotals(Totals(80, 275, 70), chart), CDietTrackerModel::AddDayOutcome::Added);
    // A record is one flat list with three values a day: 80 × 4 = 320, 275 × 4 = 1100 and 70 × 9 =
    // 630. Later days are appended behind them.
    EXPECT_EQ(m.tracker().GetAt(0).values(), (std::vector<uint16_t>{320, 1100, 630}));
    EXPECT_EQ(m.DaysText(), "1 days");
    EXPECT_EQ(chart.chart.NumPoints(), 1);
    EXPECT_EQ(chart.chart.Value(0, 0), 320);
    EXPECT_EQ(chart.chart.Value(1, 0), 1100);
    EXPECT_EQ(chart.chart.Value(2, 0), 630);

    // The second day becomes point 1 of each set, with fat at 77 × 9 = 693. Chart values are
    // addressed by set first and by day second.
    m.AddDayTotals(Totals(100, 250, 77), chart);
    EXPECT_EQ(chart.chart.NumPoints(), 2);
    EXPECT_EQ(chart.chart.Value(0, 1), 400);
    EXPECT_EQ(chart.chart.Value(1, 1), 1000);
    EXPECT_EQ(chart.chart.Value(2, 1), 693);
    EXPECT_EQ(chart.chart.Legend(2), "Fat") << "refreshing keeps the legends";
}

// The chart shows the chosen energy unit; its shares and "dt.dat" stay those of the kilocalories.
TEST_F(DietTrackerModelTest, TheChartFollowsTheEnergyUnitAndTheFileKeepsKilocalories)
{
    struct Case {
        EnergyUnit unit;
        std::vector<double> shown;  // protein, carbohydrate, fat of the two days, as charted
    };
    // One kilocalorie is 4.184 kJ, so 320 is charted as 1338.88 and 693 as 2899.512. The kJ
    // figures keep their fractions, which is why they are compared as doubles with a tolerance.
    const Case cases[] = {
        {EnergyUnit::Kilocalorie, {320, 1100, 630, 400, 1000, 693}},
        {EnergyUnit::Kilojoule, {1338.88, 4602.4, 2635.92, 1673.6, 4184, 2899.512}},
    };
    std::vector<std::string> files;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(UnitName(c.unit)));
        // Without this the second unit would start from the record saved by the first, gain a
        // second "Dad", and the two files could not be equal.
        fs::remove(dir.path / "dt.dat");
        model = std::make_unique<CDietTrackerModel>(dir.path);
        model->SetEnergyUnit(c.unit);
        model->Open(chart);
        model->AddUser("Dad", chart);
        model->AddDayTotals(Totals(80, 275, 70), chart);
        model->AddDayTotals(Totals(100, 250, 77), chart);
        ASSERT_EQ(chart.chart.NumPoints(), 2);
        for (int day = 0; day < 2; ++day) {
            double sum = 0;
            for (int s = 0; s < 3; ++s) {
                // The expected values lie day after day, so fat of the second day is at 3 * 1 + 2
                // = 5.
                EXPECT_NEAR(chart.chart.Value(s, day), c.shown[static_cast<size_t>(3 * day + s)], 1e-9);
                sum += chart.chart.Value(s, day);
            }
            const double kcal[2][3] = {{320, 1100, 630}, {400, 1000, 693}};
            for (int s = 0; s < 3; ++s) {
                // The factor cancels out in a share: protein of the first day is 320 / 2050 in
                // kilocalories and 1338.88 / 8577.2 in kilojoules, the same fraction.
                EXPECT_NEAR(chart.chart.Value(s, day) / sum,
                            kcal[day][s] / (kcal[day][0] + kcal[day][1] + kcal[day][2]), 1e-12)
                    << "the percentage chart's shares";
            }
        }
        EXPECT_EQ(model->tracker().GetAt(0).values(), (std::vector<uint16_t>{320, 1100, 630, 400, 1000, 693}));
        // The averages stay in kilocalories for either unit: (320 + 400) / 2 = 360.
        const std::optional<CaloricAverages> averages = model->Averages();
        ASSERT_TRUE(averages);
        EXPECT_EQ(averages->protein, 360) << "the caloric content converts for itself";
        ASSERT_TRUE(model->Save());
        files.push_back(FileBytes());

        // Reopened in the same unit, the stored record is charted converted again.
        model = std::make_unique<CDietTrackerModel>(dir.path);
        // The unit has to be set before Open, because Open is the last call to fill the chart
        // before the check. Index 4 is carbohydrate of the second day, 1000 kcal or 4184 kJ.
        model->SetEnergyUnit(c.unit);
        model->Open(chart);
        EXPECT_NEAR(chart.chart.Value(1, 1), c.shown[4], 1e-9);
    }
    EXPECT_EQ(files[0], files[1]) << "a record written with kJ shown is byte for byte the kcal one";
}

TEST(DietTrackerDayValues, KeepEachValueWithinAWord)
{
    // The rows sit on both sides of the 16-bit limit of 65535: 16383 × 4 = 65532 and 7281 × 9 =
    // 65529 still fit, while 16384 × 4 = 65536 and 7282 × 9 = 65538 do not. Negative totals count
    // as 0.
    const struct {
        CNutrients totals;
        std::array<uint16_t, 3> values;
    } cases[] = {
        {Totals(80, 275, 70), {320, 1100, 630}},
        {Totals(0, 0, 0), {0, 0, 0}},
        {Totals(16383, 16383, 7281), {65532, 65532, 65529}},
        // Beyond a word the value stays at the largest one instead of wrapping to a small one.
        {Totals(16384, 20000, 7282), {0xFFFF, 0xFFFF, 0xFFFF}},
        {Totals(-5, 10, -1), {0, 40, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDietTrackerModel::DayValues(c.totals), c.values)
            << c.totals[kProtein] << " " << c.totals[kCarbohydrate] << " " << c.totals[kTotalFat];
    }
}

TEST_F(DietTrackerModelTest, RecordsTheTotalsOfADiaryFileAndZerosForAVanishedOne)
{
    CDay day;
    day.meal(0).Add(std::make_unique<CFood>(int16_t{98}, uint16_t{100}));
    day.meal(4).Add(std::make_unique<CFood>(int16_t{1}, uint16_t{250}));
    ASSERT_TRUE(SaveDiaryFile(dir.path / "monday.qvd", day));
    // This file only makes the list two entries long. Position 0 is "monday.qvd", as the names are
    // sorted.
    WriteFile(dir.path / "tuesday.qvd", "");
    CDietTrackerModel& m = Open();
    ASSERT_EQ(m.DiaryFiles().size(), 2u);
    // Being listed is not enough: with no current user there is no record to add the day to.
    EXPECT_EQ(m.AddDiaryFile(catalog, 0, chart).outcome, CDietTrackerModel::AddDayOutcome::NoUser);
    m.AddUser("Dad", chart);
    EXPECT_TRUE(m.Buttons().addFile);

    EXPECT_EQ(m.AddDiaryFile(catalog, 0, chart).outcome, CDietTrackerModel::AddDayOutcome::Added);
    DocumentResult ignored;
    const CNutrients totals = LoadDayTotals(catalog, dir.path / "monday.qvd", ignored);
    // Guards the comparisons below: if the diary gave zero protein, its day could not be told from
    // the day of zeros recorded for the vanished file.
    ASSERT_GT(totals[kProtein], 0);
    EXPECT_EQ(
        m.tracker().GetAt(0).values(),
        (std::vector<uint16_t>{GetProteinCalories(totals), GetCarbohydrateCalories(totals), GetFatCalories(totals)}));

    // Later changes to a diary file do not change what was recorded; the same day can be added again.
    fs::remove(dir.path / "monday.qvd");
    // The list was made on opening, so position 0 still names the deleted file. A diary that no
    // longer exists counts as a day without food and adds three zeros.
    EXPECT_EQ(m.AddDiaryFile(catalog, 0, chart).outcome, CDietTrackerModel::AddDayOutcome::Added);
    EXPECT_EQ(m.DayCount(), 2);
    // Index 3 is protein of the second day; index 0 still holds what was recorded while the file
    // existed.
    EXPECT_EQ(m.tracker().GetAt(0).values()[3], 0);
    EXPECT_EQ(m.tracker().GetAt(0).values()[0], GetProteinCalories(totals));

    const int draws = chart.draws;
    // Position -1 stands for no file chosen.
    EXPECT_EQ(m.AddDiaryFile(catalog, -1, chart).outcome, CDietTrackerModel::AddDayOutcome::NoFile);
    EXPECT_EQ(chart.draws, draws + 1) << "without a file the chart is only redrawn";
    EXPECT_EQ(m.DayCount(), 2);
}

TEST_F(DietTrackerModelTest, ADamagedDiaryFileIsReportedAndNotRecorded)
{
    WriteFile(dir.path / "broken.qvd", "not a diary");
    CDietTrackerModel& m = Open();
    m.AddUser("Dad", chart);
    // Unlike a vanished diary, one that exists but cannot be parsed must not turn into a day of
    // zeros. The outcome says so, and the problem carries a message with the file's name for the
    // user.
    const auto result = m.AddDiaryFile(catalog, 0, chart);
    EXPECT_EQ(result.outcome, CDietTrackerModel::AddDayOutcome::Unreadable);
    EXPECT_FALSE(result.problem);
    EXPECT_EQ(result.problem.message, "\"broken.qvd\" could not be read: Unexpected file format.");
    EXPECT_EQ(m.DayCount(), 0);
}

TEST_F(DietTrackerModelTest, WithoutDiaryFilesAddingAFileStaysDisabled)
{
    CDietTrackerModel& m = Open();
    // Adding a file needs both a user and a listed diary. The first check lacks both, the second
    // only the diary.
    EXPECT_FALSE(m.Buttons().addFile);
    m.AddUser("Dad", chart);
    EXPECT_TRUE(m.Buttons().deleteUser);
    EXPECT_FALSE(m.Buttons().addFile);
}

TEST_F(DietTrackerModelTest, ButtonsFollowTheCurrentUsersDays)
{
    WriteFile(dir.path / "day.qvd", "");
    CDietTrackerModel& m = Open();
    m.AddUser("Dad", chart);
    // A user just added can print its (empty) chart.
    const DietTrackerButtons noDays{true, true, false, false, false, true};
    // Besides printing, a user without days can only be deleted or given a diary file. Clearing,
    // deleting the last entry and the percentage button wait for a recorded day.
    const DietTrackerButtons withDays{true, true, true, true, true, true};
    EXPECT_EQ(m.Buttons(), noDays);
    m.AddDayTotals(Totals(1, 1, 1), chart);
    EXPECT_EQ(m.Buttons(), withDays);
    m.AddUser("Mom", chart);
    EXPECT_EQ(m.CurrentUser(), 1);
    EXPECT_EQ(m.Buttons(), noDays) << "a new user has no days";
    m.SelectUser(0, chart);
    EXPECT_EQ(m.Buttons(), withDays);
    m.SelectUser(-1, chart);
    EXPECT_EQ(m.Buttons(), DietTrackerButtons{});
    // Once the days are cleared again, only a user with days prints.
    m.SelectUser(0, chart);
    m.ClearAll(chart);
    EXPECT_FALSE(m.Buttons().printGraph);
    // Adding a user brings the exception back: Ann has no days either, yet her empty chart may be
    // printed.
    m.AddUser("Ann", chart);
    EXPECT_TRUE(m.Buttons().printGraph);
}

TEST_F(DietTrackerModelTest, DeleteLastEntryRemovesAWholeDay)
{
    CDietTrackerModel& m = Open();
    m.DeleteLastEntry(chart);  // no user: nothing happens
    m.AddUser("Dad", chart);
    m.DeleteLastEntry(chart);  // no days: nothing happens
    m.AddDayTotals(Totals(80, 275, 70), chart);
    m.AddDayTotals(Totals(100, 250, 77), chart);
    // Takes off three values at once, so six become three. Removing fewer would shift the meaning
    // of all values added later, since a day is known only by its position.
    m.DeleteLastEntry(chart);
    EXPECT_EQ(m.tracker().GetAt(0).values(), (std::vector<uint16_t>{320, 1100, 630}));
    EXPECT_EQ(chart.chart.NumPoints(), 1);
    m.DeleteLastEntry(chart);
    EXPECT_TRUE(m.tracker().GetAt(0).values().empty());
    EXPECT_EQ(m.DaysText(), "0 days");
    const DietTrackerButtons buttons = m.Buttons();
    // Printing is off here although the user is still there, because the record became empty by
    // deleting days and not by adding the user.
    EXPECT_FALSE(buttons.clearAll || buttons.deleteLastEntry || buttons.printGraph || buttons.percent);
    EXPECT_TRUE(buttons.deleteUser);
}

TEST_F(DietTrackerModelTest, ClearAllEmptiesOnlyTheCurrentUser)
{
    CDietTrackerModel& m = Open();
    m.AddUser("Dad", chart);
    m.AddDayTotals(Totals(1, 2, 3), chart);
    m.AddUser("Mom", chart);
    m.AddDayTotals(Totals(4, 5, 6), chart);
    m.AddDayTotals(Totals(4, 5, 6), chart);
    // Adding a user also selects it, so this clears Mom's two days and leaves Dad's single day
    // alone.
    m.ClearAll(chart);
    EXPECT_EQ(m.DayCount(), 0);
    EXPECT_EQ(chart.chart.NumPoints(), 0);
    EXPECT_EQ(m.tracker().GetAt(0).GetDayCount(), 1);
}

TEST_F(DietTrackerModelTest, AveragesOfTheRecordedDays)
{
    // Each nutrient is averaged with whole-number division and the total is the sum of those
    // averages: 3 / 2, 5 / 2 and 8 / 2 give 1, 2 and 4, hence 7, where 16 / 2 would give 8. The
    // last row needs a sum of 131070, more than 16 bits hold. Days of nothing but zeros give no
    // averages, just like no days.
    const struct {
        const char* what;
        std::vector<uint16_t> values;
        std::optional<CaloricAverages> averages;
    } cases[] = {
        {"two days", {320, 1100, 630, 400, 1000, 700}, CaloricAverages{360, 1050, 665, 2075}},
        {"remainders dropped", {1, 2, 3, 2, 3, 5}, CaloricAverages{1, 2, 4, 7}},
        {"no days", {}, std::nullopt},
        {"all zero", {0, 0, 0, 0, 0, 0}, std::nullopt},
        {"values read unsigned", {65535, 0, 0, 65535, 0, 0}, CaloricAverages{65535, 0, 0, 65535}},
    };
    for (const auto& c : cases) {
        // The record is written through CDietTracker because AddDayTotals cannot produce such
        // values: a protein value of 1 is no multiple of 4. Each round replaces the file, and Open
        // then drops the model of the round before.
        WriteFile(dir.path / "dt.dat", [&] {
            CDietTracker tracker;
            tracker.AddUser("Dad");
            tracker.GetAt(0).values() = c.values;
            std::string bytes;
            EXPECT_TRUE(tracker.Write(bytes));
            return bytes;
        }());
        CDietTrackerModel& m = Open();
        EXPECT_EQ(m.Averages(), c.averages) << c.what;
    }
    // This model was not opened and its folder does not exist, so it has no user to average.
    CDietTrackerModel empty(dir.path / "none");
    EXPECT_EQ(empty.Averages(), std::nullopt) << "no user";
}

TEST_F(DietTrackerModelTest, UsersAreAddedSelectedAndDeleted)
{
    CDietTrackerModel& m = Open();
    EXPECT_EQ(m.AddUser("", chart), CDietTrackerModel::AddUserOutcome::EmptyName);
    EXPECT_EQ(m.tracker().GetCount(), 0);
    m.AddUser("Dad", chart);
    m.AddDayTotals(Totals(80, 275, 70), chart);
    m.AddUser("Mom", chart);
    m.AddUser("Kid", chart);
    EXPECT_EQ(m.CurrentUser(), 2);
    m.SelectUser(0, chart);
    EXPECT_EQ(chart.chart.NumPoints(), 1);

    // Removing Mom moves Kid from position 2 to 1, so positions noted before a deletion may name
    // someone else afterwards.
    m.DeleteUser(1, chart);
    EXPECT_EQ(m.tracker().GetCount(), 2);
    EXPECT_EQ(m.tracker().GetAt(1).GetName(), "Kid");
    EXPECT_EQ(m.CurrentUser(), 0) << "the first remaining user is chosen";
    m.DeleteUser(5, chart);  // no such entry: nothing happens
    EXPECT_EQ(m.tracker().GetCount(), 2);

    // The same position is deleted twice on purpose: once Dad is gone, Kid has moved up to 0.
    m.DeleteUser(0, chart);
    m.DeleteUser(0, chart);
    EXPECT_EQ(m.CurrentUser(), -1);
    EXPECT_EQ(m.Buttons(), DietTrackerButtons{});
    EXPECT_EQ(chart.chart.NumPoints(), 0) << "the deleted user's record is not left on the chart";
    EXPECT_EQ(m.DaysText(), "0 days");
}

TEST_F(DietTrackerModelTest, PrintingTitlesTheChartForThePrintOnly)
{
    CDietTrackerModel& m = Open();
    // With no user the call reports false and sends no print request.
    EXPECT_FALSE(m.PrintChart(chart));
    EXPECT_TRUE(chart.printedTitles.empty());
    m.AddUser("Dad", chart);
    m.AddDayTotals(Totals(80, 275, 70), chart);
    m.AddDayTotals(Totals(80, 275, 70), chart);
    EXPECT_TRUE(m.PrintChart(chart));
    // The spy saw the title during the print, while the chart itself has none afterwards.
    EXPECT_EQ(chart.printedTitles, std::vector<std::string>{"Dad's diet record over 2 days"});
    EXPECT_EQ(chart.chart.Title(), "");
}

TEST_F(DietTrackerModelTest, ChartStylesSetTheGraphStyle)
{
    CDietTrackerModel& m = Open();
    // The argument is a position in kChartStyles, not the control's own style number: position 0
    // sets style 2 and position 1 sets style 0. A position outside the list leaves the style as it
    // was.
    m.ChooseChartStyle(1, chart);
    EXPECT_EQ(chart.chart.GraphStyle(), 0);
    m.ChooseChartStyle(0, chart);
    EXPECT_EQ(chart.chart.GraphStyle(), 2);
    m.ChooseChartStyle(7, chart);
    EXPECT_EQ(chart.chart.GraphStyle(), 2);
    EXPECT_STREQ(CDietTrackerModel::kChartStyles[0].name, "Caloric percentage");
    EXPECT_STREQ(CDietTrackerModel::kChartStyles[1].name, "Calories from nutrient");
}

TEST_F(DietTrackerModelTest, SaveWritesTheWholeFileAndOpeningReadsItBack)
{
    CDietTrackerModel& m = Open();
    m.AddUser("Dad", chart);
    m.AddDayTotals(Totals(80, 275, 70), chart);
    ASSERT_TRUE(m.Save());
    const std::string dad = FileBytes();
    // 2 bytes for the user count, 6 + 16 for the class header and name, 1 + 3 for "Dad", 2 for the
    // value count and 3 × 2 for the values make 36.
    EXPECT_EQ(dad.size(), 36u);

    // Changes not saved are not in the file.
    m.AddUser("Mom", chart);
    EXPECT_EQ(FileBytes(), dad);

    // From here on m refers to a destroyed model, and Mom, who was not saved, is gone with it.
    CDietTrackerModel& again = Open();
    EXPECT_TRUE(openResult);
    ASSERT_EQ(again.tracker().GetCount(), 1);
    EXPECT_EQ(again.CurrentUser(), 0);
    EXPECT_EQ(again.DaysText(), "1 days");
    EXPECT_EQ(chart.chart.Value(1, 0), 1100);
    // Saving an unchanged record must reproduce the file exactly.
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(FileBytes(), dad);
}

TEST_F(DietTrackerModelTest, AnUnreadableFileIsReportedAndReplacedOnlyOnceTheUserAgrees)
{
    // The lengths are passed along because the bytes contain zeros, at which a plain C string
    // would end.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", std::string("\x01\x00\xff\xff\x00\x00\x10\x00CUserDietHist", 15)},
        {"unknown class", std::string("\x01\x00\xff\xff\x00\x00\x08\x00CNothing\x00\x00\x00", 19)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(dir.path / "dt.dat", c.bytes);
        CDietTrackerModel& m = Open();
        EXPECT_FALSE(openResult);
        // rfind with position 0 finds the text only at the very start, so the notice may go on
        // with further advice without breaking the test.
        EXPECT_EQ(m.OpenNotice().rfind("\"dt.dat\" could not be read: Unexpected file format.", 0), 0u)
            << m.OpenNotice();
        EXPECT_EQ(m.tracker().GetCount(), 0);
        const auto question = m.SaveQuestion();
        ASSERT_TRUE(question);
        EXPECT_EQ(question->rfind("\"dt.dat\" could not be read when the Diet Tracker opened", 0), 0u) << *question;
        // Neither opening nor asking for the question may touch the file, so the user can still
        // keep it.
        EXPECT_EQ(FileBytes(), c.bytes);

        // Save does not wait for an answer. The caller has to put the question first; a successful
        // save replaces the file and settles the question.
        m.AddUser("Dad", chart);
        ASSERT_TRUE(m.Save());
        EXPECT_FALSE(m.SaveQuestion());
        CDietTracker written;
        ASSERT_TRUE(written.Read(FileBytes()));
        EXPECT_EQ(written.GetCount(), 1);
    }
}

TEST_F(DietTrackerModelTest, AStrayValueDropsOnlyThatUsersIncompleteLastDay)
{
    // Dad [320, 1100, 630], Mom [1, 2, 3, 4].
    const std::string file = std::string("\x02\x00\xff\xff\x00\x00\x10\x00", 8) + "CUserDietHistory" +
                             std::string("\x03") + "Dad" + std::string("\x03\x00\x40\x01\x4c\x04\x76\x02", 8) +
                             std::string("\x01\x80\x03", 3) + "Mom" +
                             std::string("\x04\x00\x01\x00\x02\x00\x03\x00\x04\x00", 10);
    // Mom's record announces four values, one more than a whole day, so her 4 is dropped and [1,
    // 2, 3] stays. In Dad's, 40 01 is 0x0140 = 320, low byte first. The names are joined on as
    // separate strings because a hex escape would swallow a following C or D as another digit.
    WriteFile(dir.path / "dt.dat", file);
    CDietTrackerModel& m = Open();
    // A partial read still counts as success, unlike an unreadable file. Only the notice and the
    // question before saving tell the user that something was left out.
    EXPECT_TRUE(openResult);
    ASSERT_EQ(m.tracker().GetCount(), 2);
    EXPECT_EQ(m.tracker().GetAt(0).values(), (std::vector<uint16_t>{320, 1100, 630}));
    EXPECT_EQ(m.tracker().GetAt(1).values(), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(m.CurrentUser(), 0);
    EXPECT_EQ(m.DaysText(), "1 days");
    EXPECT_EQ(
        m.OpenNotice().rfind("\"dt.dat\" could be read only in part: the incomplete last day of Mom was left out.", 0),
        0u)
        << m.OpenNotice();

    // Nothing is written over the file until the user agrees.
    ASSERT_TRUE(m.SaveQuestion());
    EXPECT_EQ(FileBytes(), file);
    ASSERT_TRUE(m.Save());
    EXPECT_FALSE(m.SaveQuestion());
    // The saved file holds whole days only, so the next opening has nothing to report.
    CDietTrackerModel& again = Open();
    EXPECT_TRUE(again.OpenNotice().empty());
    EXPECT_EQ(again.tracker().GetAt(1).values(), (std::vector<uint16_t>{1, 2, 3}));
}

TEST_F(DietTrackerModelTest, AFailedSaveKeepsTheOldFile)
{
    CDietTrackerModel& m = Open();
    m.AddUser("Dad", chart);
    ASSERT_TRUE(m.Save());
    const std::string before = FileBytes();
    m.AddDayTotals(Totals(1, 2, 3), chart);
    // The next write fails as if the disk were full. The hook holds for that one write, so the
    // second Save goes through.
    test_hooks::FailNextAtomicWriteAfter(5, ENOSPC);
    const DocumentResult saved = m.Save();
    EXPECT_FALSE(saved);
    EXPECT_FALSE(saved.message.empty());
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(m.Save()) << "the data are still there to save again";
}

TEST_F(DietTrackerModelTest, AUsersRecordStopsAtWhatTheFileCanCount)
{
    WriteFile(dir.path / "dt.dat", [] {
        // Filling the values directly reaches the limit in one step, without charting each day on
        // the way. The file keeps the number of values of a user as a 2-byte count, which is what
        // bounds the record.
        CDietTracker tracker;
        tracker.AddUser("Dad");
        tracker.GetAt(0).values().assign(static_cast<size_t>(CDietTrackerModel::kMaxDays) * 3, 1);
        std::string bytes;
        EXPECT_TRUE(tracker.Write(bytes));
        return bytes;
    }());
    CDietTrackerModel& m = Open();
    ASSERT_EQ(m.DayCount(), CDietTrackerModel::kMaxDays);
    // The day is refused as a whole rather than cut short, so the record keeps its whole days and
    // can still be saved.
    EXPECT_EQ(m.AddDayTotals(Totals(1, 1, 1), chart), CDietTrackerModel::AddDayOutcome::Full);
    EXPECT_EQ(m.DayCount(), CDietTrackerModel::kMaxDays);
    EXPECT_TRUE(m.Save());
}
