// The tool dialogs' entries in the command router: one line per command. Add yours here; the
// main window and the diary window both reach it (Tools menu, Options menu, toolbar).
//
//     router.setHandler(cmd::ToolBodyMassIndex, RunModal<CBodyMassIndexDlg>);     // any time
//     router.setDiaryHandler(cmd::OptFatWarningLevel, RunModal<CFatWarningDlg>);  // diary open
//
// A command without an entry stays in the menus and does nothing.

#include "gui/app/CommandIds.h"
#include "gui/app/CommandRouter.h"

#include "core/tools/CaloricExpenditure.h"
#include "gui/dialogs/CCaloricExpenditureDlg.h"
#include "gui/dialogs/CCaloricNeedDlg.h"
#include "gui/dialogs/CFatWarningDlg.h"
#include "gui/dialogs/CIntakePreferenceDlg.h"

#if __has_include("gui/dialogs/AboutDlg.h")
#include "gui/dialogs/AboutDlg.h"
#define CORVANE_HAS_ABOUT_BOX 1
#endif

namespace corvane {

void RegisterToolCommands(CommandRouter& router)
{
#ifdef CORVANE_HAS_ABOUT_BOX
    router.setHandler(cmd::HelpAbout, [] { ShowAboutBox(DialogOwner()); });
#endif

    // Caloric need, intake preference, fat warning and caloric expenditure.
    InstallCaloricNeedDialogRunner();
    router.setHandler(cmd::ToolCaloricNeed, RunModal<CCaloricNeedDlg>);
    router.setHandler(cmd::ToolCaloricExpenditure, RunModal<CCaloricExpenditureDlg>);
    router.setDiaryHandler(cmd::OptFatWarningLevel, RunModal<CFatWarningDlg>);
    router.setDiaryHandler(cmd::OptIntakePreference, RunModal<CIntakePreferenceDlg>);
    router.setCaloricEquivalenceText(
        [](int32_t kcal) { return QString::fromStdString(BuildCaloricEquivalenceText(kcal)); });

    (void)router;
}

}  // namespace corvane
