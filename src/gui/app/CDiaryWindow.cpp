/*
 * Runs one diary day in its own window: its undo history, saving, recovery copy and the watch for
 * changes made to its file by others. An edit arrives in Record and is pushed on the undo stack,
 * which applies it to the document. The stack then drives the rest: its clean state sets the
 * modified flag, and its index starts the recovery timer. Closing and the save commands meet in
 * SaveTo, which marks the stack clean and lets the recovery copy go.
 */
#include "gui/controls/CoreText.h"
#include "gui/app/CDiaryWindow.h"

#include "core/diary/RecoveryStore.h"
#include "core/io/DataFolder.h"
#include "gui/app/CDiaryEditCommand.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/SvgIcon.h"
#include "gui/dialogs/CGoToDayDlg.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/view/CVelView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QLineEdit>
#include <QMdiArea>
#include <QTimer>
#include <QUndoStack>

namespace corvane {

namespace {

// A recovery copy follows the changes this long after the last one: typing an amount or a quick
// run of I Eat writes once, and a killed program loses no more than this.
constexpr int kRecoveryDelayMs = 2000;

// Modifiers must match exactly, so Ctrl+Alt+Z stays with the field.
bool IsUndoOrRedoKey(const QKeyEvent* key)
{
    const QKeyCombination combination = key->keyCombination();
    return combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Z) ||
           combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

}  // namespace

// The recovery store and data folder may be null: then no copies are written, and no day is titled
// or suggested by its date.
CDiaryWindow::CDiaryWindow(std::unique_ptr<CVelDoc> document, DiarySession& session, FoodCatalog& foods,
                           Profile& profile, QWidget* parent, RecoveryStore* recovery, const DataFolder* dataFolder)
    : QMdiSubWindow(parent), m_document(std::move(document)), m_recovery(recovery), m_dataFolder(dataFolder)
{
    setObjectName(QStringLiteral("CDiaryWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(SvgIcon(QStringLiteral(":/corvane/icons/application-x-quillet30.svg")));

    m_undoStack = new QUndoStack(this);
    m_undoStack->setObjectName(QStringLiteral("undoStack"));
    m_document->SetEditRecorder(this);
    // Undoing back to the saved day leaves nothing to save.
    connect(m_undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) { m_document->SetModifiedFlag(!clean); });
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(kRecoveryDelayMs);
    connect(m_recoveryTimer, &QTimer::timeout, this, &CDiaryWindow::UpdateRecoveryCopy);
    // Each step, undo or redo restarts the running timer: changes at 0, 1.5 and 3 seconds give one
    // write at 5. The overload without arguments is chosen because start(int) would take the
    // stack's index as the interval.
    if (m_recovery)
        connect(m_undoStack, &QUndoStack::indexChanged, m_recoveryTimer, qOverload<>(&QTimer::start));

    // Made before the filter loop below, which finds only the fields that exist by then.
    m_view = new CVelView(*m_document, session, foods, profile, this);
    setWidget(m_view);
    // The day's Undo and Redo win over the text undo of the view's fields (as the meal commands
    // do): the day's changes are worth more than a field's typing.
    for (QLineEdit* field : widget()->findChildren<QLineEdit*>())
        field->installEventFilter(this);
    setWhatsThis(tr("<b>Diary window</b><p>One day of eating: six meals with the foods you ate "
                    "and their amounts. Save it as a .qvd file to keep the day.</p>"));
    UpdateTitle();

    // The check may open a message box, so it waits until the activation has been dealt with.
    connect(this, &QMdiSubWindow::aboutToActivate, this,
            [this] { QTimer::singleShot(0, this, &CDiaryWindow::CheckFileOnDisk); });
    // Coming back from another program need not change the active diary window, so this case is
    // watched too. Only the current window checks, or every open day could ask at once.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && mdiArea() && mdiArea()->currentSubWindow() == this)
            QTimer::singleShot(0, this, &CDiaryWindow::CheckFileOnDisk);
    });
}

CDiaryWindow::~CDiaryWindow()
{
    // Detached first, so nothing set off by the teardown can reach Record in a half-destroyed
    // window.
    m_document->SetEditRecorder(nullptr);
    // The history is deleted after the document and tells its clean state as it goes.
    m_undoStack->disconnect(this);
    // The view refers to the document: it goes first.
    delete m_view;
    m_view = nullptr;
}

// The push runs the command's redo at once, and that is where the edit is applied to the document.
void CDiaryWindow::Record(const DiaryEdit& edit) { m_undoStack->push(new CDiaryEditCommand(*m_document, edit)); }

void CDiaryWindow::MarkRestored()
{
    // No step of the history is the saved day any more.
    m_undoStack->resetClean();
    // resetClean signals only if the stack stood at its clean step, so the flag is set here as
    // well. It must be set before the update below, which would otherwise remove the copy instead
    // of writing it.
    m_document->SetModifiedFlag(true);
    UpdateRecoveryCopy();
}

// Brings the copy in line with the modified flag: a changed day is written, an unchanged one loses
// its copy. Stopping the timer first spares a second write when the call did not come from it.
void CDiaryWindow::UpdateRecoveryCopy()
{
    m_recoveryTimer->stop();
    if (!m_recovery)
        return;
    if (!m_document->IsModified()) {
        RemoveRecoveryCopy();
        return;
    }
    // The id is taken at the first write and kept, even after a removal, so later writes and
    // removals concern the same copy.
    if (m_recoveryId.empty())
        m_recoveryId = m_recovery->NewId();
    RecoveryInfo info;
    info.originalPath = m_document->GetPathName().string();
    info.title = m_document->GetTitle();
    info.stamp = m_document->fileStamp();
    info.savedAt = QDateTime::currentSecsSinceEpoch();
    if (const DocumentResult result = m_recovery->Write(m_recoveryId, *m_document, info); !result)
        emit statusText(tr("No recovery copy of %1: %2").arg(DocumentTitle(), CoreText(result.message, result.shown)));
}

void CDiaryWindow::RemoveRecoveryCopy()
{
    if (m_recovery && !m_recoveryId.empty())
        m_recovery->Remove(m_recoveryId);
}

bool CDiaryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A text field would accept the ShortcutOverride and so claim the key for its own undo.
    // Returning true keeps the event from the field, and ignoring it leaves the key free for the
    // shortcut.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        IsUndoOrRedoKey(static_cast<QKeyEvent*>(event))) {
        // Not taken by the field: the window's shortcut runs instead.
        event->ignore();
        return true;
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void CDiaryWindow::CheckFileOnDisk()
{
    // A day with unsaved changes is not asked about here, since a reload would drop them; DoSave
    // meets the conflict when it saves.
    if (m_document->IsModified() || !m_document->IsChangedOnDisk())
        return;
    const FileStamp now = GetFileStamp(m_document->GetPathName());
    // A No holds for this state of the file only: the next outside change gives another stamp and
    // asks again.
    if (now == m_declinedReload)
        return;
    const QString question =
        tr("%1 was changed by another program. Reload it?").arg(QString::fromStdString(m_document->GetPromptName()));
    if (MessageBox(this, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes) !=
        QMessageBox::Yes) {
        m_declinedReload = now;
        return;
    }
    if (const DocumentResult result = m_document->Reload(); !result) {
        MessageBox(this, CoreText(result.message, result.shown), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // The history was of the old contents.
    m_undoStack->clear();
}

QString CDiaryWindow::DocumentTitle() const
{
    const QString title = QString::fromStdString(m_document->GetTitle());
    return m_day ? DatedDayTitle(*m_day, title) : title;
}

void CDiaryWindow::UpdateTitle()
{
    // Worked out anew from the path, so a dated day saved elsewhere loses its date in the title.
    m_day.reset();
    if (m_dataFolder && !m_document->GetPathName().empty())
        m_day = m_dataFolder->DayOfFile(m_document->GetPathName());
    setWindowTitle(DocumentTitle());
}

// Tells whether closing may go on. A save that fails or is cancelled counts as no, so the changes
// are not lost with the window.
bool CDiaryWindow::SaveModified()
{
    if (!m_document->IsModified())
        return true;
    const QString question = tr("Save Changes to %1?").arg(QString::fromStdString(m_document->GetPromptName()));
    switch (MessageBox(this, question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question,
                       QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return DoSave();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool CDiaryWindow::DoSave()
{
    const std::filesystem::path& path = m_document->GetPathName();
    if (path.empty())
        return DoSaveAs();
    return SaveTo(path, true);
}

// True means overwrite. False covers both other answers, and saveAsInstead tells them apart.
// Cancel is the default, so a hasty Enter overwrites nothing.
bool CDiaryWindow::ConfirmOverwrite(bool& saveAsInstead)
{
    saveAsInstead = false;
    const QString question = tr("%1 was changed by another program since it was opened. Overwrite it, "
                                "or save your version under another name?")
                                 .arg(QString::fromStdString(m_document->GetPromptName()));
    switch (MessageBox(
        this, question,
        {{QMessageBox::Yes, tr("&Overwrite")}, {QMessageBox::Save, tr("Save &As…")}, {QMessageBox::Cancel, QString()}},
        QMessageBox::Warning, QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return true;
    case QMessageBox::Save:
        saveAsInstead = true;
        return false;
    default:
        return false;
    }
}

bool CDiaryWindow::DoSaveAs()
{
    QString suggested;
    // The day's own file comes first, then today's file if the days folder could be made (an empty
    // error text), then the title in the current directory.
    if (!m_document->GetPathName().empty())
        suggested = QFile::decodeName(m_document->GetPathName().c_str());
    else if (m_dataFolder && m_dataFolder->CreateDaysFolder().empty())
        suggested = QFile::decodeName(m_dataFolder->DayFile(LocalToday()).c_str());
    else
        suggested = QDir::current().filePath(DocumentTitle() + QStringLiteral(".qvd"));
    const QString path = GetSaveDiaryFileName(this, suggested);
    if (path.isEmpty())
        return false;
    return SaveTo(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
}

// With unlessChanged the document saves to its own path, so `path` must be that same path.
bool CDiaryWindow::SaveTo(const std::filesystem::path& path, bool unlessChanged)
{
    // A new dated day is saved without a question, so its folder has to be there.
    if (m_dataFolder && m_dataFolder->DayOfFile(path))
        (void)m_dataFolder->CreateDaysFolder();
    bool changed = false;
    const DocumentResult result =
        unlessChanged ? m_document->SaveUnlessChanged(changed) : m_document->OnSaveDocument(path);
    if (changed) {
        bool saveAs = false;
        // The second call passes false, so the question comes once per save. Cancel makes the
        // whole save return false.
        if (ConfirmOverwrite(saveAs))
            return SaveTo(path, false);
        return saveAs && DoSaveAs();
    }
    if (!result) {
        MessageBox(this, CoreText(result.message, result.shown), QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    // The order counts: the flag has to be cleared before UpdateRecoveryCopy, which then removes
    // the copy, and the title is read after the save because the path may be new.
    m_undoStack->setClean();
    m_document->SetModifiedFlag(false);
    UpdateRecoveryCopy();
    UpdateTitle();
    emit documentSaved(QByteArray::fromStdString(path.string()));
    return true;
}

// True means the command was handled here, not that it succeeded: a cancelled save still ends the
// routing.
bool CDiaryWindow::OnCommand(CommandId id)
{
    switch (id) {
    case cmd::FileClose:
        close();
        return true;
    case cmd::FileSave:
        DoSave();
        return true;
    case cmd::FileSaveAs:
        DoSaveAs();
        return true;
    case cmd::EditUndo:
        m_undoStack->undo();
        return true;
    case cmd::EditRedo:
        m_undoStack->redo();
        return true;
    default:
        return false;
    }
}

// Answers for the same ids as OnCommand; a command added to one belongs in the other.
bool CDiaryWindow::OnUpdateCommand(CommandId id, CommandState& state)
{
    switch (id) {
    case cmd::FileClose:
    case cmd::FileSave:
    case cmd::FileSaveAs:
        state.enabled = true;
        return true;
    case cmd::EditUndo:
        state.enabled = m_undoStack->canUndo();
        return true;
    case cmd::EditRedo:
        state.enabled = m_undoStack->canRedo();
        return true;
    default:
        return false;
    }
}

void CDiaryWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open with its day and recovery copy untouched.
    if (!SaveModified()) {
        event->ignore();
        return;
    }
    // Saved or given up: either way there is nothing left to recover.
    RemoveRecoveryCopy();
    QMdiSubWindow::closeEvent(event);
}

}  // namespace corvane
