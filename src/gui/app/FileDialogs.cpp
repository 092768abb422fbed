/*
 * Asks for file and folder names, taking a queued answer before it shows a dialog. The three
 * functions share one queue, first in, first out, so a test must push its answers in the order in
 * which the dialogs will come up. An answer is used up by the call that takes it. A save name
 * passes the same extension and overwrite steps whether it was queued or chosen.
 */
#include "gui/app/FileDialogs.h"

#include "gui/controls/DialogStandIns.h"
#include "gui/dialogs/MessageBox.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <deque>

namespace corvane {

namespace {

std::deque<QString>& Answers() { return TestDialogStandIns().fileDialogAnswers; }

QStringList DiaryFilters()
{
    return {QStringLiteral("Quillet (*.qvd)"), QCoreApplication::translate("corvane::FileDialogs", "All Files (*.*)")};
}

// Returns false and leaves `answer` alone when nothing is queued. An empty queued answer still
// returns true, so callers must test the result and not the string to tell a cancel from an empty
// queue.
bool TakeAnswer(QString& answer)
{
    if (Answers().empty())
        return false;
    answer = Answers().front();
    Answers().pop_front();
    return true;
}

}  // namespace

QString GetOpenDiaryFileName(QWidget* parent)
{
    QString answer;
    // A queued name is returned as it is; the rule that the file must exist is applied by the
    // dialog below.
    if (TakeAnswer(answer))
        return answer;
    QFileDialog dialog(parent, QCoreApplication::translate("corvane::FileDialogs", "File Open"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(DiaryFilters());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString GetSaveDiaryFileName(QWidget* parent, const QString& suggested)
{
    QString name;
    // Recorded before the queue is asked, so the hook can read it whether or not a dialog is
    // shown.
    TestDialogStandIns().lastSuggestedSaveName = suggested;
    if (!TakeAnswer(name)) {
        QFileDialog dialog(parent, QCoreApplication::translate("corvane::FileDialogs", "File Save As"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(DiaryFilters());
        // The overwrite question is ours, so that it carries the program's caption.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog.selectFile(suggested);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        name = dialog.selectedFiles().constFirst();
    }
    // A queued cancel arrives here as an empty name. It has to leave before the next step, which
    // would turn it into ".qvd".
    if (name.isEmpty())
        return {};
    // "week" becomes "week.qvd" and "week.txt" stays. "week." has an empty suffix too, but the
    // final dot keeps it as typed.
    if (QFileInfo(name).suffix().isEmpty() && !name.endsWith(QLatin1Char('.')))
        name += QStringLiteral(".qvd");
    // Tested after the extension is added, so typing "week" asks about "week.qvd", the file that
    // would really be replaced. Any reply but Yes ends like a cancel.
    if (QFileInfo::exists(name)) {
        const QString question =
            QCoreApplication::translate("corvane::FileDialogs", "%1 already exists.\nDo you want to replace it?")
                .arg(QFileInfo(name).fileName());
        if (MessageBox(parent, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning, QMessageBox::No) !=
            QMessageBox::Yes)
            return {};
    }
    return name;
}

QString GetDataFolderName(QWidget* parent, const QString& current)
{
    QString answer;
    if (TakeAnswer(answer))
        return answer;
    return QFileDialog::getExistingDirectory(parent, QCoreApplication::translate("corvane::FileDialogs", "Data Folder"),
                                             current);
}

namespace test_hooks {

void PushFileDialogAnswer(const QString& fileName) { Answers().push_back(fileName); }

void ClearFileDialogAnswers() { Answers().clear(); }

int PendingFileDialogAnswers() { return static_cast<int>(Answers().size()); }

QString LastSuggestedSaveName() { return TestDialogStandIns().lastSuggestedSaveName; }

}  // namespace test_hooks

}  // namespace corvane
