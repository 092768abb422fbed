#pragma once

// A diary window: the child frame of the main window that owns one open diary document and
// shows it in its view. Closing the window ends the document.

#include "core/diary/CVelDoc.h"
#include "core/io/DayDate.h"
#include "gui/app/CCommandTarget.h"

#include <QMdiSubWindow>

#include <memory>
#include <optional>
#include <string>

class QTimer;
class QUndoStack;

namespace corvane {

class DataFolder;
class FoodCatalog;
class Profile;
class RecoveryStore;
struct DiarySession;
class CVelView;

class CDiaryWindow : public QMdiSubWindow, public CCommandTarget, private CDiaryEditRecorder {
    Q_OBJECT
public:
    // With a recovery folder, the window keeps a recovery copy of its document there while it
    // has unsaved changes. `dataFolder` (may be null) tells which files are dated days and where
    // new days are saved. The view shares `session` (the meal clipboard, the view's options),
    // `foods` and `profile` (the settings) with the other diary windows.
    CDiaryWindow(std::unique_ptr<CVelDoc> document, DiarySession& session, FoodCatalog& foods, Profile& profile,
                 QWidget* parent = nullptr, RecoveryStore* recovery = nullptr, const DataFolder* dataFolder = nullptr);
    ~CDiaryWindow() override;

    // The document's undo history; its clean state is the saved state.
    QUndoStack* undoStack() const { return m_undoStack; }
    // The document was restored from a recovery copy: modified although nothing is undone, and
    // saved to recovery again at once.
    void MarkRestored();
    // Writes or removes the recovery copy now, as the timer does a moment after each change.
    void UpdateRecoveryCopy();
    QString recoveryId() const { return QString::fromStdString(m_recoveryId); }
    // Offers to read the file again when another program changed it and this window has no
    // unsaved changes; asked once per change of the file.
    void CheckFileOnDisk();

    CVelDoc& document() { return *m_document; }
    const CVelDoc& document() const { return *m_document; }
    // The view shown in the window (the content widget), first in the routing chain.
    CVelView* diaryView() const { return m_view; }

    // Title of the document as the window and the main window show it: a dated day shows its
    // date beside the file name.
    QString DocumentTitle() const;
    // The date when the document is a dated day of the data folder.
    const std::optional<DayDate>& Day() const { return m_day; }
    // Asks "Save Changes to ...?" when the document is modified; false when the user cancels or
    // the save fails, so that the window must stay open.
    bool SaveModified();
    // Save (57603) and Save As (57604); false when nothing was saved.
    bool DoSave();
    bool DoSaveAs();
    // Updates the window title after a change of the document's name.
    void UpdateTitle();

    // The document and frame commands: Close, Save, Save As, Undo, Redo.
    bool OnCommand(CommandId id) override;
    bool OnUpdateCommand(CommandId id, CommandState& state) override;

signals:
    // The document got a file name (Save As): the recent file list takes it.
    // `path` is the file's name as the system's bytes.
    void documentSaved(const QByteArray& path);
    // A note for the main window's status bar (a recovery copy that could not be written).
    void statusText(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Record(const DiaryEdit& edit) override;
    // With `unlessChanged`, the save over the document's own file asks first when another program
    // changed the file since.
    bool SaveTo(const std::filesystem::path& path, bool unlessChanged = false);
    // The file was changed on disk: true to overwrite it, else `saveAsInstead` for Save As.
    bool ConfirmOverwrite(bool& saveAsInstead);
    void RemoveRecoveryCopy();

    std::unique_ptr<CVelDoc> m_document;
    QUndoStack* m_undoStack = nullptr;
    RecoveryStore* m_recovery = nullptr;
    std::string m_recoveryId;
    QTimer* m_recoveryTimer = nullptr;
    FileStamp m_declinedReload;  // the file's version the user chose not to reload
    const DataFolder* m_dataFolder = nullptr;
    std::optional<DayDate> m_day;
    CVelView* m_view = nullptr;
};

}  // namespace corvane
