#include "cli/Cli.h"

#include "core/food/PersonalFoodDatabase.h"
#include "core/settings/Profile.h"
#include "core/system/Version.h"

#include <CLI/CLI.hpp>
#include <ostream>

namespace corvane::cli {

void OpenPersonalFoods(Context& context)
{
    if (const auto problem = UnreadablePersonalFoodsMessage(kPersonalFoodFile, OpenPersonalDatabase(kPersonalFoodFile)))
        context.err << *problem << '\n';
}

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    Context context{out, err};
    CLI::App app{"Corvane nutrition diary: headless companion", "corvane-cli"};
    app.require_subcommand(1);
    app.set_help_all_flag("--help-all", "Show the help of every command");
    app.set_version_flag("--version", "corvane-cli " + std::string(ProgramVersion()) + "\n" +
                                          std::string(kLicenceName) + "\n" + std::string(kFoodDataNote));

    std::string profile;
    app.add_option("--profile", profile, "Settings profile to use instead of the default one")
        ->envname("CORVANE_PROFILE");

    AddFoodCommands(app, context);
    AddFileCommands(app, context);
    AddCalcCommands(app, context);

    // The profile has to be in place before any command's callback runs.
    app.parse_complete_callback([&] { SetProfilePath(profile.empty() ? DefaultProfilePath("corvane") : std::filesystem::path(profile)); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e, out, err);
        return code == 0 ? kExitOk : kExitUsage;
    }
    return context.status;
}

}  // namespace corvane::cli
