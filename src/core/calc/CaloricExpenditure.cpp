#include "core/calc/CaloricExpenditure.h"

#include "core/food/Format.h"
#include "core/settings/Profile.h"
#include "core/settings/ProfileKeys.h"

#include <algorithm>

namespace corvane {

namespace {
// Names are shown exactly as here, the double blanks that align their numbers included.
constexpr std::array<Activity, kActivityCount> kActivities{{
    {"Aerobic dance, intense", 67},
    {"Aerobic dance, medium", 51},
    {"Archery", 32},
    {"Ax chopping, fast", 148},
    {"Badminton", 48},
    {"Baseball pitching", 36},
    {"Basketball", 69},
    {"Billiards", 21},
    {"Bookbinding", 19},
    {"Bowling, continuous", 40},
    {"Boxing", 111},
    {"Boxing, sparring", 69},
    {"Calisthenics", 30},
    {"Canoeing", 22},
    {"Card playing", 12},
    {"Carpentry", 26},
    {"Carrying logs", 93},
    {"Cello playing, sitting", 20},
    {"Cleaning", 29},
    {"Climbing hills with 10 lb. load", 64},
    {"Climbing hills with 20 lb. load", 70},
    {"Climbing hills with 40 lb. load", 73},
    {"Climbing hills with no load", 60},
    {"Conducting music", 19},
    {"Cooking", 24},
    {"Cricket, batting", 41},
    {"Cricket, bowling", 45},
    {"Croquet", 29},
    {"Cycling, 10 mph", 50},
    {"Cycling, 5 mph", 32},
    {"Cycling, racing", 84},
    {"Dancing, ballroom", 25},
    {"Digging", 63},
    {"Digging trenches", 72},
    {"Drawing, standing", 18},
    {"Driving car", 12},
    {"Driving tractor", 18},
    {"Eating, sitting", 11},
    {"Felling trees", 66},
    {"Fencing", 30},
    {"Field hockey", 67},
    {"Fishing", 31},
    {"Flute playing, sitting", 17},
    {"Food shopping", 31},
    {"Football", 66},
    {"Forking straw bales", 69},
    {"Gardening", 21},
    {"Golf", 42},
    {"Gymnastics", 33},
    {"Hoeing", 45},
    {"Horn playing, sitting", 14},
    {"Horseback riding, galloping", 68},
    {"Horseback riding, trotting", 55},
    {"Horseback riding, walking", 20},
    {"House painting, exteriors", 38},
    {"Housework", 18},
    {"Judo", 97},
    {"Jumping rope,  70 jumps per minute", 81},
    {"Jumping rope,  80 jumps per minute", 82},
    {"Jumping rope, 125 jumps per minute", 88},
    {"Jumping rope, 145 jumps per minute", 98},
    {"Knitting", 11},
    {"Lawn mowing", 56},
    {"Lying still", 8},
    {"Marching, rapid", 71},
    {"Milking cows by hand", 27},
    {"Milking cows by machine", 11},
    {"Mopping floors", 31},
    {"Organ playing, sitting", 26},
    {"Piano playing, sitting", 20},
    {"Planting by hand", 54},
    {"Plastering", 39},
    {"Playing drums, sitting", 33},
    {"Racquetball", 89},
    {"Raking", 27},
    {"Roller skating", 35},
    {"Rowing boat, 2.5 mph", 30},
    {"Rowing, machine", 72},
    {"Rowing, scull racing", 84},
    {"Running,  6 min mile", 126},
    {"Running,  7 min mile", 114},
    {"Running,  8 min mile", 104},
    {"Running,  9 min mile", 96},
    {"Running, 12 min mile", 67},
    {"Sawing, hand", 61},
    {"Sawing, power", 37},
    {"Scraping paint", 31},
    {"Scrubbing floors", 54},
    {"Sewing by hand", 16},
    {"Sewing by machine", 22},
    {"Shining shoes", 18},
    {"Shoveling coal", 54},
    {"Shoveling grain", 42},
    {"Sitting still", 10},
    {"Skiing, cross-country, moderate speed", 59},
    {"Skiing, cross-country, uphill", 137},
    {"Skiing, cross-country, walking", 71},
    {"Skiing, soft snow", 49},
    {"Skin diving, considerable motion", 138},
    {"Snowshoeing, soft snow", 83},
    {"Square dancing", 35},
    {"Squash", 106},
    {"Stacking firewood", 44},
    {"Standing still", 13},
    {"Swimming, backstroke", 84},
    {"Swimming, breaststroke, fast", 81},
    {"Swimming, crawl, fast", 78},
    {"Swimming, crawl, slow", 64},
    {"Swimming, sidestroke", 61},
    {"Table tennis", 34},
    {"Tennis", 54},
    {"Treading water, fast", 85},
    {"Treading water, normal", 31},
    {"Trumpet playing, standing", 15},
    {"Typing, electric", 13},
    {"Typing, manual", 15},
    {"Using computer", 12},
    {"Violin playing, sitting", 22},
    {"Volleyball", 25},
    {"Walking, normal pace, asphalt road", 40},
    {"Walking, normal pace, fields and hills", 41},
    {"Walking, normal pace, grass", 40},
    {"Wallpapering", 24},
    {"Water skiing", 48},
    {"Weeding", 36},
    {"Weight training", 46},
    {"Welding", 26},
    {"Window cleaning", 29},
    {"Woodwind playing, sitting", 16},
    {"Writing, sitting", 14},
}};
}  // namespace

const std::array<Activity, kActivityCount>& GetActivities() { return kActivities; }

bool IsValidActivity(int index) { return index >= 0 && index < kActivityCount; }

const char* GetActivityName(int index) { return IsValidActivity(index) ? kActivities[static_cast<size_t>(index)].name : nullptr; }

int16_t GetActivityFactor(int index) { return IsValidActivity(index) ? kActivities[static_cast<size_t>(index)].factor : int16_t{0}; }

int32_t ComputeCaloriesExpended(uint16_t weight, uint16_t minutes, int activity)
{
    // 300 lb x 180 min x 148 stays far inside 32 bits; 64 bits keep any 16-bit inputs exact too.
    return static_cast<int32_t>(int64_t{weight} * minutes * GetActivityFactor(activity) / 1100);
}

std::string FormatRepetitions(int32_t kcal)
{
    if (kcal <= 0) {
        return "? times.";
    }
    return FormatServings(3200.0 / kcal) + " times.";
}

int32_t ComputeCaloricEquivalence(int32_t kcal, int activity, int32_t currentWeight)
{
    const int64_t divisor = int64_t{currentWeight} * GetActivityFactor(activity);
    if (currentWeight <= 0 || divisor <= 0) {
        return -1;
    }
    const int64_t minutes = int64_t{kcal} * 1100 / divisor;
    return static_cast<int32_t>(std::clamp<int64_t>(minutes, INT32_MIN, INT32_MAX));
}

int32_t ComputeCaloricEquivalence(int32_t kcal, int activity)
{
    const std::optional<int32_t> weight = LoadCurrentWeight();
    return weight ? ComputeCaloricEquivalence(kcal, activity, *weight) : -1;
}

std::optional<int32_t> LoadCurrentWeight()
{
    // -1 is what marks "never stored"; 0 or another non-positive value could only come from a
    // hand-edited profile and would leave nothing to divide by, so it counts as unknown too.
    const int16_t weight = GetProfileInt(profile::kCalExp, profile::kCurrentWeight, -1);
    if (weight <= 0) {
        return std::nullopt;
    }
    return weight;
}

bool IsCurrentWeightStored() { return GetProfileInt(profile::kCalExp, profile::kCurrentWeight, -1) != -1; }

int LoadFavoriteActivity()
{
    const int favorite = GetProfileInt(profile::kCalExp, profile::kFavoriteActivity, -1);
    return IsValidActivity(favorite) ? favorite : -1;
}

std::string FormatCaloricEquivalenceText(int32_t energy, std::optional<int32_t> currentWeight, int favoriteActivity)
{
    if (energy < 0 || !currentWeight || *currentWeight <= 0) {
        return {};
    }
    if (!IsValidActivity(favoriteActivity)) {
        return "Please select your favorite exercise from Caloric Expenditure Dialog.";
    }
    const int32_t minutes = ComputeCaloricEquivalence(energy, favoriteActivity, *currentWeight);
    return "Caloric equivalence: " + FormatLong(minutes) + " minutes of " + GetActivityName(favoriteActivity);
}

std::string BuildCaloricEquivalenceText(int32_t energy)
{
    return FormatCaloricEquivalenceText(energy, LoadCurrentWeight(), LoadFavoriteActivity());
}

}  // namespace corvane
