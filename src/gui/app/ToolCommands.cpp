// The tool dialogs' entries in the command router: one line per command. Add yours here; the
// main window and the diary window both reach it (Tools menu, Options menu, toolbar).
//
//     add(cmd::ToolBodyMassIndex, Modal<CBodyMassIndexDlg>(profile), false);    // any time
//     add(cmd::OptIntakePreference, Modal<CIntakePreferenceDlg>(profile), true); // diary open
//
// A command without an entry stays in the menus and is greyed.

#include "gui/app/AppContext.h"
#include "gui/app/CommandIds.h"
#include "gui/app/CommandRouter.h"

#include "core/io/DataFolder.h"
#include "gui/dialogs/AboutDlg.h"
#include "gui/dialogs/CBodyMassIndexDlg.h"
#include "gui/dialogs/CCaloricExpenditureDlg.h"
#include "gui/dialogs/CCaloricNeedDlg.h"
#include "core/view/DaysReportLimits.h"
#include "gui/dialogs/CDaysReportDlg.h"
#include "gui/dialogs/CDietTrackerDlg.h"
#include "gui/dialogs/CFatWarningDlg.h"
#include "gui/dialogs/CIntakePreferenceDlg.h"
#include "gui/dialogs/CNormalWeightDlg.h"
#include "gui/dialogs/CPersonalFoodsDlg.h"
#include "gui/dialogs/CTargetHeartRateDlg.h"
#include "gui/dialogs/CWeightTrackerDlg.h"
#include "gui/dialogs/CWeightControlPlanDlg.h"
#include "gui/dialogs/PrinterFontChooser.h"

#include <utility>

namespace corvane {

namespace {
// Runs the dialog modally over the active window, on the program's settings.
template <typename Dialog> CommandRouter::Handler Modal(Profile& profile)
{
    // Nothing is shown at registration; the dialog runs each time the command does. The profile is
    // held by reference, so it must outlive the handler.
    return [&profile] { RunModal<Dialog>(profile); };
}
}  // namespace

// The handlers keep references to the context and to parts of it, so the context must stay alive
// for as long as they can be called.
void RegisterToolCommands(AppContext& context, OpenDiaryFolders openDiaryFolders)
{
    // Accepts an empty function and gives an empty list for it. The callback is copied here and
    // called when a dialog opens, so each dialog gets the folders as they are at that moment.
    const auto diaryFolders = [openDiaryFolders] {
        return openDiaryFolders ? openDiaryFolders() : std::vector<std::filesystem::path>{};
    };
    CommandRouter& router = context.router();
    // A handler already in place (a test's stand-in) is kept.
    const auto add = [&router](CommandId id, CommandRouter::Handler handler, bool needsDiary) {
        // The first handler for an id wins, so calling the whole function twice changes nothing
        // the second time.
        if (router.hasHandler(id)) {
            return;
        }
        // The flag decides which kind of handler is registered; pass true for a command that works
        // on an open diary.
        if (needsDiary) {
            router.setDiaryHandler(id, std::move(handler));
        } else {
            router.setHandler(id, std::move(handler));
        }
    };
    Profile& profile = context.profile();
    // DialogOwner() is called inside the handler, so the owner is looked up when the command runs
    // and not at start.
    add(
        cmd::HelpAbout, [] { ShowAboutBox(DialogOwner()); }, false);
    add(cmd::ToolCaloricNeed, Modal<CCaloricNeedDlg>(profile), false);
    add(cmd::ToolCaloricExpenditure, Modal<CCaloricExpenditureDlg>(profile), false);
    // Spelled out because Modal has no step after the dialog closes: an accepted level must also
    // reach the diary session. A cancel leaves the session's level as it was.
    add(
        cmd::OptFatWarningLevel,
        [&context] {
            CFatWarningDlg dialog(context.profile(), DialogOwner());
            if (dialog.exec() == QDialog::Accepted)
                context.diarySession().fatWarningLevel = dialog.model().level();
        },
        true);
    add(cmd::OptIntakePreference, Modal<CIntakePreferenceDlg>(profile), true);
    add(cmd::ToolDesirableWeight, Modal<CNormalWeightDlg>(profile), false);
    add(cmd::ToolTargetHeartRate, Modal<CTargetHeartRateDlg>(profile), false);
    // The tools of the data folder.
    const DataFolder& data = context.dataFolder();
    // `diaryFolders` is captured by value, since the local variable is gone when the command runs.
    add(
        cmd::ToolDietTracker,
        [&context, &data, diaryFolders] {
            CDietTrackerDlg dialog(context.foods(), context.profile(), data.Root(), DialogOwner(), diaryFolders());
            dialog.exec();
        },
        false);
    add(
        cmd::ToolWeightTracker,
        [&data] {
            CWeightTrackerDlg dialog(data.WeightTrackerFile(), DialogOwner());
            dialog.exec();
        },
        false);
    // The report limits and display units are fetched on each run, so the dialog starts from the
    // current settings.
    add(
        cmd::ToolDaysReport,
        [&data, &context] {
            CDaysReportDlg dialog(context.foods(), data, LoadDaysReportLimits(context.profile()),
                                  context.displayUnits(), DialogOwner());
            dialog.exec();
        },
        false);
    // The printer and the report font go in by address: the dialog is given the context's own
    // objects and not copies.
    add(
        cmd::ToolWeightControlPlan,
        [&context, &data, diaryFolders] {
            CWeightControlPlanDlg dialog(context.foods(), context.profile(), data.Root(), DialogOwner(),
                                         &context.printer(), diaryFolders(), &context.reportFont());
            dialog.exec();
        },
        false);
    add(
        cmd::OptPersonalFoods,
        [&data, &context] {
            CPersonalFoodsDlg dialog(context.foods(), data.PersonalFoodFile(), DialogOwner());
            // Connected before exec(), because the signal can come while the dialog is still open.
            // The connection goes away with the dialog at the end of the handler.
            QObject::connect(&dialog, &CPersonalFoodsDlg::personalFoodsChanged, &context,
                             &AppContext::NotifyPersonalFoodsChanged);
            dialog.exec();
        },
        false);
    // Works on the same printer and report font that the weight control plan is given above.
    add(
        cmd::OptPrinterFont, [&context] { ChoosePrinterFont(DialogOwner(), &context.printer(), context.reportFont()); },
        true);
    add(cmd::ToolBodyMassIndex, Modal<CBodyMassIndexDlg>(profile), false);
}

}  // namespace corvane
