#pragma once

// The program's one way to show a message box, and the dialog colours every dialog shares.
//
// Every message box carries the caption "Quillet Nutrition Series" and is painted white with
// blue text. Call MessageBox() instead of QMessageBox's statics so tests can answer it:
//
//     if (MessageBox(this, tr("Delete this entry?"), QMessageBox::Yes | QMessageBox::No)
//         == QMessageBox::Yes) { ... }
//
// A test queues answers with test_hooks::PushMessageBoxAnswer() (see DialogStandIns); while answers
// are queued the box is not shown at all and its text is recorded for LastMessageBoxText().

#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace corvane {

// Caption of every message box (the application title).
QString MessageBoxCaption();
// The least width of a window in `font` whose title bar shows the whole of `caption`.
int WidthForCaption(const QFont& font, const QString& caption);
// The least width of a message box in `font`: enough for the window manager to show the caption.
int MessageBoxMinimumWidth(const QFont& font);

// Shows a modal message box with the program's caption and returns the button chosen. With the
// default arguments it is the plain OK box the program reports problems with.
QMessageBox::StandardButton MessageBox(QWidget* parent, const QString& text,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                       QMessageBox::Icon icon = QMessageBox::NoIcon,
                                       QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The same with buttons of the box's own words ("Restore", "Overwrite"...): each standard button
// of `labels` carries the text given; the answer is still that standard button.
QMessageBox::StandardButton MessageBox(QWidget* parent, const QString& text,
                                       const QList<QPair<QMessageBox::StandardButton, QString>>& labels,
                                       QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton);

// Style sheet that paints dialogs and message boxes white with blue text.
QString DialogStyleSheet();

// Gives every dialog DialogStyleSheet(): each dialog as it is first polished, or, when the user
// gave the application a style sheet of its own (Qt's -stylesheet option), the application ahead
// of the user's rules, which keep working. Done once at start-up; tests of single dialogs may
// call it too.
void ApplyDialogColors();

// Shorthands over TestDialogStandIns() (gui/controls/DialogStandIns.h).
namespace test_hooks {
// Queues the answer of the next message box; the box is then not shown.
void PushMessageBoxAnswer(QMessageBox::StandardButton answer);
// Drops answers still queued.
void ClearMessageBoxAnswers();
// Number of answers still queued (a test can check that every expected box came).
int PendingMessageBoxAnswers();
// Text and caption of the last message box answered from the queue (or shown).
QString LastMessageBoxText();
QString LastMessageBoxCaption();
// Every message box text since the last ClearMessageBoxLog().
QStringList MessageBoxLog();
void ClearMessageBoxLog();
}  // namespace test_hooks

}  // namespace corvane
