// The tool dialogs' entries in the command router: one line per command. Add yours here; the
// main window and the diary window both reach it (Tools menu, Options menu, toolbar).
//
//     router.setHandler(cmd::ToolBodyMassIndex, RunModal<CBodyMassIndexDlg>);     // any time
//     router.setDiaryHandler(cmd::OptFatWarningLevel, RunModal<CFatWarningDlg>);  // diary open
//
// A command without an entry stays in the menus and does nothing.

#include "gui/app/AppPrinter.h"
#include "gui/app/CommandIds.h"
#include "gui/app/CommandRouter.h"

#include "core/calc/CaloricExpenditure.h"
#include "core/io/DataFolder.h"
#include "gui/dialogs/CBodyMassIndexDlg.h"
#include "gui/dialogs/CCaloricAnalysisDlg.h"
#include "gui/dialogs/CCaloricContentDlg.h"
#include "gui/dialogs/CCaloricExpenditureDlg.h"
#include "gui/dialogs/CCaloricNeedDlg.h"
#include "gui/dialogs/CDietTrackerDlg.h"
#include "gui/dialogs/CFatWarningDlg.h"
#include "gui/dialogs/CIntakePreferenceDlg.h"
#include "gui/dialogs/CNormalWeightDlg.h"
#include "gui/dialogs/CTargetHeartRateDlg.h"
#include "gui/dialogs/CWeightTrackerDlg.h"
#include "gui/dialogs/CWeightControlPlanDlg.h"
#include "gui/dialogs/PrinterFontChooser.h"
#include "gui/view/CVelView.h"

#include <utility>

#if __has_include("gui/dialogs/AboutDlg.h")
#include "gui/dialogs/AboutDlg.h"
#define CORVANE_HAS_ABOUT_BOX 1
#endif

namespace corvane {

void RegisterToolCommands(CommandRouter& router, std::shared_ptr<const DataFolder> dataFolder)
{
#ifdef CORVANE_HAS_ABOUT_BOX
    router.setHandler(cmd::HelpAbout, [] { ShowAboutBox(DialogOwner()); });
#endif

    // Caloric need, intake preference, fat warning and caloric expenditure. A handler already in
    // place (a test's stand-in) is kept.
    InstallCaloricNeedDialogRunner();
    const auto add = [&router](int id, CommandRouter::Handler handler, bool needsDiary) {
        if (router.hasHandler(id)) {
            return;
        }
        if (needsDiary) {
            router.setDiaryHandler(id, std::move(handler));
        } else {
            router.setHandler(id, std::move(handler));
        }
    };
    add(cmd::ToolCaloricNeed, RunModal<CCaloricNeedDlg>, false);
    add(cmd::ToolCaloricExpenditure, RunModal<CCaloricExpenditureDlg>, false);
    add(cmd::OptFatWarningLevel, RunModal<CFatWarningDlg>, true);
    add(cmd::OptIntakePreference, RunModal<CIntakePreferenceDlg>, true);
    add(cmd::ToolDesirableWeight, RunModal<CNormalWeightDlg>, false);
    add(cmd::ToolTargetHeartRate, RunModal<CTargetHeartRateDlg>, false);
    // The tools of the data folder: replaced on every call, so they work in the folder of the
    // application that registered last.
    router.setHandler(cmd::ToolDietTracker, [dataFolder] {
        CDietTrackerDlg dialog(dataFolder->Root(), DialogOwner());
        dialog.exec();
    });
    router.setHandler(cmd::ToolWeightTracker, [dataFolder] {
        CWeightTrackerDlg dialog(dataFolder->WeightTrackerFile(), DialogOwner());
        dialog.exec();
    });
    router.setHandler(cmd::ToolWeightControlPlan, [dataFolder] {
        CWeightControlPlanDlg dialog(dataFolder->Root(), DialogOwner());
        dialog.exec();
    });
    add(cmd::OptPrinterFont, [] { ChoosePrinterFont(DialogOwner(), &AppPrinter()); }, true);
    add(cmd::ToolBodyMassIndex, RunModal<CBodyMassIndexDlg>, false);
    // The chart buttons of the diary view and the weight control plan, the diet tracker's "%".
    CVelView::SetCaloricAnalysisHandler(ShowFoodItemCaloricAnalysis);
    InstallPlanDayCaloricAnalysis();
    InstallAverageCaloricContent();
    router.setCaloricEquivalenceText(
        [](int32_t kcal) { return QString::fromStdString(BuildCaloricEquivalenceText(kcal)); });

    (void)router;
}

}  // namespace corvane
