/*
 * Checks how stored figures, whole kilocalories, pounds and inches, are shown in the user's units
 * and read back from typed text. The stored whole number is what counts: showing it may round, but
 * parsing the shown text has to return the same number. From the plain conversions the tests go on
 * to stepping and snapping within a tool's range, and then to QuantityField, which combines both
 * with reasons for refusing a text. The last tests use a temporary profile to check which stored
 * choice, remembered detail or default wins.
 */
#include "support/TemporaryProfile.h"
#include "core/units/Units.h"

#include "core/food/Nutrients.h"
#include "core/settings/PersonalDetails.h"
#include "core/settings/Profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corvane {
namespace {

TEST(Units, LocaleDefaults)
{
    // The metric flag is passed in apart from the locale name, so a case can combine a name with
    // the answer the system gives for it.
    struct Case {
        const char* locale;
        bool metric;
        WeightUnit weight;
        HeightUnit height;
    };
    const std::vector<Case> cases = {
        {"de_DE", true, WeightUnit::Kilogram, HeightUnit::Centimetre},
        {"fr_FR", true, WeightUnit::Kilogram, HeightUnit::Centimetre},
        {"en_US", false, WeightUnit::Pound, HeightUnit::FeetInches},
        // Qt calls these metric, but nobody chose them.
        {"C", true, WeightUnit::Pound, HeightUnit::FeetInches},
        {"POSIX", true, WeightUnit::Pound, HeightUnit::FeetInches},
        {"C.UTF-8", true, WeightUnit::Pound, HeightUnit::FeetInches},
        {"", true, WeightUnit::Pound, HeightUnit::FeetInches},
    };
    for (const Case& c : cases) {
        const DisplayUnits units = DefaultDisplayUnits(c.locale, c.metric);
        // Kilojoules are not a default in these cases, not even for the metric locales.
        EXPECT_EQ(units.energy, EnergyUnit::Kilocalorie) << c.locale;
        EXPECT_EQ(units.weight, c.weight) << c.locale;
        EXPECT_EQ(units.height, c.height) << c.locale;
    }
}

TEST(Units, EnergyBothWays)
{
    EXPECT_EQ(FormatEnergy(2650, EnergyUnit::Kilocalorie), "2650 kcal");
    // 2650 x 4.184 is 11087.6, shown as 11088. Rounding to a whole kilojoule moves the figure by
    // at most half a kilojoule, about 0.12 kcal, so rounding on the way back finds the same
    // kilocalorie.
    EXPECT_EQ(FormatEnergy(2650, EnergyUnit::Kilojoule), "11088 kJ");
    // Negative energy can be shown, but ParseEnergy refuses it when typed. The last argument
    // leaves out the unit.
    EXPECT_EQ(FormatEnergy(-250, EnergyUnit::Kilojoule, false), "-1046");
    EXPECT_EQ(ParseEnergy("11088", EnergyUnit::Kilojoule), 2650);
    EXPECT_EQ(ParseEnergy(" 11088 kJ ", EnergyUnit::Kilojoule), 2650);
    // A comma serves as the decimal sign as well: 418.4 / 4.184 is 100.
    EXPECT_EQ(ParseEnergy("418,4", EnergyUnit::Kilojoule), 100);
    EXPECT_EQ(ParseEnergy("250", EnergyUnit::Kilocalorie), 250);
    // A unit of another kind is refused, and so are two numbers in one text, instead of using the
    // part that can be read.
    for (const char* bad : {"", "abc", "1.2.3", "12 kg", "-5", "5 5"})
        EXPECT_FALSE(ParseEnergy(bad, EnergyUnit::Kilojoule).has_value()) << bad;
    // Every whole kilocalorie survives the way through kilojoules.
    for (int64_t kcal = 0; kcal <= 65535; ++kcal)
        ASSERT_EQ(ParseEnergy(FormatEnergy(kcal, EnergyUnit::Kilojoule, false), EnergyUnit::Kilojoule), kcal);
}

TEST(Units, NutrientValuesOfTheAnalyses)
{
    EXPECT_EQ(NutrientValueIn(kEnergy, 250, EnergyUnit::Kilojoule), 1046);
    EXPECT_EQ(NutrientValueIn(kEnergy, 250, EnergyUnit::Kilocalorie), 250);
    // The energy unit affects energy alone; protein keeps its value.
    EXPECT_EQ(NutrientValueIn(kProtein, 250, EnergyUnit::Kilojoule), 250);
    EXPECT_EQ(NutrientValueIn(kEnergy, -1, EnergyUnit::Kilojoule), -1);  // not available stays so
    // The largest int would overflow when multiplied by 4.184, so the result stays at that limit.
    EXPECT_EQ(NutrientValueIn(kEnergy, 2147483647, EnergyUnit::Kilojoule), 2147483647);
    EXPECT_EQ(NutrientUnitIn(kEnergy, EnergyUnit::Kilojoule), "kjoule");
    EXPECT_EQ(NutrientUnitIn(kEnergy, EnergyUnit::Kilocalorie), "kcalorie");
    EXPECT_EQ(NutrientUnitIn(kCholesterol, EnergyUnit::Kilojoule), "milligram");
    EXPECT_EQ(NutrientUnitAbbreviationIn(kEnergy, EnergyUnit::Kilojoule), "kJ");
    EXPECT_EQ(NutrientUnitAbbreviationIn(kWeight, EnergyUnit::Kilojoule), "g");
}

TEST(Units, WeightAndHeightTexts)
{
    EXPECT_EQ(FormatWeight(180, WeightUnit::Pound), "180 lb");
    // 180 x 0.45359237 is 81.65, cut to one decimal as 81.6. On the way back 81.6 kg is 179.9 lb,
    // which rounds to 180.
    EXPECT_EQ(FormatWeight(180, WeightUnit::Kilogram), "81.6 kg");
    EXPECT_EQ(FormatWeight(180, WeightUnit::Kilogram, false), "81.6");
    EXPECT_EQ(ParseWeight("81.6", WeightUnit::Kilogram), 180);
    EXPECT_EQ(ParseWeight("81,6 kg", WeightUnit::Kilogram), 180);
    EXPECT_EQ(ParseWeight("180", WeightUnit::Pound), 180);
    EXPECT_FALSE(ParseWeight("eighty", WeightUnit::Kilogram).has_value());

    EXPECT_EQ(FormatHeight(68, HeightUnit::FeetInches), "5'8\"");
    // 68 x 2.54 is 172.7, shown as 173; 173 / 2.54 is 68.1 and gives 68 again.
    EXPECT_EQ(FormatHeight(68, HeightUnit::Centimetre), "173 cm");
    struct Case {
        const char* text;
        HeightUnit unit;
        std::optional<int> inches;
    };
    // In feet and inches a number on its own counts as inches, so "68" stays 68, while a foot mark
    // multiplies by 12, so "6'" is 72. Two numbers are feet and inches even with just a blank
    // between them. An empty optional means that the text is refused.
    const std::vector<Case> cases = {
        {"5'8\"", HeightUnit::FeetInches, 68}, {"5'8", HeightUnit::FeetInches, 68},
        {"5 8", HeightUnit::FeetInches, 68},   {"5 ft 8 in", HeightUnit::FeetInches, 68},
        {"68", HeightUnit::FeetInches, 68},    {"6'", HeightUnit::FeetInches, 72},
        {"173", HeightUnit::Centimetre, 68},   {"173 cm", HeightUnit::Centimetre, 68},
        {"x", HeightUnit::Centimetre, {}},     {"5'8'9", HeightUnit::FeetInches, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseHeight(c.text, c.unit), c.inches) << c.text;
}

// The stored ranges of the tools: every stored value shown in kilograms or centimetres and typed
// back gives the same stored value, and stepping in the metric unit reaches both bounds.
TEST(Units, RoundTripsAndStepsCoverEveryToolsRange)
{
    // Each range is the lowest value, the highest value and the distance between allowed values.
    const std::vector<StoredRange> weights = {{100, 300, 1}, {50, 400, 5}, {100, 300, 1}, {80, 500, 1}};
    for (const StoredRange& range : weights) {
        for (int pounds = range.low; pounds <= range.high; pounds += range.grid) {
            const std::optional<int> back =
                ParseWeight(FormatWeight(pounds, WeightUnit::Kilogram, false), WeightUnit::Kilogram);
            ASSERT_TRUE(back.has_value());
            // A tenth of a kilogram is about 0.22 lb, so the shown text is at most 0.11 lb off and
            // the nearest pound is the stored one.
            EXPECT_EQ(SnapToRange(*back, range), pounds) << pounds;
        }
        int value = range.low;
        int steps = 0;
        std::string lastShown = FormatWeight(value, WeightUnit::Kilogram, false);
        // StepWeight changes the value in place and returns false once it can't go further, which
        // ends the loop at the bound.
        while (StepWeight(value, SpinStep::Up, WeightUnit::Kilogram, range)) {
            const std::string shown = FormatWeight(value, WeightUnit::Kilogram, false);
            EXPECT_NE(shown, lastShown) << "a step must change what is shown";
            EXPECT_GE(value, range.low);
            EXPECT_LE(value, range.high);
            lastShown = shown;
            // The limit turns a stepping that never arrives into a failure instead of an endless
            // loop. The counter runs on through the way down, hence the 2000 there.
            ASSERT_LT(++steps, 1000);
        }
        EXPECT_EQ(value, range.high);
        while (StepWeight(value, SpinStep::Down, WeightUnit::Kilogram, range)) {
            ASSERT_LT(++steps, 2000);
        }
        EXPECT_EQ(value, range.low);
    }

    const StoredRange heights{48, 85, 1};
    for (int inches = heights.low; inches <= heights.high; ++inches) {
        // An inch is 2.54 cm, so rounding to whole centimetres is off by less than half an inch
        // and the parsed value stays the same.
        EXPECT_EQ(ParseHeight(FormatHeight(inches, HeightUnit::Centimetre, false), HeightUnit::Centimetre), inches);
        EXPECT_EQ(ParseHeight(FormatHeight(inches, HeightUnit::FeetInches, false), HeightUnit::FeetInches), inches);
    }
    int inches = heights.high;
    // At the bound the step is refused and the value left alone.
    EXPECT_FALSE(StepHeight(inches, SpinStep::Up, HeightUnit::Centimetre, heights));
    EXPECT_EQ(inches, heights.high);
}

// The tools' fields: every stored value of every range, shown and typed back in either unit, is
// the same value; typed texts outside the range or that are no number are refused.
TEST(Units, ToolFieldsRoundTripAndRefuseWhatIsOutOfRange)
{
    const DisplayUnits imperial;
    const DisplayUnits metric{EnergyUnit::Kilojoule, WeightUnit::Kilogram, HeightUnit::Centimetre};
    const std::vector<QuantityField> fields = {
        {Quantity::Weight, {100, 300, 1}, {}},  // caloric need, expenditure
        {Quantity::Weight, {50, 400, 5}, {}},   // body mass index
        {Quantity::Weight, {100, 400, 1}, {}},  // weight control plan
        {Quantity::Height, {48, 85, 1}, {}},    // body mass index
        {Quantity::Height, {57, 80, 1}, {}},    // desirable weight
        {Quantity::Number, {15, 65, 1}, {}},    // an age
    };
    // Taken as a copy, because the units are filled in below for each of the two systems.
    for (QuantityField field : fields) {
        for (const DisplayUnits& units : {imperial, metric}) {
            field.units = units;
            for (int value = field.range.low; value <= field.range.high; value += field.range.grid) {
                // Parse takes exactly what Text shows, so opening a field and accepting it
                // unchanged must not alter the stored value.
                const QuantityField::Typed typed = field.Parse(field.Text(value));
                EXPECT_EQ(typed.refusal, QuantityField::Refusal::None) << field.Text(value);
                EXPECT_EQ(typed.value, value) << field.Text(value);
            }
            int value = field.range.low;
            int steps = 0;
            while (field.Step(value, SpinStep::Up))
                ASSERT_LT(++steps, 1000);
            EXPECT_EQ(value, field.range.high);
            while (field.Step(value, SpinStep::Down))
                ASSERT_LT(++steps, 2000);
            EXPECT_EQ(value, field.range.low);
        }
    }

    struct Case {
        QuantityField field;
        const char* text;
        QuantityField::Refusal refusal;
        int value;
    };
    const QuantityField kg{Quantity::Weight, {100, 300, 1}, metric};
    const QuantityField bmiPounds{Quantity::Weight, {50, 400, 5}, imperial};
    const QuantityField cm{Quantity::Height, {48, 85, 1}, metric};
    const QuantityField feet{Quantity::Height, {48, 85, 1}, imperial};
    const QuantityField age{Quantity::Number, {20, 65, 1}, metric};
    // Refused values are still converted: 40 kg is 88.2 lb and reported as 88, 140 kg is 308.6 lb
    // and gives 309, and 230 cm is 90.6 inches and gives 91. 183 lb on the 5-pound grid from 50
    // goes to 185, the nearest allowed value. A plain number such as an age takes no decimals.
    const std::vector<Case> cases = {
        {kg, "81.6", QuantityField::Refusal::None, 180},
        {kg, "81,6 kg", QuantityField::Refusal::None, 180},
        {kg, "45.4", QuantityField::Refusal::None, 100},
        {kg, "40", QuantityField::Refusal::OutOfRange, 88},
        {kg, "140", QuantityField::Refusal::OutOfRange, 309},
        {kg, "", QuantityField::Refusal::NotANumber, 0},
        {kg, "heavy", QuantityField::Refusal::NotANumber, 0},
        {bmiPounds, "183", QuantityField::Refusal::None, 185},  // the tool's grid
        {cm, "173", QuantityField::Refusal::None, 68},
        {cm, "230", QuantityField::Refusal::OutOfRange, 91},
        {feet, "5'8\"", QuantityField::Refusal::None, 68},
        {feet, "3'", QuantityField::Refusal::OutOfRange, 36},
        {age, "35", QuantityField::Refusal::None, 35},
        {age, "35.5", QuantityField::Refusal::NotANumber, 0},
        {age, "19", QuantityField::Refusal::OutOfRange, 19},
    };
    for (const Case& c : cases) {
        const QuantityField::Typed typed = c.field.Parse(c.text);
        EXPECT_EQ(typed.refusal, c.refusal) << c.text;
        // Where no number could be read, the 0 in the table is a filler and isn't compared.
        if (c.refusal != QuantityField::Refusal::NotANumber) {
            EXPECT_EQ(typed.value, c.value) << c.text;
        }
    }
    EXPECT_EQ(kg.UnitText(), "kg");
    EXPECT_EQ(cm.UnitText(), "cm");
    // Feet and inches carry their marks within the text, so there is no unit to show beside the
    // field.
    EXPECT_EQ(feet.UnitText(), "");
    EXPECT_EQ(kg.Text(kg.range.low) + " - " + kg.Text(kg.range.high), "45.4 - 136.1");
}

// Every figure a user can type to a tenth of a kilogram in a tool's range comes back as typed
// while the stored pounds are still the ones it gave; other pounds, and pounds shown as pounds,
// show as before.
TEST(Units, TypedKilogramsComeBackAsTypedWhileTheyGiveTheStoredPounds)
{
    const DisplayUnits metric{EnergyUnit::Kilocalorie, WeightUnit::Kilogram, HeightUnit::Centimetre};
    for (const StoredRange range : {StoredRange{100, 300, 1}, StoredRange{100, 400, 1}}) {
        const QuantityField field{Quantity::Weight, range, metric};
        // Rounding up at the low end and down at the high end keeps the figures inside the range:
        // 100 to 300 lb is 45.36 to 136.08 kg, so tenths from 454 to 1360.
        const int first = static_cast<int>(std::ceil(range.low * kKilogramsPerPound * 10));
        const int last = static_cast<int>(range.high * kKilogramsPerPound * 10);
        for (int tenths = first; tenths <= last; ++tenths) {
            // Put together from whole numbers, so no floating-point rounding gets into the
            // expected text: 454 becomes "45.4".
            const std::string text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
            const QuantityField::Typed typed = field.Parse(text);
            ASSERT_EQ(typed.refusal, QuantityField::Refusal::None) << text;
            ASSERT_EQ(typed.kilogramTenths, tenths) << text;
            // With the typed tenths the figure comes back as typed; without them, as on the next
            // line, it is worked out from the pounds.
            EXPECT_EQ(field.Text(typed.value, typed.kilogramTenths), text);
            EXPECT_EQ(field.Text(typed.value), FormatWeight(typed.value, WeightUnit::Kilogram, false));
        }
    }
    const QuantityField kg{Quantity::Weight, {100, 300, 1}, metric};
    const QuantityField lb{Quantity::Weight, {100, 300, 1}, {}};
    // 70 kg is 154.3 lb, stored as 154. Turned back, 154 lb is 69.85 kg and would show as 69.9,
    // which is why the typed tenths are kept beside the pounds.
    EXPECT_EQ(kg.Parse("70").value, 154);
    EXPECT_EQ(kg.Text(154, kg.Parse("70").kilogramTenths), "70.0");  // not 69.9
    // 700 tenths give 154 lb, not 155, so they no longer belong to the stored weight and the text
    // is worked out from the pounds.
    EXPECT_EQ(kg.Text(155, 700), "70.3");                            // pounds changed since
    // Zero tenths count as no typed figure.
    EXPECT_EQ(kg.Text(154, 0), "69.9");
    EXPECT_EQ(lb.Text(154, 700), "154");
    EXPECT_FALSE(lb.Parse("154").kilogramTenths.has_value());
    EXPECT_FALSE(kg.Parse("40").kilogramTenths.has_value());  // refused
    // On the body mass index's 5-pound grid a typed figure comes back only where the grid kept its
    // nearest pound; elsewhere the field shows the weight the tool works with.
    const QuantityField bmi{Quantity::Weight, {50, 400, 5}, metric};
    // 70 kg is nearest to 154 lb, but the grid moves it to 155, so the typed 70.0 is dropped for
    // the 70.3 kg that 155 lb makes.
    const QuantityField::Typed moved = bmi.Parse("70");
    EXPECT_EQ(moved.value, 155);
    EXPECT_EQ(bmi.Text(moved.value, moved.kilogramTenths), "70.3");
    const QuantityField::Typed kept = bmi.Parse("70.2");  // 154.8 lb
    EXPECT_EQ(kept.value, 155);
    EXPECT_EQ(bmi.Text(kept.value, kept.kilogramTenths), "70.2");
}

TEST(Units, ComputedWeightsOfThePlan)
{
    EXPECT_EQ(FormatPoundsIn(0.7, WeightUnit::Pound), "0.7");
    EXPECT_EQ(FormatPoundsIn(174, WeightUnit::Pound), "174");
    // 0.7 lb is 0.32 kg, which keeps a decimal, unlike the 174 lb below.
    EXPECT_EQ(FormatPoundsIn(0.7, WeightUnit::Kilogram), "0.3");
    EXPECT_EQ(FormatPoundsIn(174, WeightUnit::Kilogram), "79");  // 78.9 kg: rounded
    // A negative weight is shown as the text for no value instead of a number.
    EXPECT_EQ(FormatPoundsIn(-5, WeightUnit::Kilogram), "NA ");
}

TEST(Units, SnapKeepsValuesOnTheGrid)
{
    const StoredRange bmi{50, 400, 5};
    // Values go to the nearest grid point counted from the low end: 181 is 26.2 steps of 5 above
    // 50, so 26 steps, 180; 183 is 26.6 steps, so 27 steps, 185.
    EXPECT_EQ(SnapToRange(181, bmi), 180);
    EXPECT_EQ(SnapToRange(183, bmi), 185);
    EXPECT_EQ(SnapToRange(10, bmi), 50);
    EXPECT_EQ(SnapToRange(999, bmi), 400);
    const StoredRange odd{1, 10, 4};  // 1, 5, 9
    // 10 is within the range but not on the grid, so the result is the highest grid point, 9, and
    // not the upper bound itself.
    EXPECT_EQ(SnapToRange(10, odd), 9);
}

class UnitsProfile : public ::testing::Test {
protected:
    // A folder of this run's own: other builds of the tree run the same tests at the same time.
    testing::TemporaryProfile m_profile;
};

// What the profile and the command line store is read back in any case, and only as a unit
// of its own kind.
TEST(Units, UnitNamesAreReadBackInAnyCase)
{
    // Blanks around the name are ignored as well.
    EXPECT_EQ(ParseEnergyUnit(" KJ "), EnergyUnit::Kilojoule);
    EXPECT_EQ(ParseEnergyUnit("Kcal"), EnergyUnit::Kilocalorie);
    EXPECT_EQ(ParseWeightUnit("KG"), WeightUnit::Kilogram);
    EXPECT_EQ(ParseWeightUnit("lb"), WeightUnit::Pound);
    EXPECT_EQ(ParseHeightUnit("FT/IN"), HeightUnit::FeetInches);
    EXPECT_EQ(ParseHeightUnit("cm"), HeightUnit::Centimetre);
    EXPECT_FALSE(ParseEnergyUnit("kg").has_value());
    EXPECT_FALSE(ParseWeightUnit("stone").has_value());
    EXPECT_FALSE(ParseHeightUnit("").has_value());
}

TEST_F(UnitsProfile, StoredChoiceWinsOverTheLocaleAndGarbageIsIgnored)
{
    const DisplayUnits metric = DefaultDisplayUnits("de_DE", true);
    // With nothing stored yet, the fallback comes back unchanged.
    EXPECT_EQ(ReadDisplayUnits(m_profile, metric), metric);
    WriteDisplayUnits(m_profile, {EnergyUnit::Kilojoule, WeightUnit::Pound, HeightUnit::FeetInches});
    EXPECT_EQ(ReadDisplayUnits(m_profile, metric),
              (DisplayUnits{EnergyUnit::Kilojoule, WeightUnit::Pound, HeightUnit::FeetInches}));
    // A stored name that is no weight unit makes the weight fall back to the caller's default,
    // kilograms, and not to the pounds stored before.
    m_profile.WriteString("Units", "Weight", "stone");
    EXPECT_EQ(ReadDisplayUnits(m_profile, metric).weight, WeightUnit::Kilogram);
}

TEST_F(UnitsProfile, ToolsStartFromTheLatestAnswerOnlyWhereTheirOwnKeyIsEmpty)
{
    // Nothing is stored yet, so the default passed in, 40, is used.
    EXPECT_EQ(StartValue(m_profile, "THR", "Age", PersonalDetail::Age, 40), 40);
    RememberPersonalDetail(m_profile, PersonalDetail::Age, 35);
    EXPECT_EQ(LatestPersonalDetail(m_profile, PersonalDetail::Age), 35);
    EXPECT_EQ(StartValue(m_profile, "THR", "Age", PersonalDetail::Age, 40), 35);
    // The tool's own key now wins over the remembered 35; the order is own key, latest answer,
    // default.
    m_profile.WriteInt("THR", "Age", 50);
    EXPECT_EQ(StartValue(m_profile, "THR", "Age", PersonalDetail::Age, 40), 50);
    // Each detail is remembered separately: an age says nothing about the height.
    EXPECT_FALSE(LatestPersonalDetail(m_profile, PersonalDetail::Height).has_value());
}

TEST_F(UnitsProfile, TypedKilogramsAreKeptForWeightsAndHandEditsThatAreNoFigureIgnored)
{
    EXPECT_FALSE(TypedKilograms(m_profile, PersonalDetail::CurrentWeight).has_value());
    // The figure is passed in tenths of a kilogram and stored as text with one decimal, so 700
    // becomes "70.0".
    RememberTypedKilograms(m_profile, PersonalDetail::CurrentWeight, 700);
    RememberTypedKilograms(m_profile, PersonalDetail::IdealWeight, 655);
    // An age isn't a weight, so this call must store nothing; the empty "Age kg" key below
    // confirms it.
    RememberTypedKilograms(m_profile, PersonalDetail::Age, 400);
    EXPECT_EQ(m_profile.GetString("Personal Details", "Current Weight kg", ""), "70.0");
    EXPECT_EQ(TypedKilograms(m_profile, PersonalDetail::CurrentWeight), 700);
    EXPECT_EQ(TypedKilograms(m_profile, PersonalDetail::IdealWeight), 655);
    EXPECT_EQ(m_profile.GetString("Personal Details", "Age kg", ""), "");
    // Accepted is a positive figure of plain digits with exactly one decimal, as the program
    // writes it. "70" lacks the decimal, "70.05" has one too many, ".5" has no digit before the
    // point, and zero or a number as long as 123456.0 is refused too.
    for (const char* edited : {"70", "70.05", "7a.0", ".5", "-1.0", "0.0", "123456.0"}) {
        m_profile.WriteString("Personal Details", "Current Weight kg", edited);
        EXPECT_FALSE(TypedKilograms(m_profile, PersonalDetail::CurrentWeight).has_value()) << edited;
    }
}

}  // namespace
}  // namespace corvane
