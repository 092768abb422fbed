/*
 * Adds the food, groups and search commands to a CLI11 application and carries them out.
 * Registration ties each command's options to an arguments struct held by a shared pointer; once
 * parsing is done, the command's callback hands that struct to a Run function. Those functions
 * share one Context: results go to its out stream, messages to its err stream, and a failure is
 * recorded in its status. Commands that read foods open the personal foods first, while add, edit
 * and delete change the personal food file through a single function.
 */
#include "cli/Cli.h"

#include "core/food/FoodSearch.h"
#include "core/food/FoodString.h"
#include "core/food/FoodTable.h"
#include "core/food/Nutrients.h"
#include "core/food/PersonalFoodDatabase.h"
#include "core/food/PersonalFoodFile.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace corvane::cli {

namespace {

struct FoodArguments {
    int food = 0;
    int grams = 0;
};

// Both casts keep their values because AddFoodCommand has already range-checked the two options.
// The output is two lines: the food's string, then its nutrient values separated by single spaces.
void RunFood(Context& context, const FoodArguments& arguments)
{
    OpenPersonalFoods(context);
    const auto food = static_cast<int16_t>(arguments.food);
    context.out << GetFoodString(context.foods, food) << '\n';
    const CNutrients values = GetFoodNutrients(context.foods, food, static_cast<uint16_t>(arguments.grams));
    for (int i = 0; i < kNutrientCount; ++i)
        context.out << (i == 0 ? "" : " ") << values[i];
    context.out << '\n';
}

// The loop index is both the position in the group table and the argument for the name lookup, so
// the two must stay in the same order.
void RunGroups(Context& context)
{
    const auto& groups = GetFoodGroups();
    for (int g = 0; g < kFoodGroupCount; ++g) {
        const FoodGroup& group = groups[static_cast<size_t>(g)];
        context.out << g << '\t' << GetFoodGroupName(g) << '\t' << group.first << '\t' << group.count << '\n';
    }
}

struct SearchArguments {
    std::string text;
    bool words = false;
};

void RunSearch(Context& context, const SearchArguments& arguments)
{
    // An unusable text ends the command before the personal foods are opened, with the usage
    // status.
    const auto search = ParseSearchText(arguments.text);
    if (!search) {
        context.err << "search: nothing to search for; give a text, or \"!\" followed by a text\n";
        context.status = kExitUsage;
        return;
    }
    OpenPersonalFoods(context);
    const SearchMethod method = arguments.words ? SearchMethod::Words : SearchMethod::NameThenWords;
    // Foods are printed as the search reports them, before the outcome is known. The remarks on
    // the outcome therefore follow the list, and they go to err so that out holds nothing but food
    // lines.
    const FoodSearchOutcome outcome = SearchFoods(context.foods, *search, method, [&](int16_t food, std::string_view) {
        context.out << GetFoodListLine(context.foods, food) << '\n';
        return true;
    });
    if (outcome == FoodSearchOutcome::FoundByWords) {
        context.err << kFoundByWordsText << '\n';
    } else if (outcome == FoodSearchOutcome::NoEntryFound) {
        context.err << "No entry found!\n";
        context.status = kExitNotFound;
    }
}

// What food add, edit and delete were given; values as typed, so their checks speak as the
// program's own manager does.
struct FoodChangeArguments {
    int food = 0;
    std::string name;
    std::vector<std::string> values;
};

// The order matters: RunFoodChange uses the enumerator as an index into its command names.
enum class FoodChange { Add, Edit, Delete };

// Makes one change inside the function given to ChangePersonalFoodFile. Text returned from there
// is the reason for a refusal, and an empty string means success. Whatever reason comes back is
// printed after the command's name and sets the usage status; otherwise the affected food is
// printed.
void RunFoodChange(Context& context, FoodChange change, const FoodChangeArguments& arguments)
{
    static constexpr const char* kCommands[] = {"food add", "food edit", "food delete"};
    const std::string command = kCommands[static_cast<int>(change)];
    const auto refuse = [&](const std::string& why) {
        context.err << command << ": " << why << '\n';
        context.status = kExitUsage;
    };
    // Zero-based position in the personal food file: with personal foods starting at 961, food 963
    // gives 2 and needs a file of at least three. For add no number was given, so this value is
    // meaningless until the lambda replaces it, which is why the range check skips add.
    int written = arguments.food - kFirstPersonalFood;
    const std::string problem =
        ChangePersonalFoodFile(context.foods, PersonalFoodsPath(context), [&](PersonalFoodFile& file) -> std::string {
            if (change != FoodChange::Add && (written < 0 || written >= file.Count())) {
                return "there is no personal food number " + std::to_string(arguments.food) + ".";
            }
            // Delete leaves before the input is built, as it has neither a name nor values to
            // check.
            if (change == FoodChange::Delete)
                return file.Delete(written);
            PersonalFoodInput input;
            input.name = arguments.name;
            // The copy has no bounds check of its own; it relies on the parser having accepted
            // exactly kNutrientCount values for add and edit.
            std::copy(arguments.values.begin(), arguments.values.end(), input.values.begin());
            const PersonalFoodCheck check = CheckPersonalFood(input);
            if (!check.record)
                return check.error;
            // A note does not stop the change. It goes to err and the record is still written.
            if (!check.note.empty())
                context.err << command << ": " << check.note << '\n';
            if (change == FoodChange::Edit)
                return file.Replace(written, *check.record);
            // Taken before Append, while the count is still the position the new record will get.
            // Read afterwards, it could name the place behind it.
            written = file.Count();
            return file.Append(*check.record);
        });
    if (!problem.empty())
        return refuse(problem);
    // Turns the position back into a food number: the given one for edit and delete, the new one
    // for add.
    context.out << GetFoodString(context.foods, static_cast<int16_t>(kFirstPersonalFood + written)) << '\n';
}

void AddFoodChangeCommands(CLI::App& food, Context& context)
{
    const auto values = [](CLI::App* command, FoodChangeArguments& arguments) {
        command->add_option("NAME", arguments.name, "The food's name (no double quote)")->required();
        command
            ->add_option("VALUES", arguments.values,
                         "Per serving: weight in g, energy in kcal, protein, carbohydrate, fat and saturated "
                         "fat in g, cholesterol in mg; whole numbers 0 to 32767 (a weight of 0 is 100 g)")
            ->expected(kNutrientCount)
            ->required();
    };
    // Registered without a range check, because the upper limit depends on the file; RunFoodChange
    // compares the number with the count there.
    const auto number = [](CLI::App* command, FoodChangeArguments& arguments) {
        command->add_option("N", arguments.food, "Personal food number, 961 on")->required();
    };
    struct Command {
        const char* name;
        const char* description;
        FoodChange change;
    };
    const Command commands[] = {
        {"add", "Add a personal food at the end of userfood.txt in the data folder; prints its number and name",
         FoodChange::Add},
        {"edit", "Change personal food N where it stands, so no other food changes its number", FoodChange::Edit},
        {"delete", "Mark personal food N \"(deleted)\", so the foods after it keep their numbers", FoodChange::Delete},
    };
    // Each command gets its own arguments, so their options never write to the same struct. CLI11
    // fills positionals in the order they were added, so the number must be registered before the
    // name and values for edit to read N NAME VALUES.
    for (const Command& c : commands) {
        auto arguments = std::make_shared<FoodChangeArguments>();
        CLI::App* command = food.add_subcommand(c.name, c.description);
        if (c.change != FoodChange::Add)
            number(command, *arguments);
        if (c.change != FoodChange::Delete)
            values(command, *arguments);
        // The change is copied because the table it comes from ends with this function. The
        // captured shared pointer keeps alive the struct that the options write into, whereas
        // context is held by reference and must outlive the parse.
        command->callback([&context, change = c.change, arguments] { RunFoodChange(context, change, *arguments); });
    }
}

void AddFoodCommand(CLI::App& app, Context& context)
{
    auto arguments = std::make_shared<FoodArguments>();
    CLI::App* command = app.add_subcommand(
        "food", "Print a food's string and the seven nutrient values of an amount of it; or add, edit or "
                "delete a personal food");
    // Not marked as required, since the nested commands are used without it; the callback reports
    // a missing number instead. The option is parsed as int and limited to the int16_t range,
    // which makes the later narrowing exact.
    CLI::Option* number =
        command->add_option("N", arguments->food, "Food number: 0-960 built-in, 961 on personal (any 16-bit number)")
            ->check(CLI::Range(static_cast<int>(std::numeric_limits<int16_t>::min()),
                               static_cast<int>(std::numeric_limits<int16_t>::max())));
    command->add_option("--grams", arguments->grams, "Grams eaten; 0 (the default) is one serving")
        ->check(CLI::Range(0, static_cast<int>(std::numeric_limits<uint16_t>::max())));
    AddFoodChangeCommands(*command, context);
    // CLI11 also runs this callback when a nested command was given, hence the first test. The
    // second asks the option for its count because the default of 0 is itself a valid food number
    // and cannot show that N was left out.
    command->callback([&context, command, number, arguments] {
        if (!command->get_subcommands().empty())
            return;  // add, edit or delete ran
        if (number->count() == 0) {
            context.err << "food: give a food number, or add, edit or delete\n";
            context.status = kExitUsage;
            return;
        }
        RunFood(context, *arguments);
    });
}

void AddGroupsCommand(CLI::App& app, Context& context)
{
    CLI::App* command =
        app.add_subcommand("groups", "List the 30 food groups: index, name, first food and count, tab-separated");
    command->callback([&context] { RunGroups(context); });
}

void AddSearchCommand(CLI::App& app, Context& context)
{
    auto arguments = std::make_shared<SearchArguments>();
    CLI::App* command = app.add_subcommand(
        "search", "List the foods whose names contain TEXT (any case); when none does, those whose names "
                  "have all its words, in any order. A leading \"!\" lists the foods whose names do not "
                  "contain TEXT. Personal foods come from userfood.txt in the data folder");
    // A required option, yet an empty or otherwise unusable text can still arrive, so RunSearch
    // checks what ParseSearchText returns.
    command->add_option("TEXT", arguments->text, "Text to look for in the food names")->required();
    command->add_flag("--words", arguments->words,
                      "Search by the words of TEXT even when TEXT itself is found: words in any order, as "
                      "the beginnings of words, without case or accents, singular or plural, and their "
                      "common synonyms; the most relevant foods first");
    command->callback([&context, arguments] { RunSearch(context, *arguments); });
}

}  // namespace

// Only registers the commands; nothing runs until the application parses its arguments. The
// callbacks keep a reference to context, so it has to live at least that long.
void AddFoodCommands(CLI::App& app, Context& context)
{
    AddFoodCommand(app, context);
    AddGroupsCommand(app, context);
    AddSearchCommand(app, context);
}

}  // namespace corvane::cli
