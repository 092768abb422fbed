#pragma once

// The application object: start-up, the document type (diary days in diary windows), the recent
// file list, open requests from other launches, help, and the application's commands.

#include "core/io/AtomicFile.h"
#include "core/io/CommandLine.h"
#include "core/io/DataFolder.h"
#include "core/settings/RecentFileList.h"
#include "gui/app/AppContext.h"
#include "gui/app/CHelpWindow.h"
#include "gui/app/CCommandTarget.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <vector>

namespace corvane {

class CDiaryWindow;
class CHelpWindow;
class CInstanceChannel;
class CMainFrame;
class RecoveryStore;

class CVelApp : public QObject, public CCommandTarget {
    Q_OBJECT
public:
    struct Options {
        QString serverName;                 // local socket of open requests; empty: the per-user default
        bool listen = true;                 // accept open requests from other launches
        bool registerDesktop = true;        // desktop entry and MIME type at start
        QString executablePath;             // for the desktop entry; empty: this program
        QString recoveryFolder;             // recovery copies; empty: "recovery" in the data folder
        QString startFolder;                // where files to move in are looked for; empty: the current folder
        std::filesystem::path profilePath;  // the settings profile; empty: DefaultProfilePath("corvane")
    };

    explicit CVelApp(Options options);
    CVelApp() : CVelApp(Options{}) {}
    ~CVelApp() override;

    // The start-up sequence; false when the main window cannot be created.
    bool InitInstance(const CommandLineAction& commandLine);
    // Saves the recent file list and closes the personal food file.
    void ExitInstance();

    CMainFrame* mainFrame() const { return m_frame.get(); }
    AppContext& context() { return m_context; }
    CInstanceChannel* instanceChannel() const { return m_channel; }
    const CRecentFileList& recentFiles() const { return m_recent; }
    // The folder of the user's files, resolved at start (see ResolveDataFolder).
    const DataFolder& dataFolder() const { return m_context.dataFolder(); }

    // New (57600): a new untitled diary, QV1, QV2, ...
    CDiaryWindow* OnFileNew();
    // Opens a diary file in a new window (or activates the window that has it open already);
    // reports failure in a message box and returns nullptr.
    CDiaryWindow* OpenDocumentFile(const std::filesystem::path& path);
    // Opens the dated day `day` of the data folder: its window when open already, its file when
    // there is one, else an empty day with the day's file name that Save writes without asking.
    CDiaryWindow* OpenDay(DayDate day);
    // Closes every diary window, asking to save modified ones; false when the user cancels.
    bool CloseAllDocuments();

    // Offers the recovery copies of documents that a run which ended without closing them left:
    // Restore opens each as a modified document under its old name, Discard deletes it, Later
    // keeps it for the next start. Part of the start-up sequence.
    void OfferRecoveryCopies();
    RecoveryStore* recoveryStore() const { return m_recovery.get(); }

    // Shows a problem in a warning box. While one is up, later problems wait and then show together
    // in one box, so a burst of failed open requests never stacks a box on a box.
    void ReportProblem(const QString& text);

    // Opens the help window at a page.
    void ShowHelp(const QString& page);
    CHelpWindow* helpWindow() const { return m_help; }

    bool OnCommand(CommandId id) override;
    bool OnUpdateCommand(CommandId id, CommandState& state) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnOpenRecentFile(int index);
    void OnOpenRequest(const QByteArray& path);
    void AddToRecentFiles(const std::filesystem::path& path);
    CDiaryWindow* AddWindow(std::unique_ptr<class CVelDoc> document);
    CDiaryWindow* FindWindow(const std::filesystem::path& path) const;
    // The folders of the diaries open in windows, each once, in window order.
    std::vector<std::filesystem::path> OpenDiaryFolders() const;
    void ResolveDataFolderOf(const CommandLineAction& commandLine);
    void SetUpDataFolder();
    // The steps of InitInstance.
    void CreateMainWindow();
    void StartDesktopServices();
    void OpenStartDocuments(const CommandLineAction& commandLine);
    // The personal food file, said once at start: unreadable, or renumbered by a hand edit.
    void ReportPersonalFoodProblems();
    void OfferMoveIn();
    void OnStepDay(int days);
    void OnGoToDay();
    void OnDataFolder();
    void OnUnits();

    Options m_options;
    AppContext m_context;
    // Before the frame: the windows write to it until they go.
    std::unique_ptr<RecoveryStore> m_recovery;
    std::unique_ptr<CMainFrame> m_frame;
    CInstanceChannel* m_channel = nullptr;
    QPointer<CHelpWindow> m_help;
    CRecentFileList m_recent;
    int m_untitledCount = 0;
    QString m_dataFolderSetBy;   // "--data-dir" or "CORVANE_DATA_DIR" when not the profile's choice
    FileResult m_personalFoods;  // how opening the personal food file went
    QStringList m_pendingProblems;
    bool m_showingProblem = false;
};

}  // namespace corvane
