#pragma once

// One place that shows and reads quantities in the units the user chose. Files and the profile
// keep their own units (kilocalories, whole pounds, whole inches); only what is shown and typed
// is converted, so a file written with metric display is byte for byte the same.

#include "core/calc/SpinStep.h"
#include "core/settings/Profile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

enum class EnergyUnit { Kilocalorie, Kilojoule };
enum class WeightUnit { Pound, Kilogram };
enum class HeightUnit { FeetInches, Centimetre };

struct DisplayUnits {
    EnergyUnit energy = EnergyUnit::Kilocalorie;
    WeightUnit weight = WeightUnit::Pound;
    HeightUnit height = HeightUnit::FeetInches;
    friend bool operator==(const DisplayUnits&, const DisplayUnits&) = default;
};

inline constexpr double kKilojoulesPerKilocalorie = 4.184;
inline constexpr double kKilogramsPerPound = 0.45359237;
inline constexpr double kCentimetresPerInch = 2.54;

// The units of a user who has chosen none: kilocalories always; kilograms and centimetres when
// the locale is metric. Only a real language locale counts: "C" and "POSIX" (which Qt reports as
// metric) are no one's choice and keep pounds and feet.
DisplayUnits DefaultDisplayUnits(std::string_view localeName, bool localeIsMetric);

// The profile's "Units" section ("Energy" kcal|kJ, "Weight" lb|kg, "Height" ft/in|cm); a key that
// is missing or holds anything else takes its value from `defaults`.
DisplayUnits ReadDisplayUnits(const Profile& profile, const DisplayUnits& defaults);
void WriteDisplayUnits(Profile& profile, const DisplayUnits& units);

std::string_view UnitName(EnergyUnit unit);  // "kcal", "kJ"
std::string_view UnitName(WeightUnit unit);  // "lb", "kg"
std::string_view UnitName(HeightUnit unit);  // "ft/in", "cm"
// The names above back to units (any case); nothing for another text.
std::optional<EnergyUnit> ParseEnergyUnit(std::string_view name);
std::optional<WeightUnit> ParseWeightUnit(std::string_view name);
std::optional<HeightUnit> ParseHeightUnit(std::string_view name);

// --- Energy: stored in whole kilocalories.
// The value in `unit`, rounded to a whole number (half away from zero).
int64_t EnergyInUnit(int64_t kilocalories, EnergyUnit unit);
// The same unrounded, for a chart: its shares and proportions stay those of the stored values.
double EnergyValueIn(double kilocalories, EnergyUnit unit);
// "2650" or "11088"; with `withUnit` "2650 kcal" or "11088 kJ".
std::string FormatEnergy(int64_t kilocalories, EnergyUnit unit, bool withUnit = true);
// A typed whole or decimal number in `unit` back to whole kilocalories; nothing when the text
// is not a number.
std::optional<int64_t> ParseEnergy(std::string_view text, EnergyUnit unit);

// --- The analyses' nutrient values (panel, printout, charts): energy in `unit`, every other
// nutrient as stored. A negative value (a total that is not available) stays negative; a value
// beyond 32 bits after conversion is the largest one.
int32_t NutrientValueIn(int nutrient, int32_t value, EnergyUnit unit);
// The unit word and its abbreviation: "kcalorie"/"kcal" or "kjoule"/"kJ" for energy, else the
// nutrient's own.
std::string NutrientUnitIn(int nutrient, EnergyUnit unit);
std::string NutrientUnitAbbreviationIn(int nutrient, EnergyUnit unit);

// --- Body weight: stored in whole pounds.
// Kilograms with one decimal ("81.6"), pounds whole ("180"); with `withUnit` the unit follows.
std::string FormatWeight(int pounds, WeightUnit unit, bool withUnit = true);
// A computed weight or weight change in pounds, as the plan shows it: one decimal below 10,
// whole from there ("0.8", "12"), in `unit`; "NA " when negative.
std::string FormatPoundsIn(double pounds, WeightUnit unit);
// A typed number in `unit` back to whole pounds (nearest); nothing when it is not a number.
std::optional<int> ParseWeight(std::string_view text, WeightUnit unit);

// --- Height: stored in whole inches.
// 5'8" or "173" (centimetres, whole); with `withUnit` "173 cm".
std::string FormatHeight(int inches, HeightUnit unit, bool withUnit = true);
// Feet and inches as 5'8", 5'8, "5 8" or "5 ft 8 in", or whole inches alone ("68"); centimetres as
// a number. Back to whole inches (nearest); nothing when the text is no height.
std::optional<int> ParseHeight(std::string_view text, HeightUnit unit);

// A stored value on a tool's grid: low, low + grid, ... up to high.
struct StoredRange {
    int low = 0;
    int high = 0;
    int grid = 1;
};

// The stored value nearest to `value` that lies on the range's grid and within it.
int SnapToRange(int value, const StoredRange& range);

// One spin step of a weight shown in `unit`: in pounds one grid step, as the tools always did;
// in kilograms the stored value nearest to the shown one plus or minus half a kilogram, and at
// least one grid step, so the shown number moves by a metric step. At a bound the value stays
// there. Returns true when the value changed.
bool StepWeight(int& pounds, SpinStep step, WeightUnit unit, const StoredRange& range);
// The same for a height: one grid step in either unit (an inch moves the centimetres by 2 or 3).
bool StepHeight(int& inches, SpinStep step, HeightUnit unit, const StoredRange& range);

// Whether kilograms typed to a tenth (700 for 70.0 kg) are stored as `pounds`: their nearest
// whole pound, on the range's grid and within it. While they are, a field shows the typed figure
// rather than the conversion of the pounds (70.0, not 69.9); a coarser grid that moved the value
// further shows what it made of it.
bool KilogramTenthsGive(int tenths, int pounds, const StoredRange& range);

// --- One value field of a tool: what it holds, its stored range and the units it is shown in.
enum class Quantity { Number, Weight, Height };

struct QuantityField {
    Quantity quantity = Quantity::Number;
    StoredRange range;
    DisplayUnits units;

    // The stored value as the field shows it, without its unit ("81.6", 5'8", "173", "40"); a
    // weight shown in kilograms shows `typedTenths` instead while they give `stored`.
    std::string Text(int stored, std::optional<int> typedTenths = std::nullopt) const;
    // The unit shown beside the field: "lb", "kg", "cm"; nothing for feet and inches (the text
    // carries its marks) and for plain numbers.
    std::string UnitText() const;
    // One spin step in the shown unit (StepWeight, StepHeight, or one grid step).
    bool Step(int& stored, SpinStep step) const;

    // A typed text: the stored value (converted, nearest on the grid) or why it is refused.
    enum class Refusal { None, NotANumber, OutOfRange };
    struct Typed {
        int value = 0;
        Refusal refusal = Refusal::None;
        std::optional<int> kilogramTenths;  // a weight typed in kilograms, to a tenth, when it gives `value`
    };
    Typed Parse(std::string_view text) const;
};

}  // namespace corvane
