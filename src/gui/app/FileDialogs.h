#pragma once

// The diary file dialogs ("File Open", "File Save As"), with a "next answer" hook for tests.

#include <QString>

class QWidget;

namespace corvane {

// The diary file to open, or an empty string when the user cancels. The file must exist.
QString GetOpenDiaryFileName(QWidget* parent);

// The name to save a diary under, or empty on cancel. `suggested` is the initial name. A name
// without an extension gets ".qvd"; an existing file is replaced only after the user agrees.
QString GetSaveDiaryFileName(QWidget* parent, const QString& suggested);

// A folder for the user's data, starting at `current`; empty on cancel.
QString GetDataFolderName(QWidget* parent, const QString& current);

// Shorthands over TestDialogStandIns() (gui/controls/DialogStandIns.h).
namespace test_hooks {
// Queues the answer of the next file dialog (empty: the user cancels); it is then not shown.
void PushFileDialogAnswer(const QString& fileName);
void ClearFileDialogAnswers();
int PendingFileDialogAnswers();
// The name the last Save As dialog proposed.
QString LastSuggestedSaveName();
}  // namespace test_hooks

}  // namespace corvane
