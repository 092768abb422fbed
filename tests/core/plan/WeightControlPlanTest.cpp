/*
 * Tests the model behind the weight control plan: settings read from a profile, a list of diary
 * files whose day totals are summed and averaged, and a weight projection made from both. A test
 * writes the profile, builds the model, adds or removes files or spins a setting, and then
 * compares the numbers and the texts the model offers. The first fixture replaces file reading
 * with a map of totals, which keeps the arithmetic easy to follow. The second one uses real files
 * in a temporary folder to check the listing and the reading. The profile has to be written before
 * the model is built, because the settings are taken at that moment.
 */
#include "support/CalcProfileFixture.h"

#include "core/diary/CDay.h"
#include "core/diary/DiaryFile.h"
#include "core/settings/Profile.h"
#include "core/plan/CWeightControlPlanModel.h"
#include "core/food/FoodCatalog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <map>

namespace corvane {
namespace {

using testing::CalcProfileTest;

// The weight is fixed at 500 since no check here depends on it. Nutrients that are not passed are
// 0, which suits tests that look at energy alone.
CNutrients Day(int32_t energy, int32_t protein = 0, int32_t carbohydrate = 0, int32_t fat = 0)
{
    CNutrients n;
    n[kWeight] = 500;
    n[kEnergy] = energy;
    n[kProtein] = protein;
    n[kCarbohydrate] = carbohydrate;
    n[kTotalFat] = fat;
    return n;
}

// Plan files by name, with their day totals; reads are counted so tests can see files are read
// anew. Unknown names total to zero like a file that cannot be opened.
class PlanTest : public CalcProfileTest {
protected:
    // The reader holds a pointer to the fixture, so a model must not outlive its test. Totals are
    // looked up at each read, so a test can change days after the model exists and the next read
    // sees it.
    CWeightControlPlanModel MakeModel()
    {
        return CWeightControlPlanModel(catalog, m_profile, m_dir, [this](const std::string& name) {
            ++reads[name];
            const auto it = days.find(name);
            return it == days.end() ? CNutrients{} : it->second;
        });
    }

    FoodCatalog catalog;
    std::map<std::string, CNutrients> days;
    std::map<std::string, int> reads;
};

// Without plan days there is no projection and its texts are empty rather than "0". The direction
// is the exception: it reads "LOSE" from the start.
TEST_F(PlanTest, OpensWithDefaultsAndAnEmptyPlan)
{
    const CWeightControlPlanModel model = MakeModel();
    EXPECT_EQ(model.settings(), (WeightControlPlanSettings{180, 5, 60}));
    EXPECT_EQ(model.MaintenanceText(), "2520");
    EXPECT_EQ(model.PlanDaysText(), "0");
    EXPECT_FALSE(model.CanPrint());
    EXPECT_FALSE(model.projection().has_value());
    for (const std::string& text : {model.AverageEnergyText(), model.FatPercentText(), model.PerWeekText(),
                                    model.PerMonthText(), model.PerQuarterText(), model.ProjectedWeightText()}) {
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(model.DirectionText(), "LOSE");
}

// Profile lines without the section header, and the settings the model must hold after opening
// with them.
struct StoredCase {
    const char* profileText;
    WeightControlPlanSettings opened;
};

// GoogleTest finds this by its name and the argument's namespace. Without it a failing case would
// be printed as raw bytes, including the pointer.
void PrintTo(const StoredCase& c, std::ostream* os) { *os << '"' << c.profileText << '"'; }

class PlanClamping : public PlanTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(PlanClamping, ClampsStoredSettingsAtOpening)
{
    // Has to come before MakeModel, which reads and limits the settings.
    WriteProfile(std::string("[Weight Control Plan]\n") + GetParam().profileText);
    EXPECT_EQ(MakeModel().settings(), GetParam().opened);
}

// The limits are 100 to 400 for weight, 1 to 10 for activity and 7 to 365 for days. A key that is
// absent takes its default of 180, 5 or 60, so the first case ends with 60 days.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, PlanClamping,
    ::testing::Values(StoredCase{"Current Weight=50\nActivity Level=0\n", {100, 1, 60}},
                      StoredCase{"Current Weight=401\nActivity Level=11\nDays=366\n", {400, 10, 365}},
                      StoredCase{"Days=6\n", {180, 5, 7}},
                      StoredCase{"Current Weight=250\nActivity Level=7\nDays=90\n", {250, 7, 90}},
                      // a negative number is a large unsigned one
                      StoredCase{"Current Weight=-1\nActivity Level=-5\nDays=-7\n", {400, 10, 365}}));

// The same or similar keys under other section names must not leak into the plan.
TEST_F(PlanTest, OtherSectionsAreNotItsSettings)
{
    WriteProfile("[CalExp]\nCurrent Weight=120\n[Caloric Need]\nActivity=9\n");
    EXPECT_EQ(MakeModel().settings(), (WeightControlPlanSettings{180, 5, 60}));
}

// The inputs come first, then the maintenance calories as a number and the remaining results as
// the exact texts shown.
struct ProjectionCase {
    WeightControlPlanSettings settings;
    int32_t averageEnergy;
    int32_t maintenance;
    const char* direction;
    const char* week;
    const char* month;
    const char* quarter;
    const char* projected;
};

void PrintTo(const ProjectionCase& c, std::ostream* os)
{
    *os << c.settings.currentWeight << " lbs, level " << c.settings.activityLevel << ", " << c.settings.projectionDays
        << " days, " << c.averageEnergy << " kcal";
}

class PlanProjection : public PlanTest, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(PlanProjection, ShowsTheProjectionOfAOneDayPlan)
{
    const ProjectionCase c = GetParam();
    // The settings can only get into the model through the profile, so the case is written there
    // first. All the values lie within the limits and arrive unchanged.
    WriteProfile("[Weight Control Plan]\nCurrent Weight=" + std::to_string(c.settings.currentWeight) +
                 "\nActivity Level=" + std::to_string(c.settings.activityLevel) +
                 "\nDays=" + std::to_string(c.settings.projectionDays) + "\n");
    // With a single day in the plan its energy is also the average.
    days["a.qvd"] = Day(c.averageEnergy);
    CWeightControlPlanModel model = MakeModel();
    ASSERT_TRUE(model.AddToPlan("a.qvd"));
    EXPECT_EQ(model.maintenanceCalories(), c.maintenance);
    EXPECT_EQ(model.DirectionText(), c.direction);
    EXPECT_EQ(model.PerWeekText(), c.week);
    EXPECT_EQ(model.PerMonthText(), c.month);
    EXPECT_EQ(model.PerQuarterText(), c.quarter);
    EXPECT_EQ(model.ProjectedWeightText(), c.projected);
}

// A pound stands for 3200 calories here. The texts keep one rounded decimal below ten and drop the
// fraction from ten on: 480 over gives 480 × 7 / 3200 = 1.05, shown as "1.1", while 480 × 90 /
// 3200 = 13.5 is shown as "13". Zero has no leading digit and reads ".0". In the last case 37480 ×
// 365 / 3200 = 4275 pounds are added to 180.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, PlanProjection,
                         ::testing::Values(
                             // 320 kcal short: 0.7 a week, 6 lbs in 60 days
                             ProjectionCase{{180, 5, 60}, 2200, 2520, "LOSE", "0.7", "3.0", "9.0", "174"},
                             // 480 kcal over: 9 lbs more after 60 days
                             ProjectionCase{{180, 5, 60}, 3000, 2520, "GAIN", "1.1", "4.5", "13", "189"},
                             // the plan eats exactly what keeps the weight
                             ProjectionCase{{180, 5, 60}, 2520, 2520, "LOSE", ".0", ".0", ".0", "180"},
                             // 10.8 and 18 kcal a pound at the ends of the activity scale
                             ProjectionCase{{100, 1, 7}, 1080, 1080, "LOSE", ".0", ".0", ".0", "100"},
                             ProjectionCase{{400, 10, 365}, 0, 7200, "LOSE", "15", "67", "202", "NA "},
                             // the change in weight truncates toward zero both ways: 3199 × 1 / 3200 is nothing
                             ProjectionCase{{180, 5, 7}, 2520 - 457, 2520, "LOSE", "1.0", "4.3", "12", "180"},
                             ProjectionCase{{180, 5, 7}, 2520 + 457, 2520, "GAIN", "1.0", "4.3", "12", "180"},
                             ProjectionCase{{180, 5, 8}, 2520 + 457, 2520, "GAIN", "1.0", "4.3", "12", "181"},
                             // a day beyond 16 bits still gains instead of wrapping round to a loss
                             ProjectionCase{{180, 5, 365}, 40000, 2520, "GAIN", "81", "351", "1054", "4455"}));

// An intake of 0 makes the daily difference equal to the maintenance calories, so the formula can
// be checked for each allowed weight and level. For 180 lbs. at level 5 it is 35 × 2 × 180 / 5 =
// 2520. The division comes last, so the fraction is lost just once.
TEST(PlanProjectionArithmetic, MaintenanceMatchesTheIntegerFormulaEverywhere)
{
    for (uint16_t w = 100; w <= 400; ++w) {
        for (uint16_t a = 1; a <= 10; ++a) {
            const WeightProjection p = ProjectWeight({w, a, 7}, 0);
            ASSERT_EQ(p.dailyDifference, (25 + 2 * a) * 2 * w / 5) << w << " lbs, level " << a;
        }
    }
}

// The rates stay real numbers, compared with a tolerance: 320 × 7 / 3200 = 0.7, and 30 and 90 days
// give 3.0 and 9.0. The projected weight is a whole number.
TEST(PlanProjectionArithmetic, KeepsTheRealPoundsForThePrintout)
{
    const WeightProjection p = ProjectWeight({180, 5, 60}, 2200);
    EXPECT_EQ(p.dailyDifference, 320);
    EXPECT_FALSE(p.gaining);
    EXPECT_NEAR(p.lbsPerWeek, 0.7, 1e-9);
    EXPECT_NEAR(p.lbsPerMonth, 3.0, 1e-9);
    EXPECT_NEAR(p.lbsPerQuarter, 9.0, 1e-9);
    EXPECT_EQ(p.projectedWeight, 174);
}

TEST_F(PlanTest, ANegativeProjectedWeightIsNotShownAsAWeight)
{
    WriteProfile("[Weight Control Plan]\nCurrent Weight=100\nActivity Level=10\nDays=365\n");
    days["empty.qvd"] = Day(0);
    CWeightControlPlanModel model = MakeModel();
    model.AddToPlan("empty.qvd");
    // 1800 × 365 / 3200 is cut to 205, which leaves -105. The model keeps that number, and only
    // the text hides it behind "NA ".
    EXPECT_EQ(model.projection()->projectedWeight, 100 - 1800 * 365 / 3200);
    EXPECT_EQ(model.ProjectedWeightText(), "NA ");
}

TEST_F(PlanTest, AveragesThePlanDaysAndCountsRepeatedFiles)
{
    days["mon.qvd"] = Day(2000, 100, 200, 50);
    days["tue.qvd"] = Day(3001, 150, 301, 100);
    CWeightControlPlanModel model = MakeModel();
    model.AddToPlan("mon.qvd");
    model.AddToPlan("tue.qvd");
    model.AddToPlan("mon.qvd");
    // The plan is a list in the order of adding, not a set, so a file added twice counts as two
    // days.
    EXPECT_EQ(model.planFiles(), (std::vector<std::string>{"mon.qvd", "tue.qvd", "mon.qvd"}));
    EXPECT_EQ(model.PlanDaysText(), "3");
    EXPECT_EQ(model.planSum()[kEnergy], 7001);
    // 7001 / 3 = 2333.67 and 200 / 3 = 66.67 both lose their fraction. The fat share below is
    // worked out from these cut averages, not from the sums.
    EXPECT_EQ(model.planAverage()[kEnergy], 2333);  // remainder dropped
    EXPECT_EQ(model.planAverage()[kTotalFat], 66);
    EXPECT_EQ(model.AverageEnergyText(), "2333");
    EXPECT_EQ(model.FatPercentText(), "25");  // 66 × 900 / 2333
    EXPECT_EQ(model.projection()->dailyDifference, 2520 - 2333);

    // Removing one occurrence keeps the other.
    ASSERT_TRUE(model.RemoveFromPlan(2));
    EXPECT_EQ(model.planFiles(), (std::vector<std::string>{"mon.qvd", "tue.qvd"}));
    EXPECT_EQ(model.planAverage()[kEnergy], 2500);
    EXPECT_EQ(model.PlanDaysText(), "2");
}

// The direction is kept from the last projection: 4000 is above 2520, so "GAIN" remains after the
// plan is emptied, although the other projection texts go blank. The sum must return to zero in
// full.
TEST_F(PlanTest, RemovingTheLastEntryBlanksTheProjectionButKeepsTheDirection)
{
    days["big.qvd"] = Day(4000, 10, 10, 10);
    CWeightControlPlanModel model = MakeModel();
    model.AddToPlan("big.qvd");
    EXPECT_TRUE(model.CanPrint());
    EXPECT_EQ(model.DirectionText(), "GAIN");
    ASSERT_TRUE(model.RemoveFromPlan(0));
    EXPECT_FALSE(model.CanPrint());
    EXPECT_EQ(model.PlanDaysText(), "0");
    EXPECT_EQ(model.AverageEnergyText(), "");
    EXPECT_EQ(model.FatPercentText(), "");
    EXPECT_EQ(model.PerWeekText(), "");
    EXPECT_EQ(model.ProjectedWeightText(), "");
    EXPECT_EQ(model.DirectionText(), "GAIN");
    EXPECT_EQ(model.planSum(), CNutrients{});
}

// The calls return false and leave the plan alone for an index of -1, an index past the end or an
// empty name. With one entry, index 1 is already past the end.
TEST_F(PlanTest, WithoutASelectionAddAndRemoveDoNothing)
{
    days["a.qvd"] = Day(2000);
    CWeightControlPlanModel model = MakeModel();
    EXPECT_FALSE(model.AddDiaryFile(-1));
    EXPECT_FALSE(model.AddDiaryFile(0));  // the folder holds no diary file
    EXPECT_FALSE(model.AddToPlan(""));
    EXPECT_FALSE(model.RemoveFromPlan(-1));
    EXPECT_FALSE(model.RemoveFromPlan(0));
    model.AddToPlan("a.qvd");
    EXPECT_FALSE(model.RemoveFromPlan(1));
    EXPECT_EQ(model.planDays(), 1);
}

// A file without totals still adds to the number of days, so 3000 calories spread over two days
// show as 1500.
TEST_F(PlanTest, AFileThatCannotBeReadCountsAsAnEmptyDay)
{
    days["a.qvd"] = Day(3000);
    CWeightControlPlanModel model = MakeModel();
    model.AddToPlan("a.qvd");
    model.AddToPlan("gone.qvd");
    EXPECT_EQ(model.planDays(), 2);
    EXPECT_EQ(model.AverageEnergyText(), "1500");
}

TEST_F(PlanTest, EveryChangeReadsThePlanFilesAnewAndTheSumFollowsThem)
{
    days["a.qvd"] = Day(2000);
    days["b.qvd"] = Day(2600);
    CWeightControlPlanModel model = MakeModel();
    model.AddToPlan("a.qvd");
    model.AddToPlan("b.qvd");
    // The file grows on disk while it is in the plan; its removal must not leave a sum that
    // belongs to no plan (it would go below the remaining day, or negative).
    days["a.qvd"] = Day(5000);
    // Taking today's 5000 from the old sum of 4600 would give -400. Adding up the remaining files
    // again gives 2600.
    ASSERT_TRUE(model.RemoveFromPlan(0));
    EXPECT_EQ(model.planSum()[kEnergy], 2600);
    EXPECT_EQ(model.AverageEnergyText(), "2600");
    // The first read comes from adding b.qvd and a further one from removing the other file. The
    // check sets a lower limit, so extra reads are allowed.
    EXPECT_GE(reads["b.qvd"], 2);
}

// Pointers to members let one test body serve all three settings: spin names the method to call
// and value the field it must change. The flag changes is the expected return value, false when
// the setting already stands at its limit.
struct SpinCase {
    bool (CWeightControlPlanModel::*spin)(SpinStep);
    uint16_t WeightControlPlanSettings::*value;
    const char* profileText;
    SpinStep step;
    bool changes;
    uint16_t after;
};

// Shows the profile text and the direction, since a dump of the struct would print pointers to
// members as bytes.
void PrintTo(const SpinCase& c, std::ostream* os)
{
    *os << '"' << c.profileText << "\" " << (c.step == SpinStep::Up ? "up" : "down");
}

class PlanSpins : public PlanTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(PlanSpins, StepByOneAndStopAtTheLimits)
{
    const SpinCase c = GetParam();
    WriteProfile(std::string("[Weight Control Plan]\n") + c.profileText);
    CWeightControlPlanModel model = MakeModel();
    // The call must come before the next check, which reads the setting it has changed.
    EXPECT_EQ((model.*c.spin)(c.step), c.changes);
    EXPECT_EQ(model.settings().*c.value, c.after);
}

using M = CWeightControlPlanModel;
using S = WeightControlPlanSettings;
INSTANTIATE_TEST_SUITE_P(
    Limits, PlanSpins,
    ::testing::Values(SpinCase{&M::SpinWeight, &S::currentWeight, "Current Weight=100\n", SpinStep::Down, false, 100},
                      SpinCase{&M::SpinWeight, &S::currentWeight, "Current Weight=100\n", SpinStep::Up, true, 101},
                      SpinCase{&M::SpinWeight, &S::currentWeight, "Current Weight=400\n", SpinStep::Up, false, 400},
                      SpinCase{&M::SpinActivity, &S::activityLevel, "Activity Level=1\n", SpinStep::Down, false, 1},
                      SpinCase{&M::SpinActivity, &S::activityLevel, "Activity Level=10\n", SpinStep::Up, false, 10},
                      SpinCase{&M::SpinActivity, &S::activityLevel, "Activity Level=10\n", SpinStep::Down, true, 9},
                      SpinCase{&M::SpinDays, &S::projectionDays, "Days=7\n", SpinStep::Down, false, 7},
                      SpinCase{&M::SpinDays, &S::projectionDays, "Days=365\n", SpinStep::Up, false, 365},
                      SpinCase{&M::SpinDays, &S::projectionDays, "Days=364\n", SpinStep::Up, true, 365}));

// The plan stays at 2200 calories throughout, so each change in the results comes from a setting
// alone. The starting 67 days are chosen so that one more day carries the loss over a whole pound,
// from 3.96 to 4.02.
TEST_F(PlanTest, SpinsRecomputeMaintenanceAndProjection)
{
    WriteProfile("[Weight Control Plan]\nDays=67\n");
    days["a.qvd"] = Day(2200);
    CWeightControlPlanModel model = MakeModel();
    model.AddToPlan("a.qvd");
    // 70 × 181 / 5 = 2534, and 2534 - 2200 gives the difference of 334.
    ASSERT_TRUE(model.SpinWeight(SpinStep::Up));  // 181 lbs: 2534
    EXPECT_EQ(model.MaintenanceText(), "2534");
    EXPECT_EQ(model.projection()->dailyDifference, 334);
    ASSERT_TRUE(model.SpinActivity(SpinStep::Down));  // level 4: 181 × 13.2 = 2389.2
    EXPECT_EQ(model.MaintenanceText(), "2389");
    // The difference uses the maintenance after its fraction was cut: 2389 - 2200 = 189.
    EXPECT_EQ(model.ProjectedWeightText(), "178");  // 181 − 189 × 67 / 3200 (3.96)
    ASSERT_TRUE(model.SpinDays(SpinStep::Up));
    EXPECT_EQ(model.DaysText(), "68");
    EXPECT_EQ(model.ProjectedWeightText(), "177");  // 189 × 68 / 3200 = 4.0
}

// Maintenance depends on weight and activity alone, so it follows the spins even with an empty
// plan. The projection needs an average and stays blank.
TEST_F(PlanTest, SpinningWithoutAPlanShowsNoProjection)
{
    CWeightControlPlanModel model = MakeModel();
    ASSERT_TRUE(model.SpinDays(SpinStep::Up));
    ASSERT_TRUE(model.SpinWeight(SpinStep::Up));
    EXPECT_EQ(model.DaysText(), "61");
    EXPECT_EQ(model.MaintenanceText(), "2534");
    EXPECT_EQ(model.ProjectedWeightText(), "");
    EXPECT_EQ(model.PerWeekText(), "");
}

TEST_F(PlanTest, DoneStoresTheThreeSettingsAndNothingElseDoes)
{
    WriteProfile("[Weight Control Plan]\nCurrent Weight=50\n");
    CWeightControlPlanModel model = MakeModel();
    model.SpinWeight(SpinStep::Up);
    model.SpinDays(SpinStep::Down);
    // The file is read before Done so that a write made by opening or spinning would be noticed.
    // The stored 50 is still there although the model already works with 100 and then 101.
    const std::string before = ReadProfile();
    EXPECT_EQ(before, "[Weight Control Plan]\nCurrent Weight=50\n");  // opening and spinning write nothing
    // The weight went from 50 to the lower limit 100 and one step up to 101; the days went from
    // the default 60 down to 59.
    EXPECT_EQ(model.Done(), (WeightControlPlanSettings{101, 5, 59}));
    EXPECT_EQ(m_profile.GetInt(profile::kWeightControlPlan, profile::kPlanCurrentWeight, 0), 101);
    EXPECT_EQ(m_profile.GetInt(profile::kWeightControlPlan, profile::kPlanActivityLevel, 0), 5);
    EXPECT_EQ(m_profile.GetInt(profile::kWeightControlPlan, profile::kPlanDays, 0), 59);
    // A new model reads the profile again, so this shows that the stored values survive a
    // reopening.
    EXPECT_EQ(MakeModel().settings(), (WeightControlPlanSettings{101, 5, 59}));
}

// Works on real files in the fixture's folder and leaves the model its own way of reading them,
// unlike the map used above.
class PlanFolderTest : public CalcProfileTest {
protected:
    // Creates the file or replaces its content. The bytes are written as given, without line end
    // translation. A subfolder in the name has to exist already.
    void Touch(const std::string& name, const std::string& bytes = "")
    {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }

    FoodCatalog catalog;
};

// The ending is matched without regard to case, and the name needs something in front of it:
// ".qvd" alone is not listed. A folder with a fitting name is passed over too, and a folder that
// does not exist gives an empty list instead of an error.
TEST_F(PlanFolderTest, ListsTheDiaryFilesOfTheFolderSortedWithoutRegardToCase)
{
    Touch("b.qvd");
    Touch("A.qvd");
    Touch("c.QVD");
    Touch("notes.txt");
    Touch(".qvd");
    Touch("qvd");
    std::filesystem::create_directory(m_dir / "folder.qvd");
    EXPECT_EQ(CWeightControlPlanModel::ListDiaryFiles(m_dir), (std::vector<std::string>{"A.qvd", "b.qvd", "c.QVD"}));
    EXPECT_TRUE(CWeightControlPlanModel::ListDiaryFiles(m_dir / "missing").empty());
}

TEST_F(PlanFolderTest, FoldersOfOpenDiariesAddTheirFilesByFullPath)
{
    Touch("home.qvd");
    const std::filesystem::path week = m_dir / "week";
    std::filesystem::create_directory(week);
    CDay day;
    day.meal(0).Add(98, 100);
    ASSERT_TRUE(SaveDiaryFile(week / "Monday.qvd", day));
    std::ofstream(week / "b.qvd") << "";
    // The home folder and a folder given twice are listed once.
    CWeightControlPlanModel model(catalog, m_profile, m_dir, {}, {week, m_dir, week / ".", m_dir / "missing"});
    // Home files appear by bare name and the others by full path. The order ignores case here as
    // well; by plain byte order "Monday.qvd" would come before "b.qvd".
    const std::vector<std::string> expected{"home.qvd", (week / "b.qvd").string(), (week / "Monday.qvd").string()};
    EXPECT_EQ(model.diaryFiles(), expected);
    // Index 2 is Monday.qvd, the one file here with real content, so a matching sum proves that
    // the full path can be opened.
    ASSERT_TRUE(model.AddDiaryFile(2));
    EXPECT_EQ(model.planSum(), GetDayTotals(catalog, day));
}

// From the days folder only names that are dates are listed, so days/notes.qvd is left out. The
// other files follow in name order.
TEST_F(PlanFolderTest, DatedDaysComeFirstNewestFirstAndDiariesFromElsewhereCanBeListed)
{
    std::filesystem::create_directory(m_dir / "days");
    for (const char* name : {"days/2026-12-20.qvd", "days/2026-12-24.qvd", "days/notes.qvd", "z.qvd", "A.qvd"}) {
        Touch(name);
    }
    CDay day;
    day.meal(0).Add(98, 100);
    // The name contains .qvd but does not end in it, and the folder must not show up in the list
    // by itself.
    const std::filesystem::path elsewhere = m_dir / "elsewhere.qvd.d";
    std::filesystem::create_directory(elsewhere);
    ASSERT_TRUE(SaveDiaryFile(elsewhere / "old.qvd", day));

    CWeightControlPlanModel model(catalog, m_profile, m_dir);
    EXPECT_EQ(model.diaryFiles(),
              (std::vector<std::string>{"days/2026-12-24.qvd", "days/2026-12-20.qvd", "A.qvd", "z.qvd"}));
    // A diary from elsewhere goes behind the four listed ones, and the result is its index. Asking
    // again returns the same index without a second entry.
    EXPECT_EQ(model.AddListedDiary(elsewhere / "old.qvd"), 4);
    EXPECT_EQ(model.AddListedDiary(elsewhere / "old.qvd"), 4);  // listed once
    ASSERT_TRUE(model.AddDiaryFile(4));
    EXPECT_EQ(model.planSum(), GetDayTotals(catalog, day));
}

// Food is placed in two different meals, so totals that took in just one of them would not match.
TEST_F(PlanFolderTest, TotalsRealDiaryFilesAndCountsBrokenOnesAsZero)
{
    CDay day;
    day.meal(0).Add(98, 100);
    day.meal(4).Add(98, 200);
    ASSERT_TRUE(SaveDiaryFile(m_dir / "good.qvd", day));
    Touch("broken.qvd", "not a diary");
    const CNutrients expected = GetDayTotals(catalog, day);
    // Guards the checks below: if the good file also came to zero, a failed read could not be told
    // from a successful one.
    ASSERT_GT(expected[kEnergy], 0);

    CWeightControlPlanModel model(catalog, m_profile, m_dir);
    ASSERT_EQ(model.diaryFiles(), (std::vector<std::string>{"broken.qvd", "good.qvd"}));
    // Added in reverse of the listing, to show that the plan keeps the order of adding.
    ASSERT_TRUE(model.AddDiaryFile(1));
    ASSERT_TRUE(model.AddDiaryFile(0));
    EXPECT_EQ(model.planFiles(), (std::vector<std::string>{"good.qvd", "broken.qvd"}));
    EXPECT_EQ(model.planSum(), expected);
    // The broken file adds nothing to the sum but is still a day, which halves the average.
    EXPECT_EQ(model.planAverage()[kEnergy], expected[kEnergy] / 2);
    EXPECT_EQ(model.DayTotals("good.qvd"), expected);
    // A missing file gives zero totals as well, so a caller cannot tell it from an empty day by
    // the result.
    EXPECT_EQ(model.DayTotals("missing.qvd"), CNutrients{});
}

}  // namespace
}  // namespace corvane
