/*
 * Relates exercise to energy: a fixed table gives each activity a factor, and the formula weight ×
 * minutes × factor / 1100 is used forwards for calories spent and backwards for the minutes that
 * match a given energy. Activities are addressed by their table index, which is also how the
 * favorite is kept in the profile. Weight and favorite are read from the profile at each call, so
 * nothing is cached here. The text functions compose the template built by their counterpart,
 * which keeps the plain and the translatable wording the same.
 */
#include "core/calc/CaloricExpenditure.h"

#include "core/food/Format.h"
#include "core/settings/Profile.h"
#include "core/settings/ProfileKeys.h"

#include <algorithm>

namespace corvane {

namespace {
// Names are shown exactly as here, the double blanks that align their numbers included.
constexpr std::array<Activity, kActivityCount> kActivities{{
    {QT_TRANSLATE_NOOP("corvane::core", "Aerobic dance, intense"), 67},
    {QT_TRANSLATE_NOOP("corvane::core", "Aerobic dance, medium"), 51},
    {QT_TRANSLATE_NOOP("corvane::core", "Archery"), 32},
    {QT_TRANSLATE_NOOP("corvane::core", "Ax chopping, fast"), 148},
    {QT_TRANSLATE_NOOP("corvane::core", "Badminton"), 48},
    {QT_TRANSLATE_NOOP("corvane::core", "Baseball pitching"), 36},
    {QT_TRANSLATE_NOOP("corvane::core", "Basketball"), 69},
    {QT_TRANSLATE_NOOP("corvane::core", "Billiards"), 21},
    {QT_TRANSLATE_NOOP("corvane::core", "Bookbinding"), 19},
    {QT_TRANSLATE_NOOP("corvane::core", "Bowling, continuous"), 40},
    {QT_TRANSLATE_NOOP("corvane::core", "Boxing"), 111},
    {QT_TRANSLATE_NOOP("corvane::core", "Boxing, sparring"), 69},
    {QT_TRANSLATE_NOOP("corvane::core", "Calisthenics"), 30},
    {QT_TRANSLATE_NOOP("corvane::core", "Canoeing"), 22},
    {QT_TRANSLATE_NOOP("corvane::core", "Card playing"), 12},
    {QT_TRANSLATE_NOOP("corvane::core", "Carpentry"), 26},
    {QT_TRANSLATE_NOOP("corvane::core", "Carrying logs"), 93},
    {QT_TRANSLATE_NOOP("corvane::core", "Cello playing, sitting"), 20},
    {QT_TRANSLATE_NOOP("corvane::core", "Cleaning"), 29},
    {QT_TRANSLATE_NOOP("corvane::core", "Climbing hills with 10 lb. load"), 64},
    {QT_TRANSLATE_NOOP("corvane::core", "Climbing hills with 20 lb. load"), 70},
    {QT_TRANSLATE_NOOP("corvane::core", "Climbing hills with 40 lb. load"), 73},
    {QT_TRANSLATE_NOOP("corvane::core", "Climbing hills with no load"), 60},
    {QT_TRANSLATE_NOOP("corvane::core", "Conducting music"), 19},
    {QT_TRANSLATE_NOOP("corvane::core", "Cooking"), 24},
    {QT_TRANSLATE_NOOP("corvane::core", "Cricket, batting"), 41},
    {QT_TRANSLATE_NOOP("corvane::core", "Cricket, bowling"), 45},
    {QT_TRANSLATE_NOOP("corvane::core", "Croquet"), 29},
    {QT_TRANSLATE_NOOP("corvane::core", "Cycling, 10 mph"), 50},
    {QT_TRANSLATE_NOOP("corvane::core", "Cycling, 5 mph"), 32},
    {QT_TRANSLATE_NOOP("corvane::core", "Cycling, racing"), 84},
    {QT_TRANSLATE_NOOP("corvane::core", "Dancing, ballroom"), 25},
    {QT_TRANSLATE_NOOP("corvane::core", "Digging"), 63},
    {QT_TRANSLATE_NOOP("corvane::core", "Digging trenches"), 72},
    {QT_TRANSLATE_NOOP("corvane::core", "Drawing, standing"), 18},
    {QT_TRANSLATE_NOOP("corvane::core", "Driving car"), 12},
    {QT_TRANSLATE_NOOP("corvane::core", "Driving tractor"), 18},
    {QT_TRANSLATE_NOOP("corvane::core", "Eating, sitting"), 11},
    {QT_TRANSLATE_NOOP("corvane::core", "Felling trees"), 66},
    {QT_TRANSLATE_NOOP("corvane::core", "Fencing"), 30},
    {QT_TRANSLATE_NOOP("corvane::core", "Field hockey"), 67},
    {QT_TRANSLATE_NOOP("corvane::core", "Fishing"), 31},
    {QT_TRANSLATE_NOOP("corvane::core", "Flute playing, sitting"), 17},
    {QT_TRANSLATE_NOOP("corvane::core", "Food shopping"), 31},
    {QT_TRANSLATE_NOOP("corvane::core", "Football"), 66},
    {QT_TRANSLATE_NOOP("corvane::core", "Forking straw bales"), 69},
    {QT_TRANSLATE_NOOP("corvane::core", "Gardening"), 21},
    {QT_TRANSLATE_NOOP("corvane::core", "Golf"), 42},
    {QT_TRANSLATE_NOOP("corvane::core", "Gymnastics"), 33},
    {QT_TRANSLATE_NOOP("corvane::core", "Hoeing"), 45},
    {QT_TRANSLATE_NOOP("corvane::core", "Horn playing, sitting"), 14},
    {QT_TRANSLATE_NOOP("corvane::core", "Horseback riding, galloping"), 68},
    {QT_TRANSLATE_NOOP("corvane::core", "Horseback riding, trotting"), 55},
    {QT_TRANSLATE_NOOP("corvane::core", "Horseback riding, walking"), 20},
    {QT_TRANSLATE_NOOP("corvane::core", "House painting, exteriors"), 38},
    {QT_TRANSLATE_NOOP("corvane::core", "Housework"), 18},
    {QT_TRANSLATE_NOOP("corvane::core", "Judo"), 97},
    {QT_TRANSLATE_NOOP("corvane::core", "Jumping rope,  70 jumps per minute"), 81},
    {QT_TRANSLATE_NOOP("corvane::core", "Jumping rope,  80 jumps per minute"), 82},
    {QT_TRANSLATE_NOOP("corvane::core", "Jumping rope, 125 jumps per minute"), 88},
    {QT_TRANSLATE_NOOP("corvane::core", "Jumping rope, 145 jumps per minute"), 98},
    {QT_TRANSLATE_NOOP("corvane::core", "Knitting"), 11},
    {QT_TRANSLATE_NOOP("corvane::core", "Lawn mowing"), 56},
    {QT_TRANSLATE_NOOP("corvane::core", "Lying still"), 8},
    {QT_TRANSLATE_NOOP("corvane::core", "Marching, rapid"), 71},
    {QT_TRANSLATE_NOOP("corvane::core", "Milking cows by hand"), 27},
    {QT_TRANSLATE_NOOP("corvane::core", "Milking cows by machine"), 11},
    {QT_TRANSLATE_NOOP("corvane::core", "Mopping floors"), 31},
    {QT_TRANSLATE_NOOP("corvane::core", "Organ playing, sitting"), 26},
    {QT_TRANSLATE_NOOP("corvane::core", "Piano playing, sitting"), 20},
    {QT_TRANSLATE_NOOP("corvane::core", "Planting by hand"), 54},
    {QT_TRANSLATE_NOOP("corvane::core", "Plastering"), 39},
    {QT_TRANSLATE_NOOP("corvane::core", "Playing drums, sitting"), 33},
    {QT_TRANSLATE_NOOP("corvane::core", "Racquetball"), 89},
    {QT_TRANSLATE_NOOP("corvane::core", "Raking"), 27},
    {QT_TRANSLATE_NOOP("corvane::core", "Roller skating"), 35},
    {QT_TRANSLATE_NOOP("corvane::core", "Rowing boat, 2.5 mph"), 30},
    {QT_TRANSLATE_NOOP("corvane::core", "Rowing, machine"), 72},
    {QT_TRANSLATE_NOOP("corvane::core", "Rowing, scull racing"), 84},
    {QT_TRANSLATE_NOOP("corvane::core", "Running,  6 min mile"), 126},
    {QT_TRANSLATE_NOOP("corvane::core", "Running,  7 min mile"), 114},
    {QT_TRANSLATE_NOOP("corvane::core", "Running,  8 min mile"), 104},
    {QT_TRANSLATE_NOOP("corvane::core", "Running,  9 min mile"), 96},
    {QT_TRANSLATE_NOOP("corvane::core", "Running, 12 min mile"), 67},
    {QT_TRANSLATE_NOOP("corvane::core", "Sawing, hand"), 61},
    {QT_TRANSLATE_NOOP("corvane::core", "Sawing, power"), 37},
    {QT_TRANSLATE_NOOP("corvane::core", "Scraping paint"), 31},
    {QT_TRANSLATE_NOOP("corvane::core", "Scrubbing floors"), 54},
    {QT_TRANSLATE_NOOP("corvane::core", "Sewing by hand"), 16},
    {QT_TRANSLATE_NOOP("corvane::core", "Sewing by machine"), 22},
    {QT_TRANSLATE_NOOP("corvane::core", "Shining shoes"), 18},
    {QT_TRANSLATE_NOOP("corvane::core", "Shoveling coal"), 54},
    {QT_TRANSLATE_NOOP("corvane::core", "Shoveling grain"), 42},
    {QT_TRANSLATE_NOOP("corvane::core", "Sitting still"), 10},
    {QT_TRANSLATE_NOOP("corvane::core", "Skiing, cross-country, moderate speed"), 59},
    {QT_TRANSLATE_NOOP("corvane::core", "Skiing, cross-country, uphill"), 137},
    {QT_TRANSLATE_NOOP("corvane::core", "Skiing, cross-country, walking"), 71},
    {QT_TRANSLATE_NOOP("corvane::core", "Skiing, soft snow"), 49},
    {QT_TRANSLATE_NOOP("corvane::core", "Skin diving, considerable motion"), 138},
    {QT_TRANSLATE_NOOP("corvane::core", "Snowshoeing, soft snow"), 83},
    {QT_TRANSLATE_NOOP("corvane::core", "Square dancing"), 35},
    {QT_TRANSLATE_NOOP("corvane::core", "Squash"), 106},
    {QT_TRANSLATE_NOOP("corvane::core", "Stacking firewood"), 44},
    {QT_TRANSLATE_NOOP("corvane::core", "Standing still"), 13},
    {QT_TRANSLATE_NOOP("corvane::core", "Swimming, backstroke"), 84},
    {QT_TRANSLATE_NOOP("corvane::core", "Swimming, breaststroke, fast"), 81},
    {QT_TRANSLATE_NOOP("corvane::core", "Swimming, crawl, fast"), 78},
    {QT_TRANSLATE_NOOP("corvane::core", "Swimming, crawl, slow"), 64},
    {QT_TRANSLATE_NOOP("corvane::core", "Swimming, sidestroke"), 61},
    {QT_TRANSLATE_NOOP("corvane::core", "Table tennis"), 34},
    {QT_TRANSLATE_NOOP("corvane::core", "Tennis"), 54},
    {QT_TRANSLATE_NOOP("corvane::core", "Treading water, fast"), 85},
    {QT_TRANSLATE_NOOP("corvane::core", "Treading water, normal"), 31},
    {QT_TRANSLATE_NOOP("corvane::core", "Trumpet playing, standing"), 15},
    {QT_TRANSLATE_NOOP("corvane::core", "Typing, electric"), 13},
    {QT_TRANSLATE_NOOP("corvane::core", "Typing, manual"), 15},
    {QT_TRANSLATE_NOOP("corvane::core", "Using computer"), 12},
    {QT_TRANSLATE_NOOP("corvane::core", "Violin playing, sitting"), 22},
    {QT_TRANSLATE_NOOP("corvane::core", "Volleyball"), 25},
    {QT_TRANSLATE_NOOP("corvane::core", "Walking, normal pace, asphalt road"), 40},
    {QT_TRANSLATE_NOOP("corvane::core", "Walking, normal pace, fields and hills"), 41},
    {QT_TRANSLATE_NOOP("corvane::core", "Walking, normal pace, grass"), 40},
    {QT_TRANSLATE_NOOP("corvane::core", "Wallpapering"), 24},
    {QT_TRANSLATE_NOOP("corvane::core", "Water skiing"), 48},
    {QT_TRANSLATE_NOOP("corvane::core", "Weeding"), 36},
    {QT_TRANSLATE_NOOP("corvane::core", "Weight training"), 46},
    {QT_TRANSLATE_NOOP("corvane::core", "Welding"), 26},
    {QT_TRANSLATE_NOOP("corvane::core", "Window cleaning"), 29},
    {QT_TRANSLATE_NOOP("corvane::core", "Woodwind playing, sitting"), 16},
    {QT_TRANSLATE_NOOP("corvane::core", "Writing, sitting"), 14},
}};
}  // namespace

// The position in this table is the activity's number everywhere else, including the stored
// favorite. Inserting, removing or reordering entries would make an already stored number pick a
// different activity.
const std::array<Activity, kActivityCount>& GetActivities() { return kActivities; }

// The one range check that the lookups and the stored favorite rely on; -1, used for "no
// favorite", fails it like any other index outside the table.
bool IsValidActivity(int index) { return index >= 0 && index < kActivityCount; }

// Returns null for an index outside the table, so callers have to check the index or the result
// before making a string of it. The pointer refers to a string literal and stays valid for the
// whole run; the name is untranslated.
const char* GetActivityName(int index)
{
    return IsValidActivity(index) ? kActivities[static_cast<size_t>(index)].name : nullptr;
}

// An invalid index gives factor 0 instead of an error. That turns into 0 calories in
// ComputeCaloriesExpended and into -1 in ComputeCaloricEquivalence, where it would otherwise be a
// division by zero.
int16_t GetActivityFactor(int index)
{
    return IsValidActivity(index) ? kActivities[static_cast<size_t>(index)].factor : int16_t{0};
}

// The division comes last, so only the final result is truncated: 180 lb for 60 minutes at factor
// 54 is 583200 / 1100 = 530. Even the largest 16-bit weight and time at the top factor 148 give
// about 578 million, which fits the returned type.
int32_t ComputeCaloriesExpended(uint16_t weight, uint16_t minutes, int activity)
{
    // 300 lb x 180 min x 148 stays far inside 32 bits; 64 bits keep any 16-bit inputs exact too.
    return static_cast<int32_t>(int64_t{weight} * minutes * GetActivityFactor(activity) / 1100);
}

std::string FormatRepetitions(int32_t kcal, bool perKilogram)
{
    return Compose(RepetitionsTemplate(kcal, perKilogram));
}

// Divides the energy of a lost kilogram or pound by what one session spends, so a smaller kcal
// gives more repetitions.
TextTemplate RepetitionsTemplate(int32_t kcal, bool perKilogram)
{
    // Zero would be a division by zero and a negative value has no meaning as a count, so both
    // show a question mark instead of a number.
    if (kcal <= 0) {
        return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "? times."));
    }
    return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1 times."),
                            {FormatServings((perKilogram ? kKcalPerKilogramLost : kKcalPerPoundLost) / kcal)});
}

// Solves the formula of ComputeCaloriesExpended for the minutes and drops the remainder. A round
// trip can therefore lose a minute: 60 minutes at 180 lb and factor 54 give 530 kcal, and 530 ×
// 1100 / 9720 gives back 59. The result is -1 when the weight or the activity is unusable.
int32_t ComputeCaloricEquivalence(int32_t kcal, int activity, int32_t currentWeight)
{
    // Widened before multiplying, because a large 32-bit weight times the factor can exceed 32
    // bits.
    const int64_t divisor = int64_t{currentWeight} * GetActivityFactor(activity);
    // The divisor test also catches an invalid activity, whose factor is 0 even when the weight is
    // fine.
    if (currentWeight <= 0 || divisor <= 0) {
        return -1;
    }
    const int64_t minutes = int64_t{kcal} * 1100 / divisor;
    // A tiny weight can push the quotient out of range: at 1 lb and factor 8, the largest kcal
    // value would give about 295 billion minutes. Clamping first keeps the narrowing from changing
    // the number into an unrelated one.
    return static_cast<int32_t>(std::clamp<int64_t>(minutes, INT32_MIN, INT32_MAX));
}

// Takes the weight from the profile. An unknown weight gives the same -1 as an invalid activity,
// so a caller that must tell them apart has to load the weight itself.
int32_t ComputeCaloricEquivalence(const Profile& profile, int32_t kcal, int activity)
{
    const std::optional<int32_t> weight = LoadCurrentWeight(profile);
    return weight ? ComputeCaloricEquivalence(kcal, activity, *weight) : -1;
}

std::optional<int32_t> LoadCurrentWeight(const Profile& profile)
{
    // -1 is what marks "never stored"; 0 or another non-positive value could only come from a
    // hand-edited profile and would leave nothing to divide by, so it counts as unknown too.
    const int16_t weight = profile.GetInt(profile::kCalExp, profile::kCurrentWeight, -1);
    if (weight <= 0) {
        return std::nullopt;
    }
    return weight;
}

// Asks only whether the entry differs from -1, not whether it is usable. A stored 0 counts as
// stored here, while LoadCurrentWeight reports it as unknown, so a true result does not promise a
// weight to calculate with.
bool IsCurrentWeightStored(const Profile& profile)
{
    return profile.GetInt(profile::kCalExp, profile::kCurrentWeight, -1) != -1;
}

int LoadFavoriteActivity(const Profile& profile)
{
    const int favorite = profile.GetInt(profile::kCalExp, profile::kFavoriteActivity, -1);
    // A stored number that lies outside the table is treated like a missing one, so callers see
    // either a valid index or -1.
    return IsValidActivity(favorite) ? favorite : -1;
}

// Has three outcomes: an empty template when there is nothing to calculate, a request to choose an
// exercise, or the finished sentence. The weight is tested before the favorite, so with both
// missing the result is empty and the request does not appear.
TextTemplate CaloricEquivalenceTemplate(int32_t energy, std::optional<int32_t> currentWeight, int favoriteActivity)
{
    // An energy of 0 passes and leads to 0 minutes; only negative values are turned away. The
    // weight is tested for its sign as well, since a caller may pass one that did not come from
    // LoadCurrentWeight.
    if (energy < 0 || !currentWeight || *currentWeight <= 0) {
        return {};
    }
    if (!IsValidActivity(favoriteActivity)) {
        return MakeTextTemplate(QT_TRANSLATE_NOOP(
            "corvane::core", "Please select your favorite exercise from Caloric Expenditure Dialog."));
    }
    // The checks above leave a non-negative energy, a positive weight and a valid activity, so the
    // -1 result cannot occur here and the name below is not null.
    const int32_t minutes = ComputeCaloricEquivalence(energy, favoriteActivity, *currentWeight);
    TextTemplate text = MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "Caloric equivalence: %1 minutes of %2"),
                                         {FormatLong(minutes), GetActivityName(favoriteActivity)});
    // Bit 1 selects the second argument, counted from 0: the activity name, which is itself a
    // translatable string in the table. The minutes in bit 0 stay unmarked. If the arguments
    // change places, this bit has to move with the name.
    text.markedArgs = 1u << 1;
    return text;
}

std::string FormatCaloricEquivalenceText(int32_t energy, std::optional<int32_t> currentWeight, int favoriteActivity)
{
    return Compose(CaloricEquivalenceTemplate(energy, currentWeight, favoriteActivity));
}

std::string BuildCaloricEquivalenceText(const Profile& profile, int32_t energy)
{
    return Compose(BuildCaloricEquivalenceTemplate(profile, energy));
}

// Both settings are loaded anew, so a weight or favorite stored since the last call takes effect
// at the next one. Either may be missing; the called function sorts out which text that leads to.
TextTemplate BuildCaloricEquivalenceTemplate(const Profile& profile, int32_t energy)
{
    return CaloricEquivalenceTemplate(energy, LoadCurrentWeight(profile), LoadFavoriteActivity(profile));
}

}  // namespace corvane
