#include "gui/dialogs/CalculatorStartup.h"

#include "core/calc/CaloricExpenditure.h"
#include "core/calc/IntakePreference.h"
#include "gui/dialogs/CCaloricExpenditureDlg.h"
#include "gui/dialogs/CCaloricNeedDlg.h"
#include "gui/dialogs/CIntakePreferenceDlg.h"

namespace corvane {

namespace {
// Cancelling brings the dialog back at once. A confirmed dialog ends the questions even when its
// values could not be stored (a read-only profile), instead of asking forever.
template <typename Dialog> void AskUntilStored(Profile& profile, QWidget* parent, bool (*stored)(const Profile&))
{
    while (!stored(profile)) {
        Dialog dialog(profile, parent);
        if (dialog.exec() == QDialog::Accepted) {
            return;
        }
    }
}
}  // namespace

void LoadIntakePreferences(Profile& profile, QWidget* parent)
{
    if (IsPreferredIntakeStored(profile)) {
        return;
    }
    AskUntilStored<CCaloricNeedDlg>(profile, parent, IsCaloricNeedAgeStored);
    AskUntilStored<CIntakePreferenceDlg>(profile, parent, IsPreferredIntakeStored);
}

void EnsureCurrentWeight(Profile& profile, QWidget* parent)
{
    AskUntilStored<CCaloricExpenditureDlg>(profile, parent, IsCurrentWeightStored);
}

}  // namespace corvane
