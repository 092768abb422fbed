/*
 * Builds the "calc" command group and prints each calculator's answer as JSON. The functions that
 * add a subcommand run before parsing: where there are inputs, they bind the options to a small
 * struct and limit their values. The callbacks run later, during the parse, when the struct is
 * filled, and write to the context's output. They hold the context by reference, so it must
 * outlive the parser, and they see the units that were settled after the commands were registered.
 */
#include "cli/Cli.h"

#include "core/food/Nutrients.h"
#include "core/calc/CCaloricExpenditureModel.h"
#include "core/calc/CCaloricNeedModel.h"
#include "core/calc/CaloricExpenditure.h"
#include "core/calc/IntakePreference.h"
#include "core/calc/RecommendedIntake.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <ostream>

namespace corvane::cli {

namespace {
using Json = nlohmann::ordered_json;

// Indexed by the nutrient constants, so the order here must follow theirs; a moved entry would put
// a value under the wrong key.
constexpr const char* kNutrientKeys[7] = {"weight", "energy",       "protein",    "carbohydrate",
                                          "fat",    "saturatedFat", "cholesterol"};

// The ordered JSON type keeps keys in the order they were inserted, so the order of the
// assignments in the callbacks is the order of the output.
void Print(Context& context, const Json& value) { context.out << value.dump(2) << '\n'; }

// A range check alone would tell "40.5" or "ten" that they are "not in range 20 to 65".
const CLI::Validator kWholeNumber(
    [](std::string& text) -> std::string {
        // One leading sign is skipped, so "-5" passes here and is left to the range check. A sign
        // alone fails because nothing follows it: for "-" the start is 1 and so is the size.
        const size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
        const bool digits = text.size() > start && text.find_first_not_of("0123456789", start) == std::string::npos;
        // An empty string tells CLI11 that the value is accepted; any other text is the error
        // message.
        return digits ? std::string() : "Value " + text + " is not a whole number";
    },
    "");

// Inputs are refused outside the ranges the dialogs allow.
template <typename T>
CLI::Option* AddRangedOption(CLI::App* command, const std::string& name, T& value, const std::string& help, T low,
                             T high)
{
    // The checks run in the order they are added and stop at the first failure, so "ten" is
    // reported as not a whole number before the range is looked at. T is deduced from the variable
    // and both bounds, which must therefore have exactly the same type.
    return command->add_option(name, value, help)->required()->check(kWholeNumber)->check(CLI::Range(low, high));
}

void AddCaloricNeed(CLI::App& calc, Context& context)
{
    struct Options {
        uint16_t age = 0, weight = 0, activity = 0;
    };
    // The options are bound by reference and filled after this function has returned. The
    // callback's copy of the pointer keeps them alive until then; a plain local would be gone.
    auto options = std::make_shared<Options>();
    CLI::App* command = calc.add_subcommand(
        "caloric-need", "Daily caloric need and recommended intake for an age, an ideal weight and an activity level");
    AddRangedOption(command, "--age", options->age, "Age in years (20 to 65)", CCaloricNeedModel::kMinAge,
                    CCaloricNeedModel::kMaxAge);
    AddRangedOption(command, "--weight", options->weight, "Ideal weight in pounds (100 to 300)",
                    CCaloricNeedModel::kMinWeight, CCaloricNeedModel::kMaxWeight);
    AddRangedOption(command, "--activity", options->activity, "Activity level, 1 = sedentary to 10 = strenuous",
                    CCaloricNeedModel::kMinActivity, CCaloricNeedModel::kMaxActivity);
    command->callback([&context, options] {
        const CNutrients intake = ComputeRecommendedIntake(options->age, options->weight, options->activity);
        // The ranges are derived from the intake just computed, so both parts of the output
        // describe the same person.
        const RecommendedRanges ranges = ComputeRecommendedRanges(intake);
        Json result;
        Json bounds;
        // Starts at energy, so the output has no entry for weight.
        for (int n = kEnergy; n <= kCholesterol; ++n) {
            result[kNutrientKeys[n]] = intake[n];
            bounds[kNutrientKeys[n]] = {{"lower", ranges.lower[n]}, {"upper", ranges.upper[n]}};
        }
        result["ranges"] = bounds;
        result["energyInUnit"] = EnergyInUnitJson(intake[kEnergy], context.units);
        Print(context, result);
    });
}

void AddExpenditure(CLI::App& calc, Context& context)
{
    struct Options {
        uint16_t weight = 0, minutes = 0;
        int activity = 0;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command =
        calc.add_subcommand("expenditure", "Kilocalories spent on an activity, and how often it makes a pound");
    AddRangedOption(command, "--weight", options->weight, "Body weight in pounds (100 to 300)",
                    CCaloricExpenditureModel::kMinWeight, CCaloricExpenditureModel::kMaxWeight);
    AddRangedOption(command, "--minutes", options->minutes, "Duration in minutes (10 to 180)",
                    CCaloricExpenditureModel::kMinDuration, CCaloricExpenditureModel::kMaxDuration);
    // Valid indexes end one below the count, matching what the "activities" command lists. The
    // help texts repeat the bounds as plain numbers and have to be changed along with the
    // constants.
    AddRangedOption(command, "--activity", options->activity, "Activity index (0 to 129)", 0, kActivityCount - 1);
    command->callback([&context, options] {
        // Computed once, so the plain figure, the converted one and the repetitions all rest on
        // the same value.
        const int32_t kcal = ComputeCaloriesExpended(options->weight, options->minutes, options->activity);
        Print(context, Json{{"activity", GetActivityName(options->activity)},
                            {"kcal", kcal},
                            {"energyInUnit", EnergyInUnitJson(kcal, context.units)},
                            {"repetitions", FormatRepetitions(kcal)}});
    });
}

void AddEquivalence(CLI::App& calc, Context& context)
{
    struct Options {
        int32_t kcal = 0;
        int activity = 0;
        int32_t weight = 0;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command =
        calc.add_subcommand("equivalence", "Minutes of an activity that burn a food's energy, and the status bar text");
    // The upper bound is simply what the type can hold. A figure such as 3000000000 passes the
    // digit test but does not fit, and is refused by the range check.
    AddRangedOption(command, "--kcal", options->kcal, "Energy in kilocalories (0 or more)", 0, INT32_MAX);
    AddRangedOption(command, "--activity", options->activity, "Activity index (0 to 129)", 0, kActivityCount - 1);
    // The bounds are converted because the weight is an int32_t here, unlike in the other
    // commands, and the types must agree.
    AddRangedOption(command, "--weight", options->weight, "Current weight in pounds (100 to 300)",
                    int32_t{CCaloricExpenditureModel::kMinWeight}, int32_t{CCaloricExpenditureModel::kMaxWeight});
    command->callback([&context, options] {
        // The two functions take weight and activity in opposite order. Both are plain integers
        // here, so the compiler would not notice a swap.
        Print(context, Json{{"minutes", ComputeCaloricEquivalence(options->kcal, options->activity, options->weight)},
                            {"text", FormatCaloricEquivalenceText(options->kcal, options->weight, options->activity)}});
    });
}

void ListActivities(CLI::App& calc, Context& context)
{
    CLI::App* command = calc.add_subcommand("activities", "The activities with their index and factor");
    command->callback([&context] {
        // Made an array explicitly, because a default JSON value is null until something is added.
        Json list = Json::array();
        for (int i = 0; i < kActivityCount; ++i) {
            // The index printed is the number that --activity expects in the other commands.
            list.push_back({{"index", i}, {"activity", GetActivityName(i)}, {"factor", GetActivityFactor(i)}});
        }
        Print(context, Json{{"activities", list}});
    });
}
}  // namespace

void AddCalcCommands(CLI::App& app, Context& context)
{
    CLI::App* calc = app.add_subcommand("calc", "Health calculators: caloric need, expenditure, equivalence");
    // Exactly one calculator must be named; "calc" alone is a parse error, which RunCli turns into
    // the usage exit code.
    calc->require_subcommand(1);
    AddCaloricNeed(*calc, context);
    AddExpenditure(*calc, context);
    AddEquivalence(*calc, context);
    ListActivities(*calc, context);
}

}  // namespace corvane::cli
