/*
 * Runs the command line program from its arguments to its exit code. RunCli registers the global
 * options and the commands, then parses; during the parse the profile, data folder and units are
 * put into the shared Context, and the chosen command's callback works from it. Commands report
 * failure through the context's status, which becomes the exit code when parsing itself succeeds.
 * The helpers for days and personal foods write their messages to the context's error stream.
 */
#include "cli/Cli.h"

#include "core/settings/Profile.h"
#include "core/settings/ProfileKeys.h"
#include "core/system/Version.h"

#include <CLI/CLI.hpp>
#include <ostream>

namespace corvane::cli {

std::filesystem::path PersonalFoodsPath(const Context& context) { return context.dataFolder.PersonalFoodFile(); }

void OpenPersonalFoods(Context& context)
{
    const std::filesystem::path path = PersonalFoodsPath(context);
    // A problem is only reported; the status stays as it was and the caller carries on.
    if (const auto problem = UnreadablePersonalFoodsMessage(path, context.foods.OpenPersonalFoods(path)))
        context.err << *problem << '\n';
}

// On text that is no day, the message and the status are already set when this returns nothing, so
// a caller only has to stop. Relative days count from the local date.
std::optional<DayDate> DayOf(Context& context, const std::string& what, const std::string& text)
{
    const std::optional<DayDate> day = ParseDayArgument(text, LocalToday());
    if (!day) {
        context.err << what << ": \"" << text
                    << "\" is not a day; give a real date as YYYY-MM-DD, or today, yesterday or -N (N days ago)\n";
        context.status = kExitUsage;
    }
    return day;
}

std::optional<std::filesystem::path> DayFileOf(Context& context, const std::string& command, const std::string& text)
{
    const std::optional<DayDate> day = DayOf(context, command, text);
    if (!day) {
        return std::nullopt;
    }
    return context.dataFolder.DayFile(*day);
}

namespace {

// The stored units, then what the options ask for.
DisplayUnits OutputUnits(const Profile& profile, const std::string& system, const std::string& energy)
{
    // Each option overrides only its own part: "--units metric" changes weight and height but
    // leaves the stored energy unit.
    DisplayUnits units = ReadDisplayUnits(profile, DisplayUnits{});
    if (system == "metric") {
        units.weight = WeightUnit::Kilogram;
        units.height = HeightUnit::Centimetre;
    } else if (system == "imperial") {
        units.weight = WeightUnit::Pound;
        units.height = HeightUnit::FeetInches;
    }
    if (const std::optional<EnergyUnit> unit = ParseEnergyUnit(energy))
        units.energy = *unit;
    return units;
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    // The values are positional and must follow the order of Context's fields. The context is
    // declared before the parser because the commands keep references to it.
    Context context{out, err, kExitOk, {}, {}, {}, {}};
    CLI::App app{"Corvane nutrition diary: headless companion", "corvane-cli"};
    app.require_subcommand(1);
    app.set_help_all_flag("--help-all", "Show the help of every command");
    app.set_version_flag("--version", "corvane-cli " + std::string(ProgramVersion()) + "\n" +
                                          std::string(kLicenceName) + "\n" + std::string(kFoodDataNote));

    // This string and the ones below are filled by the parser and read in the completion callback,
    // so they must live until the parse has ended.
    std::string profile;
    app.add_option("--profile", profile, "Settings profile to use instead of the default one")
        ->envname("CORVANE_PROFILE");
    std::string dataDir;
    app.add_option("--data-dir", dataDir,
                   "Folder of personal foods, trackers and dated days instead of $CORVANE_DATA_DIR or "
                   "~/.local/share/corvane (\".\" is the current folder)");
    std::string unitSystem;
    std::string energyUnit;
    app.add_option("--units", unitSystem,
                   "Weights and heights in kg and cm (metric) or lb and ft/in (imperial); "
                   "default: the units chosen in the program")
        ->check(CLI::IsMember({"metric", "imperial"}));
    app.add_option("--energy", energyUnit, "Energy in kJ or kcal; default: the unit chosen in the program")
        ->check(CLI::IsMember({"kJ", "kcal"}, CLI::ignore_case));

    // The global options may also follow a command: "corvane-cli calc expenditure ... --energy kJ".
    app.fallthrough();
    AddFoodCommands(app, context);
    AddFileCommands(app, context);
    AddCalcCommands(app, context);
    AddDayCommands(app, context);

    // The profile has to be in place before any command's callback runs.
    app.parse_complete_callback([&] {
        // The profile is created only now, when the option or its environment variable has been
        // read; without either, the default path is used.
        const Profile& settings =
            context.profile.emplace(profile.empty() ? DefaultProfilePath("corvane") : std::filesystem::path(profile));
        // Needs the profile first, since the folder stored there is one of the sources to choose
        // from.
        context.dataFolder = DataFolder(ResolveDataFolder(DataFolderSources::FromEnvironment(
            dataDir, settings.GetString(profile::kOptions, profile::kDataFolder, ""))));
        context.units = OutputUnits(settings, unitSystem, energyUnit);
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for --help and --version, with code 0. This prints the text or the
        // error, and its various error codes are reduced to the one usage code.
        int code = app.exit(e, out, err);
        return code == 0 ? kExitOk : kExitUsage;
    }
    // The command has already run inside parse, so this is the status it left.
    return context.status;
}

}  // namespace corvane::cli
