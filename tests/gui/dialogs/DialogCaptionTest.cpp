/*
 * Checks that the tool dialogs open wide enough for their title bar captions without growing wider
 * than they have to. Each dialog is built twice by the same factory: once with its caption
 * removed, to measure the width of its contents, and once as it is. The second width must then lie
 * between two limits worked out from the caption and the contents.
 */
#include "DialogTestSupport.h"
#include "core/food/FoodCatalog.h"

#include "core/charts/CCaloricContentModel.h"
#include "gui/dialogs/CBodyMassIndexDlg.h"
#include "gui/dialogs/CCaloricContentDlg.h"
#include "gui/dialogs/CCaloricNeedDlg.h"
#include "gui/dialogs/CDietTrackerDlg.h"
#include "gui/dialogs/CFatWarningDlg.h"
#include "gui/dialogs/CIntakePreferenceDlg.h"
#include "gui/dialogs/CNormalWeightDlg.h"
#include "gui/dialogs/CTargetHeartRateDlg.h"
#include "gui/dialogs/CWeightTrackerDlg.h"

#include <algorithm>

#include <functional>
#include <memory>

namespace corvane {
namespace {

class DialogCaptionTest : public testing::ProfileDialogTest {};

// A window manager shows the whole caption only in a title bar that wide.
TEST_F(DialogCaptionTest, ToolDialogsAreWideEnoughForTheirCaptions)
{
    FoodCatalog catalog;
    WriteProfile("[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\n");
    const CCaloricContentModel averages(360, 1050, 665, 2075);
    const std::filesystem::path weights = m_dir / "wt.dat";
    // Factories rather than finished dialogs, because the loop needs two fresh ones of each kind.
    // They capture by reference, so the catalog, the profile and the averages must outlive the
    // loop.
    const std::vector<std::function<std::unique_ptr<QDialog>()>> makers = {
        [&] { return std::make_unique<CDietTrackerDlg>(catalog, m_profile, m_dir, nullptr); },
        [&] { return std::make_unique<CWeightTrackerDlg>(weights, nullptr); },
        [&] { return std::make_unique<CFatWarningDlg>(m_profile); },
        [&] { return std::make_unique<CCaloricContentDlg>(m_profile, averages); },
        [&] { return std::make_unique<CCaloricNeedDlg>(m_profile); },
        [&] { return std::make_unique<CIntakePreferenceDlg>(m_profile); },
        [&] { return std::make_unique<CNormalWeightDlg>(m_profile); },
        [&] { return std::make_unique<CTargetHeartRateDlg>(m_profile); },
        [&] { return std::make_unique<CBodyMassIndexDlg>(m_profile); },
    };
    for (const auto& make : makers) {
        // The same dialog without a caption is as wide as its contents.
        const std::unique_ptr<QDialog> bare = make();
        // The caption is cleared before show(), so that the measured width does not depend on it.
        bare->setWindowTitle(QString());
        bare->show();
        QApplication::processEvents();
        const int contents = bare->width();
        bare->reject();

        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        QApplication::processEvents();
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        // With contents of 250 and a needed width of 300 the dialog may be 300 to 340 wide; with
        // contents of 500 the upper limit is 500.
        const int needed = WidthForCaption(dialog->font(), dialog->windowTitle());
        EXPECT_GE(dialog->width(), needed);
        // Wide enough, and no wider than either needs (up to the layout's margins).
        EXPECT_LE(dialog->width(), std::max(contents, needed + 40));
        dialog->reject();
    }
}

}  // namespace
}  // namespace corvane
