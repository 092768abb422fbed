#pragma once

// Stand-ins for the dialogs a test cannot click through: message boxes, the diary file dialogs,
// the font chooser and the print dialogs. While a stand-in holds an answer, the program takes it
// instead of showing the dialog; the program itself never fills one, so it runs the same code
// with or without a test answering. All of them live in this one object, and a fixture clears
// them with one call:
//
//     DialogStandIns& standIns = TestDialogStandIns();
//     standIns.Reset();
//     standIns.messageBoxAnswers.push_back(QMessageBox::Yes);
//     standIns.printer = [](QPrinter& printer) {
//         printer.setOutputFormat(QPrinter::PdfFormat);
//         printer.setOutputFileName("out.pdf");
//         return true;  // false: the user cancels
//     };
//
// The test_hooks functions next to each dialog (PushMessageBoxAnswer, PushFileDialogAnswer, ...)
// are shorthands over this object.

#include <QFont>
#include <QMessageBox>
#include <QPrintDialog>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace corvane {

struct DialogStandIns {
    // Message boxes: the next answers, and what the boxes said (answered or shown).
    std::deque<QMessageBox::StandardButton> messageBoxAnswers;
    QString lastMessageBoxText;
    QString lastMessageBoxCaption;
    QStringList messageBoxLog;
    // File dialogs: the next file names (an empty one: the user cancels).
    std::deque<QString> fileDialogAnswers;
    QString lastSuggestedSaveName;  // what the last Save As dialog proposed
    // The font chooser: the next fonts (nothing: Cancel).
    std::deque<std::optional<QFont>> fontDialogAnswers;
    // Every print dialog, and the plan's default printer: sets the printer up instead of asking
    // and returns whether printing goes ahead. Stays until cleared.
    std::function<bool(QPrinter& printer)> printer;
    // Whether the last chart print succeeded.
    bool lastChartPrintOk = false;

    void Reset() { *this = DialogStandIns{}; }
};

// The one set of stand-ins, empty unless a test fills it.
DialogStandIns& TestDialogStandIns();

// Called before a message box is shown: records its text and returns the test's next answer
// when one is queued (the box is then not shown). The program's message boxes go through
// MessageBox() (gui/dialogs/MessageBox.h), which calls this.
std::optional<QMessageBox::StandardButton> AnswerMessageBox(const QString& caption, const QString& text);

// Asks the user to confirm `printer` with the print dialog (the stand-in when a test set one);
// true when printing goes ahead.
bool ConfirmPrinter(QPrinter& printer, QWidget* parent,
                    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintDialogOptions());

}  // namespace corvane
