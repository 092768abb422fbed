/*
 * Converts between the stored whole kilocalories, pounds and inches and the units on screen, and
 * moves or reads one value field of a tool. Typed text runs through Numbers, which refuses it as a
 * whole at the first foreign sign or word; the result is then converted, rounded and, in
 * QuantityField::Parse, checked against the range and put on the grid. Spin steps end in
 * SnapToRange too, so a stepped value obeys the same grid as a typed one. No state is kept here:
 * the chosen units come with each call, and the profile holds them under the names UnitName gives.
 */
#include "core/units/Units.h"
#include "core/io/Translatable.h"

#include "core/food/Format.h"
#include "core/food/Nutrients.h"
#include "core/io/AsciiCase.h"
#include "core/settings/PersonalDetails.h"
#include "core/settings/Profile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <vector>

namespace corvane {

namespace {

constexpr const char* kUnitsSection = "Units";
constexpr const char* kEnergyKey = "Energy";
constexpr const char* kWeightKey = "Weight";
constexpr const char* kHeightKey = "Height";

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. llround has no defined result beyond 64
// bits, so ToInt and ParseEnergy bound what was typed before they call this.
int64_t RoundHalfAway(double value) { return static_cast<int64_t>(std::llround(value)); }

// The result is a view into the caller's text and lives no longer than that text does.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The numbers in a text (digits with at most one decimal point or comma), in order; nothing when
// the text holds anything but numbers, blanks, the unit names and the feet and inch marks.
std::optional<std::vector<double>> Numbers(std::string_view text, std::string_view allowedWords)
{
    // At most one of `word` and `number` is being filled at a time; a character of another kind
    // closes the running one. "5ft8" therefore reads as 5, the word "ft" and 8 without any blanks.
    std::vector<double> numbers;
    std::string word;
    std::string number;
    auto flushNumber = [&]() -> bool {
        if (number.empty())
            return true;
        // A point without digits would be read by strtod as 0, so it is refused here.
        if (number == "." || number == ",")
            return false;
        std::replace(number.begin(), number.end(), ',', '.');
        numbers.push_back(std::strtod(number.c_str(), nullptr));
        number.clear();
        return true;
    };
    auto flushWord = [&]() -> bool {
        if (word.empty())
            return true;
        const std::string lower = ToLowerAscii(word);
        word.clear();
        // Each allowed word is separated by blanks in `allowedWords`.
        std::string_view rest = allowedWords;
        // Whole words are compared, so "lbs" does not pass merely because "lb" is allowed. The
        // last word has no blank after it: `end` is then npos, and substr takes all that remains.
        // With no allowed words, every word is refused.
        while (!rest.empty()) {
            const std::size_t end = rest.find(' ');
            if (rest.substr(0, end) == lower)
                return true;
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
        return false;
    };
    bool sawPoint = false;
    for (const char c : text) {
        // A second point does not belong to the number and matches no branch below, so "1.2.3" is
        // refused. So is a minus sign, which means no number returned is negative.
        if ((c >= '0' && c <= '9') || ((c == '.' || c == ',') && !sawPoint)) {
            if (!flushWord())
                return std::nullopt;
            if (c == '.' || c == ',')
                sawPoint = true;
            number += c;
            continue;
        }
        if (!flushNumber())
            return std::nullopt;
        // The next number may have a point of its own, as in "5.5 6.5".
        sawPoint = false;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += c;
        } else if (c == ' ' || c == '\t' || c == '\'' || c == '"') {
            if (!flushWord())
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // The text may end in the middle of a number or a word, so both are closed once more. A blank
    // text passes with an empty list, which callers have to check for.
    if (!flushNumber() || !flushWord())
        return std::nullopt;
    return numbers;
}

// Two numbers are refused as well as none, so "80 90" is not taken for 80.
std::optional<double> OneNumber(std::string_view text, std::string_view allowedWords)
{
    const std::optional<std::vector<double>> numbers = Numbers(text, allowedWords);
    if (!numbers || numbers->size() != 1)
        return std::nullopt;
    return numbers->front();
}

// Out-of-range texts still convert; a value beyond what an int holds does not.
std::optional<int> ToInt(double value)
{
    // The bound lies below the largest int, 2147483647, so the cast cannot overflow even after
    // rounding. A very long run of digits becomes infinity in strtod and is refused here.
    if (!std::isfinite(value) || std::fabs(value) > 1e9)
        return std::nullopt;
    return static_cast<int>(RoundHalfAway(value));
}

}  // namespace

DisplayUnits DefaultDisplayUnits(std::string_view localeName, bool localeIsMetric)
{
    DisplayUnits units;
    // rfind with position 0 tests the beginning only, so "C.UTF-8" counts as no language while a
    // name with "C." further on does.
    const bool languageLocale =
        !localeName.empty() && localeName != "C" && localeName != "POSIX" && localeName.rfind("C.", 0) != 0;
    if (languageLocale && localeIsMetric) {
        units.weight = WeightUnit::Kilogram;
        units.height = HeightUnit::Centimetre;
    }
    return units;
}

// Each key is settled by itself: a weight that cannot be parsed leaves the energy and height read
// from the profile untouched.
DisplayUnits ReadDisplayUnits(const Profile& profile, const DisplayUnits& defaults)
{
    DisplayUnits units = defaults;
    if (auto energy = ParseEnergyUnit(profile.GetString(kUnitsSection, kEnergyKey, "")))
        units.energy = *energy;
    if (auto weight = ParseWeightUnit(profile.GetString(kUnitsSection, kWeightKey, "")))
        units.weight = *weight;
    if (auto height = ParseHeightUnit(profile.GetString(kUnitsSection, kHeightKey, "")))
        units.height = *height;
    return units;
}

// All three keys are written, also for a unit that so far came from the defaults; from then on
// ReadDisplayUnits finds it in the profile and no longer follows the locale.
void WriteDisplayUnits(Profile& profile, const DisplayUnits& units)
{
    profile.WriteString(kUnitsSection, kEnergyKey, std::string(UnitName(units.energy)));
    profile.WriteString(kUnitsSection, kWeightKey, std::string(UnitName(units.weight)));
    profile.WriteString(kUnitsSection, kHeightKey, std::string(UnitName(units.height)));
}

// These names are both shown and stored. If one is changed, profiles holding the old name no
// longer parse and ReadDisplayUnits falls back to its defaults.
std::string_view UnitName(EnergyUnit unit) { return unit == EnergyUnit::Kilojoule ? "kJ" : "kcal"; }

std::string_view UnitName(WeightUnit unit) { return unit == WeightUnit::Kilogram ? "kg" : "lb"; }

std::string_view UnitName(HeightUnit unit) { return unit == HeightUnit::Centimetre ? "cm" : "ft/in"; }

namespace {

// The names UnitName gives are the ones read back, in any case.
template <typename Unit> std::optional<Unit> ParseUnit(std::string_view name, std::initializer_list<Unit> units)
{
    // Both sides are lowered, so " KJ " finds "kJ".
    const std::string lower = ToLowerAscii(Trim(name));
    for (const Unit unit : units) {
        if (lower == ToLowerAscii(UnitName(unit)))
            return unit;
    }
    return std::nullopt;
}

}  // namespace

std::optional<EnergyUnit> ParseEnergyUnit(std::string_view name)
{
    // The list must name every unit of the enum; one left out could be written to the profile but
    // not read back. The same holds for the two lists below.
    return ParseUnit(name, {EnergyUnit::Kilocalorie, EnergyUnit::Kilojoule});
}

std::optional<WeightUnit> ParseWeightUnit(std::string_view name)
{
    return ParseUnit(name, {WeightUnit::Pound, WeightUnit::Kilogram});
}

std::optional<HeightUnit> ParseHeightUnit(std::string_view name)
{
    return ParseUnit(name, {HeightUnit::FeetInches, HeightUnit::Centimetre});
}

int64_t EnergyInUnit(int64_t kilocalories, EnergyUnit unit)
{
    // Kilocalories are returned as they came, without a detour through double, which is exact only
    // up to 2^53.
    if (unit == EnergyUnit::Kilocalorie)
        return kilocalories;
    return RoundHalfAway(static_cast<double>(kilocalories) * kKilojoulesPerKilocalorie);
}

double EnergyValueIn(double kilocalories, EnergyUnit unit)
{
    return unit == EnergyUnit::Kilocalorie ? kilocalories : kilocalories * kKilojoulesPerKilocalorie;
}

std::string FormatEnergy(int64_t kilocalories, EnergyUnit unit, bool withUnit)
{
    std::string text = std::to_string(EnergyInUnit(kilocalories, unit));
    if (withUnit)
        text += ' ' + std::string(UnitName(unit));
    return text;
}

// A unit word may stand in the text but does not choose the unit; `unit` does. With kilojoules,
// "1000" is 1000 / 4.184 = 239.006 and gives 239. The limit of 1e12 keeps the rounding within 64
// bits.
std::optional<int64_t> ParseEnergy(std::string_view text, EnergyUnit unit)
{
    const std::optional<double> value = OneNumber(text, "kcal kj cal");
    if (!value || *value > 1e12)
        return std::nullopt;
    return unit == EnergyUnit::Kilojoule ? RoundHalfAway(*value / kKilojoulesPerKilocalorie) : RoundHalfAway(*value);
}

int32_t NutrientValueIn(int nutrient, int32_t value, EnergyUnit unit)
{
    // A negative total stands for one that is not available; converting it would turn -1 into -4.
    if (nutrient != kEnergy || value < 0)
        return value;
    // The minimum is taken in 64 bits before the cast. From about 513 million kilocalories the
    // kilojoules no longer fit 32 bits.
    return static_cast<int32_t>(std::min<int64_t>(EnergyInUnit(value, unit), std::numeric_limits<int32_t>::max()));
}

std::string NutrientUnitIn(int nutrient, EnergyUnit unit)
{
    // QT_TRANSLATE_NOOP only marks the word for the translation files; what is returned is the
    // untranslated one.
    if (nutrient == kEnergy && unit == EnergyUnit::Kilojoule)
        return QT_TRANSLATE_NOOP("corvane::core", "kjoule");
    return GetNutrientUnit(nutrient);
}

std::string NutrientUnitAbbreviationIn(int nutrient, EnergyUnit unit)
{
    if (nutrient == kEnergy)
        return std::string(UnitName(unit));
    return GetNutrientUnitAbbreviation(nutrient);
}

std::string FormatWeight(int pounds, WeightUnit unit, bool withUnit)
{
    std::string text;
    if (unit == WeightUnit::Kilogram) {
        // Even the largest int gives nine digits before the point, so 32 characters are enough.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", pounds * kKilogramsPerPound);
        text = buffer;
    } else {
        text = std::to_string(pounds);
    }
    if (withUnit)
        text += ' ' + std::string(UnitName(unit));
    return text;
}

std::string FormatPoundsIn(double pounds, WeightUnit unit)
{
    if (unit == WeightUnit::Pound)
        return FormatServings(pounds);
    // Whole pounds are whole already; converted kilograms are rounded, not cut, to the whole.
    const double kilograms = pounds * kKilogramsPerPound;
    // From 9.95 one decimal would already round to 10.0, so whole numbers begin there: 26 lb is
    // 11.79 kg and gives "12". Smaller, negative and very large values go on to FormatServings.
    if (std::isfinite(kilograms) && kilograms >= 9.95 && kilograms < 2e9)
        return std::to_string(std::llround(kilograms));
    return FormatServings(kilograms);
}

// As in ParseEnergy, `unit` decides and not the word typed. In kilograms "70" is 154.32 lb and is
// stored as 154.
std::optional<int> ParseWeight(std::string_view text, WeightUnit unit)
{
    const std::optional<double> value = OneNumber(text, "kg lb lbs");
    if (!value)
        return std::nullopt;
    return ToInt(unit == WeightUnit::Kilogram ? *value / kKilogramsPerPound : *value);
}

std::string FormatHeight(int inches, HeightUnit unit, bool withUnit)
{
    if (unit == HeightUnit::Centimetre) {
        std::string text = std::to_string(RoundHalfAway(inches * kCentimetresPerInch));
        return withUnit ? text + " cm" : text;
    }
    // 68 inches give 5 and 8. The marks are the unit, so `withUnit` changes nothing here.
    return std::to_string(inches / 12) + "'" + std::to_string(inches % 12) + "\"";
}

std::optional<int> ParseHeight(std::string_view text, HeightUnit unit)
{
    if (unit == HeightUnit::Centimetre) {
        const std::optional<double> value = OneNumber(text, "cm");
        if (!value)
            return std::nullopt;
        return ToInt(*value / kCentimetresPerInch);
    }
    const std::optional<std::vector<double>> numbers = Numbers(text, "ft in feet foot inch inches");
    if (!numbers || numbers->empty() || numbers->size() > 2)
        return std::nullopt;
    // One number alone is ambiguous: "5 ft" means 60 inches, "68" means 68. Looking for the letter
    // f is enough, because Numbers has already refused all words but the six allowed, and of these
    // just the feet words contain it.
    const bool hasFeetMark =
        text.find('\'') != std::string_view::npos || ToLowerAscii(text).find("f") != std::string::npos;
    if (numbers->size() == 1 && !hasFeetMark)
        return ToInt((*numbers)[0]);  // whole inches
    const double inches = numbers->size() == 2 ? (*numbers)[1] : 0.0;
    // Two numbers are feet and inches even without marks. Feet may have decimals and the inches
    // may exceed 11: "5.5 ft" gives 66 and "5 14" gives 74.
    return ToInt((*numbers)[0] * 12 + inches);
}

// Needs low <= high, as std::clamp does. Adding half a grid before dividing rounds to the nearest
// step: with low 20 and grid 5, 22 gives 20 and 23 gives 25. A grid below 1 counts as 1.
int SnapToRange(int value, const StoredRange& range)
{
    const int grid = std::max(range.grid, 1);
    const int clamped = std::clamp(value, range.low, range.high);
    const int steps = (clamped - range.low + grid / 2) / grid;
    int snapped = range.low + steps * grid;
    // When `high` is not on the grid, rounding can pass it: in 0 to 13 by 5, the value 13 first
    // becomes 15 and is taken back to 10.
    while (snapped > range.high)
        snapped -= grid;
    return std::max(snapped, range.low);
}

namespace {

// An off-grid value is snapped first and then moved, so 23 on a grid of 5 from 0 goes up to 25 and
// on to 30. The change is measured against the value passed in: one that is merely snapped at a
// bound counts as changed.
bool StepOnGrid(int& value, SpinStep step, const StoredRange& range)
{
    const int grid = std::max(range.grid, 1);
    const int current = SnapToRange(value, range);
    const int next = SnapToRange(step == SpinStep::Up ? current + grid : current - grid, range);
    const bool changed = next != value;
    value = next;
    return changed;
}

}  // namespace

bool StepWeight(int& pounds, SpinStep step, WeightUnit unit, const StoredRange& range)
{
    if (unit == WeightUnit::Pound)
        return StepOnGrid(pounds, step, range);
    const int current = SnapToRange(pounds, range);
    // Starts from the tenth of a kilogram that FormatWeight shows. With grid 1, 154 lb shows 69.9;
    // a step up aims at 70.4, which is 155.21 lb and so 155.
    const double shown = std::round(current * kKilogramsPerPound * 10.0) / 10.0;
    const double target = shown + (step == SpinStep::Up ? 0.5 : -0.5);
    int next = SnapToRange(static_cast<int>(RoundHalfAway(target / kKilogramsPerPound)), range);
    // Half a kilogram is about 1.1 lb and can vanish on a coarser grid: from 155 by 5, the target
    // of 156 lb snaps back to 155. The plain grid step then takes it to 160, so that the button
    // does not stick.
    if (next == current) {
        next = current;
        StepOnGrid(next, step, range);
    }
    const bool changed = next != pounds;
    pounds = next;
    return changed;
}

bool StepHeight(int& inches, SpinStep step, HeightUnit /*unit*/, const StoredRange& range)
{
    return StepOnGrid(inches, step, range);
}

// 700 tenths are 154.32 lb, so they give 154 on a grid of 1. On a grid of 5 the stored value is
// 155, which differs from the nearest pound, and the answer is no.
bool KilogramTenthsGive(int tenths, int pounds, const StoredRange& range)
{
    const std::optional<int> nearest = ToInt(tenths / 10.0 / kKilogramsPerPound);
    return tenths > 0 && nearest && *nearest == pounds && SnapToRange(pounds, range) == pounds;
}

std::string QuantityField::Text(int stored, std::optional<int> typedTenths) const
{
    switch (quantity) {
    case Quantity::Weight:
        // The tenths are tested against `stored` on every call, so a typed 70.0 is dropped once a
        // step has moved the value from 154 to 155.
        if (units.weight == WeightUnit::Kilogram && typedTenths && KilogramTenthsGive(*typedTenths, stored, range))
            return FormatKilogramTenths(*typedTenths);
        return FormatWeight(stored, units.weight, false);
    case Quantity::Height:
        return FormatHeight(stored, units.height, false);
    case Quantity::Number:
        break;
    }
    return std::to_string(stored);
}

std::string QuantityField::UnitText() const
{
    if (quantity == Quantity::Weight)
        return std::string(UnitName(units.weight));
    if (quantity == Quantity::Height && units.height == HeightUnit::Centimetre)
        return "cm";
    return {};
}

bool QuantityField::Step(int& stored, SpinStep step) const
{
    switch (quantity) {
    case Quantity::Weight:
        return StepWeight(stored, step, units.weight, range);
    case Quantity::Height:
        return StepHeight(stored, step, units.height, range);
    case Quantity::Number:
        break;
    }
    return StepOnGrid(stored, step, range);
}

QuantityField::Typed QuantityField::Parse(std::string_view text) const
{
    std::optional<int> value;
    switch (quantity) {
    case Quantity::Weight:
        value = ParseWeight(text, units.weight);
        break;
    case Quantity::Height:
        value = ParseHeight(text, units.height);
        break;
    case Quantity::Number: {
        // Whole numbers only: an age or a pulse has no decimals.
        const std::optional<std::vector<double>> numbers = Numbers(text, "");
        // Numbers accepts "40.0" and "40,0", so the text itself has to be searched for the marks.
        if (numbers && numbers->size() == 1 && text.find_first_of(".,") == std::string_view::npos)
            value = ToInt(numbers->front());
        break;
    }
    }
    if (!value)
        return {0, Refusal::NotANumber, std::nullopt};
    // Tested before snapping, since SnapToRange would pull any value into the range and nothing
    // could be refused. The converted value is returned along with the refusal.
    if (*value < range.low || *value > range.high)
        return {*value, Refusal::OutOfRange, std::nullopt};
    Typed typed{SnapToRange(*value, range), Refusal::None, std::nullopt};
    if (quantity == Quantity::Weight && units.weight == WeightUnit::Kilogram) {
        // Rounding to a tenth can tip the weight to another pound: "70.06" is 154 lb, but 70.1 kg
        // would be 155. The tenths are then not kept, and the field shows the converted pounds.
        const int64_t tenths = RoundHalfAway(OneNumber(text, "kg lb lbs").value_or(0.0) * 10.0);
        // ParseWeight lets through up to 1e9 lb, whose tenths of a kilogram exceed an int; the
        // limit has to be tested before the cast.
        if (tenths > 0 && tenths <= INT32_MAX && KilogramTenthsGive(static_cast<int>(tenths), typed.value, range))
            typed.kilogramTenths = static_cast<int>(tenths);
    }
    return typed;
}

}  // namespace corvane
