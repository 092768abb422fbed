#include "cli/Cli.h"

#include "core/food/FoodSearch.h"
#include "core/food/FoodString.h"
#include "core/food/FoodTable.h"
#include "core/food/Nutrients.h"
#include "core/food/PersonalFoodDatabase.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

namespace corvane::cli {

namespace {


struct FoodArguments {
    int food = 0;
    int grams = 0;
};

void RunFood(Context& context, const FoodArguments& arguments)
{
    OpenPersonalFoods(context);
    const auto food = static_cast<int16_t>(arguments.food);
    context.out << GetFoodString(food) << '\n';
    const CNutrients values = GetFoodNutrients(food, static_cast<uint16_t>(arguments.grams));
    for (int i = 0; i < kNutrientCount; ++i) context.out << (i == 0 ? "" : " ") << values[i];
    context.out << '\n';
}

void RunGroups(Context& context)
{
    const auto& groups = GetFoodGroups();
    for (int g = 0; g < kFoodGroupCount; ++g) {
        const FoodGroup& group = groups[static_cast<size_t>(g)];
        context.out << g << '\t' << GetFoodGroupName(g) << '\t' << group.first << '\t' << group.count
                    << '\n';
    }
}

struct SearchArguments {
    std::string text;
    bool words = false;
};

void RunSearch(Context& context, const SearchArguments& arguments)
{
    const auto search = ParseSearchText(arguments.text);
    if (!search) {
        context.err << "search: nothing to search for; give a text, or \"!\" followed by a text\n";
        context.status = kExitUsage;
        return;
    }
    OpenPersonalFoods(context);
    const SearchMethod method = arguments.words ? SearchMethod::Words : SearchMethod::NameThenWords;
    const FoodSearchOutcome outcome = SearchFoods(*search, method, [&](int16_t food, std::string_view) {
        context.out << GetFoodListLine(food) << '\n';
        return true;
    });
    if (outcome == FoodSearchOutcome::FoundByWords) {
        context.err << kFoundByWordsText << '\n';
    } else if (outcome == FoodSearchOutcome::NoEntryFound) {
        context.err << "No entry found!\n";
        context.status = kExitNotFound;
    }
}

void AddFoodCommand(CLI::App& app, Context& context)
{
    auto arguments = std::make_shared<FoodArguments>();
    CLI::App* command = app.add_subcommand(
        "food", "Print a food's string and the seven nutrient values of an amount of it");
    command
        ->add_option("N", arguments->food,
                     "Food number: 0-960 built-in, 961 on personal (any 16-bit number)")
        ->required()
        ->check(CLI::Range(static_cast<int>(std::numeric_limits<int16_t>::min()),
                           static_cast<int>(std::numeric_limits<int16_t>::max())));
    command
        ->add_option("--grams", arguments->grams, "Grams eaten; 0 (the default) is one serving")
        ->check(CLI::Range(0, static_cast<int>(std::numeric_limits<uint16_t>::max())));
    command->callback([&context, arguments] { RunFood(context, *arguments); });
}

void AddGroupsCommand(CLI::App& app, Context& context)
{
    CLI::App* command = app.add_subcommand(
        "groups", "List the 30 food groups: index, name, first food and count, tab-separated");
    command->callback([&context] { RunGroups(context); });
}

void AddSearchCommand(CLI::App& app, Context& context)
{
    auto arguments = std::make_shared<SearchArguments>();
    CLI::App* command = app.add_subcommand(
        "search",
        "List the foods whose names contain TEXT (any case); when none does, those whose names "
        "have all its words, in any order. A leading \"!\" lists the foods whose names do not "
        "contain TEXT. Personal foods come from userfood.txt in the current folder");
    command->add_option("TEXT", arguments->text, "Text to look for in the food names")->required();
    command->add_flag("--words", arguments->words,
                      "Search by the words of TEXT even when TEXT itself is found: words in any order, as "
                      "the beginnings of words, without case or accents, singular or plural, and their "
                      "common synonyms; the most relevant foods first");
    command->callback([&context, arguments] { RunSearch(context, *arguments); });
}

}  // namespace

void AddFoodCommands(CLI::App& app, Context& context)
{
    AddFoodCommand(app, context);
    AddGroupsCommand(app, context);
    AddSearchCommand(app, context);
}

}  // namespace corvane::cli
