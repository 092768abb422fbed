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
template <typename Dialog, typename Stored> void AskUntilStored(QWidget* parent, Stored stored)
{
    while (!stored()) {
        Dialog dialog(parent);
        if (dialog.exec() == QDialog::Accepted) {
            return;
        }
    }
}
}  // namespace

void LoadIntakePreferences(QWidget* parent)
{
    if (IsPreferredIntakeStored()) {
        return;
    }
    AskUntilStored<CCaloricNeedDlg>(parent, IsCaloricNeedAgeStored);
    AskUntilStored<CIntakePreferenceDlg>(parent, IsPreferredIntakeStored);
}

void EnsureCurrentWeight(QWidget* parent) { AskUntilStored<CCaloricExpenditureDlg>(parent, IsCurrentWeightStored); }

}  // namespace corvane
