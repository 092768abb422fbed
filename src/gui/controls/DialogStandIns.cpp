/*
 * Puts prepared answers in place of message boxes and print dialogs; all state is in one object
 * created on first use.
 */
#include "gui/controls/DialogStandIns.h"

#include <QPrinter>

namespace corvane {

DialogStandIns& TestDialogStandIns()
{
    static DialogStandIns standIns;
    return standIns;
}

std::optional<QMessageBox::StandardButton> AnswerMessageBox(const QString& caption, const QString& text)
{
    DialogStandIns& standIns = TestDialogStandIns();
    // Recorded before the queue is looked at, so boxes that are really shown are logged too.
    standIns.lastMessageBoxText = text;
    standIns.lastMessageBoxCaption = caption;
    standIns.messageBoxLog.append(text);
    if (standIns.messageBoxAnswers.empty()) {
        return std::nullopt;
    }
    const QMessageBox::StandardButton answer = standIns.messageBoxAnswers.front();
    standIns.messageBoxAnswers.pop_front();
    return answer;
}

bool ConfirmPrinter(QPrinter& printer, QWidget* parent, QAbstractPrintDialog::PrintDialogOptions options)
{
    // Unlike a message box answer, this one is not used up.
    if (const auto& standIn = TestDialogStandIns().printer) {
        return standIn(printer);
    }
    QPrintDialog dialog(&printer, parent);
    // setOptions() replaces the whole set, so without options the dialog keeps its defaults.
    if (options != QAbstractPrintDialog::PrintDialogOptions()) {
        dialog.setOptions(options);
    }
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace corvane
