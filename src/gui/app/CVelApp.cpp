/*
 * Runs the application around the main frame: it starts up in a fixed order, opens and finds diary
 * documents, and is the last link in the frame's command chain. Files from the command line, the
 * file dialog, the recent list, a drop or another instance all go through OpenDocumentFile, and
 * each new window through AddWindow. The profile, data folder, foods and printer come from the
 * shared context, which has to outlive the frame and its windows. InitInstance must have run
 * before commands arrive, since nearly all of them use the frame.
 */
#include "gui/controls/CoreText.h"
#include "gui/app/CVelApp.h"

#include "core/diary/CVelDoc.h"
#include "core/diary/RecoveryStore.h"
#include "core/food/PersonalFoodIndex.h"
#include "core/settings/Profile.h"
#include "core/settings/ProfileKeys.h"
#include "gui/app/CDataFolderDlg.h"
#include "gui/app/CUnitsDlg.h"
#include "core/io/DataFolder.h"
#include "gui/app/CDiaryWindow.h"
#include "gui/app/CHelpWindow.h"
#include "gui/app/CInstanceChannel.h"
#include "gui/app/CMainFrame.h"
#include "gui/app/CommandIds.h"
#include "gui/app/CommandRouter.h"
#include "gui/app/DesktopIntegration.h"
#include "gui/app/FileDialogs.h"
#include "gui/controls/ControlEvents.h"
#include "gui/dialogs/CGoToDayDlg.h"
#include "gui/dialogs/MessageBox.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QScreen>
#include <QWhatsThis>

#include <algorithm>

// Resources of a static library are registered by hand, outside any namespace.
static void InitCorvaneResources() { Q_INIT_RESOURCE(corvane); }

namespace corvane {

namespace {

// For showing only: a name that is not UTF-8 cannot be held in a QString unchanged.
QStringList ToStringList(const std::vector<std::string>& paths)
{
    QStringList list;
    for (const std::string& path : paths)
        list.append(QFile::decodeName(QByteArray::fromStdString(path)));
    return list;
}

// Compares what the paths lead to, so a link and its target count as one file. That test fails for
// files that do not exist, such as a dated day not saved yet, and the paths themselves are then
// compared.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error))
        return true;
    return a == b;
}

}  // namespace

// The context's initializer reads m_options, so m_options has to be declared before m_context in
// the class.
CVelApp::CVelApp(Options options)
    : m_options(std::move(options)),
      m_context(m_options.profilePath.empty() ? DefaultProfilePath("corvane") : m_options.profilePath)
{
    InitCorvaneResources();
}

CVelApp::~CVelApp()
{
    if (qApp)
        qApp->removeEventFilter(this);
    if (m_help && m_help->parent() == nullptr)
        delete m_help;
    // The diary windows work with the context and the recovery store. The frame is therefore
    // destroyed here, while all other members still exist, whatever their order in the class.
    m_frame.reset();
}

// Later steps rest on earlier ones: the recent list and the data folder are ready before the main
// window, which shows the one and takes its recovery folder from the other. Message boxes come
// only after the window that is their parent.
bool CVelApp::InitInstance(const CommandLineAction& commandLine)
{
    // 1. Dialog colours.
    ApplyDialogColors();
    // 2. The recent file list.
    m_recent.ReadList(m_context.profile());
    // 3. The custom controls' event names.
    RegisterStandardControlEvents();
    // 4. The document type: diary days shown in diary windows (CDiaryWindow); the tools' entries.
    ResolveDataFolderOf(commandLine);
    // The lambda is only stored here. The frame does not exist yet, which is why OpenDiaryFolders
    // tests for it.
    RegisterToolCommands(m_context, [this] { return OpenDiaryFolders(); });
    m_context.SetDisplayUnits(ReadDisplayUnits(m_context.profile(), SystemDisplayUnits()));
    // 5.-7. The main window, maximized, taking dropped files.
    CreateMainWindow();
    // 8. Open requests and the desktop's file type.
    StartDesktopServices();

    // The user's data: its folder, files to bring in from the start folder, the personal food
    // file (opened and counted once, for the whole run).
    SetUpDataFolder();
    // Opened after SetUpDataFolder, so that a personal food file the user has just agreed to copy
    // in is already used in this run.
    m_personalFoods = m_context.foods().OpenPersonalFoods(m_context.dataFolder().PersonalFoodFile());

    // 9. The command line.
    OpenStartDocuments(commandLine);
    // 10. What a run that did not close properly left unsaved.
    OfferRecoveryCopies();
    ReportPersonalFoodProblems();
    return true;
}

// Creates the recovery store, then the frame, and ties the frame to this object as command target,
// close handler and receiver of dropped files.
void CVelApp::CreateMainWindow()
{
    // The folder of the recovery copies the main window's diary windows keep.
    const std::filesystem::path recovery = m_options.recoveryFolder.isEmpty()
                                               ? m_context.dataFolder().RecoveryFolder()
                                               : std::filesystem::path(m_options.recoveryFolder.toStdString());
    m_recovery = std::make_unique<RecoveryStore>(recovery);
    m_frame = std::make_unique<CMainFrame>(m_context);
    m_frame->SetAppTarget(this);
    m_frame->SetRecentFiles(ToStringList(m_recent.GetEntries()));
    m_frame->SetCloseHandler([this] {
        // One refusal, such as a cancelled save question, keeps the main window open. The help
        // window is closed only after all documents have gone, so a cancelled Exit leaves it as it
        // was.
        if (!CloseAllDocuments())
            return false;
        if (m_help)
            m_help->close();
        return true;
    });
    // Dropped files are accepted by the main window (see CMainFrame::dropEvent).
    connect(m_frame.get(), &CMainFrame::filesDropped, this, [this](const QList<QByteArray>& paths) {
        for (const QByteArray& path : paths)
            OpenDocumentFile(path.toStdString());
    });
    // Installed on the application object, so eventFilter sees the events of every window and not
    // just those of the frame. The destructor takes it out again.
    qApp->installEventFilter(this);

    // Maximized, whatever the start state. The normal geometry covers the screen as well, for
    // desktops without a window manager that would carry out the maximizing.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_frame->setGeometry(screen->availableGeometry());
    m_frame->showMaximized();
}

void CVelApp::StartDesktopServices()
{
    if (m_options.listen) {
        // Listening starts after the frame exists, because OnOpenRequest uses it at once.
        m_channel = new CInstanceChannel(this);
        connect(m_channel, &CInstanceChannel::openRequested, this, &CVelApp::OnOpenRequest);
        m_channel->Listen(m_options.serverName.isEmpty() ? CInstanceChannel::DefaultServerName()
                                                         : m_options.serverName);
    }
    if (m_options.registerDesktop) {
        RegisterDesktopIntegration(m_options.executablePath.isEmpty() ? QCoreApplication::applicationFilePath()
                                                                      : m_options.executablePath);
    }
}

// An ordinary start opens today's day or an untitled one, depending on the profile, and a start
// that waits for a request opens nothing. Any further files are opened in all three cases.
void CVelApp::OpenStartDocuments(const CommandLineAction& commandLine)
{
    switch (commandLine.kind) {
    case CommandLineAction::Kind::NewDocument:
        if (m_context.profile().GetInt(profile::kOptions, profile::kOpenTodayAtStart, 0) != 0)
            OpenDay(LocalToday());
        else
            OnFileNew();
        break;
    case CommandLineAction::Kind::WaitForRequest:
        break;
    case CommandLineAction::Kind::OpenFile:
        OpenDocumentFile(commandLine.fileName);
        break;
    }
    for (const std::string& file : commandLine.moreFiles)
        OpenDocumentFile(file);
}

void CVelApp::ReportPersonalFoodProblems()
{
    // Said once: without it the personal foods would just be missing, with no hint why.
    if (const auto problem =
            UnreadablePersonalFoodsTemplate(m_context.dataFolder().PersonalFoodFile(), m_personalFoods))
        ReportProblem(CoreText(*problem));
    // Lines put in or taken out by hand renumber the foods after them: said once, here.
    if (const TextTemplate moved = CheckPersonalFoodNumbers(m_context.dataFolder().PersonalFoodFile()); !moved.empty())
        ReportProblem(CoreText(moved));
}

// Goes through the copies no running window owns and asks about each. Discard deletes the copy,
// Restore opens it in a window, and any other answer leaves it in the store.
void CVelApp::OfferRecoveryCopies()
{
    for (const RecoveryEntry& entry : m_recovery->Orphans()) {
        const QString name = QString::fromStdString(entry.info.title);
        const QString time =
            QLocale().toString(QDateTime::fromSecsSinceEpoch(entry.info.savedAt), QLocale::ShortFormat);
        const QString question =
            tr("Corvane did not close properly. Restore the unsaved changes of %1 (%2)?").arg(name, time);
        const QMessageBox::StandardButton answer = MessageBox(m_frame.get(), question,
                                                              {{QMessageBox::Yes, tr("&Restore")},
                                                               {QMessageBox::Discard, tr("&Discard")},
                                                               {QMessageBox::No, tr("&Later")}},
                                                              QMessageBox::Question, QMessageBox::Yes);
        if (answer == QMessageBox::Discard) {
            m_recovery->Remove(entry.id);
            continue;
        }
        if (answer != QMessageBox::Yes)
            continue;
        auto document = std::make_unique<CVelDoc>();
        // A copy that cannot be loaded is reported but not removed, so its contents are not lost.
        if (const DocumentResult result = m_recovery->Load(entry.id, *document); !result) {
            MessageBox(m_frame.get(), CoreText(result.message, result.shown), QMessageBox::Ok, QMessageBox::Warning);
            continue;
        }
        // An untitled day comes back under a name of this run that says it was never saved (its
        // old "QV1" may be taken by this run's own new window).
        if (!entry.info.originalPath.empty())
            document->SetPathName(entry.info.originalPath);
        else
            document->SetTitle(tr("QV%1 (recovered, not saved)").arg(++m_untitledCount).toStdString());
        document->SetFileStamp(entry.info.stamp);
        CDiaryWindow* window = AddWindow(std::move(document));
        // The window's own copy is written before the old one goes.
        window->MarkRestored();
        m_recovery->Remove(entry.id);
    }
}

// The counterpart of InitInstance: the recent list read there is written back to the profile, and
// the personal foods opened there are closed.
void CVelApp::ExitInstance()
{
    m_recent.WriteList(m_context.profile());
    m_context.foods().ClosePersonalFoods();
}

void CVelApp::ResolveDataFolderOf(const CommandLineAction& commandLine)
{
    const DataFolderSources sources = DataFolderSources::FromEnvironment(
        commandLine.dataDir, m_context.profile().GetString(profile::kOptions, profile::kDataFolder, ""));
    // Remembers what fixed the folder, for the Data Folder dialog. If both the option and the
    // environment variable are set, "--data-dir" is named; if neither is, the text stays empty.
    m_dataFolderSetBy = !sources.option.empty()        ? QStringLiteral("--data-dir")
                        : !sources.environment.empty() ? QStringLiteral("CORVANE_DATA_DIR")
                                                       : QString();
    // Assigned in place, inside the context. AddWindow later gives each window the address of this
    // same object, so the folder must be settled before the first window opens.
    m_context.dataFolder() = DataFolder(ResolveDataFolder(sources));
}

// Creates the data folder. If that fails there is nowhere to copy files to, so the question about
// moving files in is skipped.
void CVelApp::SetUpDataFolder()
{
    // Reported once; the diaries the user names still open and save, and each tool says why it
    // cannot save when it tries. Nothing is written anywhere else instead.
    if (const std::string error = m_context.dataFolder().Create(); !error.empty()) {
        MessageBox(m_frame.get(),
                   tr("The data folder %1 cannot be used: %2.\n\nPersonal foods, the trackers and dated "
                      "days are kept there; diaries you open or save by name work as before. Choose "
                      "another folder with Options > Data Folder.")
                       .arg(QFile::decodeName(m_context.dataFolder().Root().c_str()), CoreText(error)),
                   QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    OfferMoveIn();
}

// Offers to copy personal files from the start folder. It asks nothing if the user declined before
// or no file qualifies.
void CVelApp::OfferMoveIn()
{
    if (m_context.profile().GetInt(profile::kOptions, profile::kMoveInDeclined, 0) != 0)
        return;
    // With an error code current_path does not throw; on failure it gives an empty path.
    std::error_code error;
    const std::filesystem::path startFolder =
        m_options.startFolder.isEmpty() ? std::filesystem::current_path(error)
                                        : std::filesystem::path(QFile::encodeName(m_options.startFolder).toStdString());
    const std::vector<std::string> names = FilesToMoveIn(m_context.dataFolder(), startFolder);
    if (names.empty())
        return;
    QStringList list;
    for (const std::string& name : names)
        list.append(QString::fromStdString(name));
    // All three texts go into a single arg() call. With chained calls a "%3" in a folder name
    // would be replaced as if it were a placeholder.
    const QString question =
        tr("Corvane keeps your personal foods and trackers in its data folder,\n%1\n\nThe folder it was "
           "started from,\n%2,\nholds %3. Copy them into the data folder? The originals stay where "
           "they are.")
            .arg(QFile::decodeName(m_context.dataFolder().Root().c_str()), QFile::decodeName(startFolder.c_str()),
                 list.join(QStringLiteral(", ")));
    // Any answer but Yes counts as declining and is stored in the profile, so later starts do not
    // ask. After a Yes nothing is stored, even if the copying fails, and the next start looks at
    // the folder again.
    if (MessageBox(m_frame.get(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                   QMessageBox::Yes) != QMessageBox::Yes) {
        m_context.profile().WriteInt(profile::kOptions, profile::kMoveInDeclined, 1);
        return;
    }
    if (const std::string error = CopyIntoDataFolder(m_context.dataFolder(), startFolder, names); !error.empty())
        MessageBox(m_frame.get(), tr("Copying into the data folder failed: %1").arg(CoreText(error)), QMessageBox::Ok,
                   QMessageBox::Warning);
}

// The common end of new, opened, dated and recovered documents. The window takes over the document
// and is created without a parent; AddDiaryWindow then gives it to the frame's MDI area. Saving
// under a name puts that name in the recent list.
CDiaryWindow* CVelApp::AddWindow(std::unique_ptr<CVelDoc> document)
{
    auto* window = new CDiaryWindow(std::move(document), m_context.diarySession(), m_context.foods(),
                                    m_context.profile(), nullptr, m_recovery.get(), &m_context.dataFolder());
    connect(window, &CDiaryWindow::documentSaved, this,
            [this](const QByteArray& path) { AddToRecentFiles(path.toStdString()); });
    m_frame->AddDiaryWindow(window);
    return window;
}

CDiaryWindow* CVelApp::OnFileNew()
{
    auto document = std::make_unique<CVelDoc>();
    document->OnNewDocument();
    // The counter is shared with OfferRecoveryCopies and never goes back: after "QV1" here, a
    // recovered untitled day is called "QV2 (recovered, not saved)".
    document->SetTitle("QV" + std::to_string(++m_untitledCount));
    return AddWindow(std::move(document));
}

// Returns the window that shows the file, or nullptr for an empty path or a file that cannot be
// read. A file already open is only brought to the front, so two windows never hold separate
// versions of it through this call.
CDiaryWindow* CVelApp::OpenDocumentFile(const std::filesystem::path& path)
{
    if (path.empty())
        return nullptr;
    std::error_code error;
    // Makes the path independent of the current folder and tidies it without touching the disk:
    // /d/x/../a.qvd becomes /d/a.qvd.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
    if (CDiaryWindow* window = FindWindow(absolute)) {
        m_frame->mdiArea()->setActiveSubWindow(window);
        return window;
    }
    auto document = std::make_unique<CVelDoc>();
    const DocumentResult result = document->OnOpenDocument(absolute);
    if (!result) {
        ReportProblem(CoreText(result.message, result.shown));
        return nullptr;
    }
    // Only reached after a successful load, so a file that fails to open does not enter the recent
    // list.
    AddToRecentFiles(absolute);
    return AddWindow(std::move(document));
}

std::vector<std::filesystem::path> CVelApp::OpenDiaryFolders() const
{
    std::vector<std::filesystem::path> folders;
    if (!m_frame) {
        return folders;
    }
    for (CDiaryWindow* window : m_frame->DiaryWindows()) {
        const std::filesystem::path& open = window->document().GetPathName();
        // Each folder is listed once, in window order: /d/a.qvd, /d/b.qvd and /e/c.qvd give /d and
        // /e. Untitled days have no path and are left out.
        if (!open.empty() && std::find(folders.begin(), folders.end(), open.parent_path()) == folders.end()) {
            folders.push_back(open.parent_path());
        }
    }
    return folders;
}

CDiaryWindow* CVelApp::FindWindow(const std::filesystem::path& path) const
{
    for (CDiaryWindow* window : m_frame->DiaryWindows()) {
        const std::filesystem::path& open = window->document().GetPathName();
        // Untitled days have an empty path and can never match.
        if (!open.empty() && SameFile(open, path))
            return window;
    }
    return nullptr;
}

// Shows a dated day in one of three ways: its open window, its file, or a new empty day.
CDiaryWindow* CVelApp::OpenDay(DayDate day)
{
    const std::filesystem::path path = m_context.dataFolder().DayFile(day);
    // Open windows are searched before the disk, because a new day that was not saved yet has no
    // file; without this a second empty window would be made for the same day.
    if (CDiaryWindow* window = FindWindow(path)) {
        m_frame->mdiArea()->setActiveSubWindow(window);
        return window;
    }
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return OpenDocumentFile(path);
    // An empty day with its name: Save then writes it without a file dialog.
    auto document = std::make_unique<CVelDoc>();
    document->OnNewDocument();
    document->SetPathName(path);
    return AddWindow(std::move(document));
}

// Moves from the active diary's own date, not from today, and does nothing if that diary has no
// date. OnUpdateCommand greys the two commands under the same condition.
void CVelApp::OnStepDay(int days)
{
    CDiaryWindow* active = m_frame->ActiveDiaryWindow();
    if (active && active->Day())
        OpenDay(AddDays(*active->Day(), days));
}

// The dialog starts at the active diary's day, or at today when there is no diary or it has no
// date.
void CVelApp::OnGoToDay()
{
    const CDiaryWindow* active = m_frame->ActiveDiaryWindow();
    const DayDate current = active && active->Day() ? *active->Day() : LocalToday();
    CGoToDayDlg dialog(m_context.dataFolder().ListDays(), current, m_frame.get());
    if (dialog.exec() == QDialog::Accepted)
        OpenDay(dialog.SelectedDay());
}

void CVelApp::OnDataFolder()
{
    CDataFolderDlg dialog(QFile::decodeName(m_context.dataFolder().Root().c_str()), m_dataFolderSetBy, m_frame.get());
    dialog.exec();
    // The choice is only written to the profile; the folder in use does not change during this
    // run. ResolveDataFolderOf reads the setting at the next start.
    if (!dialog.ChosenFolder().isEmpty())
        m_context.profile().WriteString(profile::kOptions, profile::kDataFolder,
                                        QFile::encodeName(dialog.ChosenFolder()).toStdString());
}

void CVelApp::OnUnits()
{
    CUnitsDlg dialog(m_context.displayUnits(), m_frame.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The profile keeps the units for the next start. SetDisplayUnits applies them to this run,
    // where the open views listen for the change.
    WriteDisplayUnits(m_context.profile(), dialog.Chosen());
    m_context.SetDisplayUnits(dialog.Chosen());
}

// DiaryWindows returns a list of its own, so closing windows does not disturb the loop. Each is
// activated first, so the user sees which day a save question is about. The first refusal stops
// the loop, and days closed before it stay closed.
bool CVelApp::CloseAllDocuments()
{
    for (CDiaryWindow* window : m_frame->DiaryWindows()) {
        m_frame->mdiArea()->setActiveSubWindow(window);
        if (!window->close())
            return false;
    }
    return true;
}

// The frame keeps its own copy of the list, so each change to m_recent must be passed on to it.
void CVelApp::AddToRecentFiles(const std::filesystem::path& path)
{
    m_recent.Add(path.string());
    m_frame->SetRecentFiles(ToStringList(m_recent.GetEntries()));
}

void CVelApp::OnFileOpen()
{
    const QString path = GetOpenDiaryFileName(m_frame.get());
    if (!path.isEmpty())
        OpenDocumentFile(QFile::encodeName(path).toStdString());
}

void CVelApp::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&m_context.printer(), m_frame.get());
    dialog.exec();
}

void CVelApp::OnOpenRecentFile(int index)
{
    if (index < 0 || index >= m_recent.GetSize())
        return;
    // A copy, not a reference: a successful open adds the path to the list again, which may move
    // or replace the entry while it is still in use.
    const std::string path = m_recent.GetEntries()[static_cast<size_t>(index)];
    if (!OpenDocumentFile(path)) {
        // A file that can no longer be opened leaves the list, as it would be of no use there.
        m_recent.Remove(index);
        m_frame->SetRecentFiles(ToStringList(m_recent.GetEntries()));
    }
}

// Collects problems and shows them together. While a box is up, further calls only add to the
// queue and return at once, so boxes do not pile up when many files fail.
void CVelApp::ReportProblem(const QString& text)
{
    m_pendingProblems.append(text);
    // The box that is up runs the event loop that brought this one: it waits its turn.
    if (m_showingProblem)
        return;
    m_showingProblem = true;
    constexpr qsizetype kMostShown = 8;
    while (!m_pendingProblems.isEmpty()) {
        // The queue is emptied before the box opens. What arrives while the box is up is then new,
        // and the loop shows it in the next round.
        const QStringList problems = std::exchange(m_pendingProblems, {});
        QString text = problems.mid(0, kMostShown).join(QStringLiteral("\n\n"));
        // With ten problems the box shows eight and "(2 more like these)".
        if (problems.size() > kMostShown)
            text += QStringLiteral("\n\n") + tr("(%1 more like these)").arg(problems.size() - kMostShown);
        MessageBox(m_frame.get(), text, QMessageBox::Ok, QMessageBox::Warning);
    }
    m_showingProblem = false;
}

void CVelApp::OnOpenRequest(const QByteArray& path)
{
    // Clears only the minimized flag, so a maximized window comes back maximized. A request with
    // an empty path ends here in effect: it brings the window forward and opens nothing.
    m_frame->setWindowState((m_frame->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_frame->raise();
    m_frame->activateWindow();
    OpenDocumentFile(path.toStdString());
}

void CVelApp::ShowHelp(const QString& page)
{
    // While a modal dialog runs, help opens as that dialog's own window so that it can be used.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal ? modal : m_frame.get();
    // The help window is reused only while its owner is the same. One that belongs to the main
    // window is blocked while a modal dialog runs, so the dialog gets its own.
    if (!m_help || m_help->parentWidget() != owner) {
        if (m_help && !modal)
            m_help->deleteLater();
        m_help = new CHelpWindow(owner);
    }
    m_help->ShowTopic(page);
}

// Last in the routing chain: false from here means that nobody handled the command. Ids answered
// here must also be claimed in OnUpdateCommand, because Route refuses a command whose state query
// finds no owner.
bool CVelApp::OnCommand(CommandId id)
{
    switch (id) {
    case cmd::FileNew:
        OnFileNew();
        return true;
    case cmd::FileOpen:
        OnFileOpen();
        return true;
    case cmd::FilePrintSetup:
        OnFilePrintSetup();
        return true;
    case cmd::AppExit:
        // Closing the frame runs its close handler, so Exit asks about unsaved days just as the
        // close box does.
        m_frame->close();
        return true;
    case cmd::FileToday:
        OpenDay(LocalToday());
        return true;
    case cmd::FilePreviousDay:
        OnStepDay(-1);
        return true;
    case cmd::FileNextDay:
        OnStepDay(1);
        return true;
    case cmd::FileGoToDay:
        OnGoToDay();
        return true;
    case cmd::OptDataFolder:
        OnDataFolder();
        return true;
    case cmd::OptUnits:
        OnUnits();
        return true;
    case cmd::OptOpenTodayAtStart:
        // Flips the setting: 0 becomes 1, and any other value becomes 0. The menu's check mark
        // reads the same entry.
        m_context.profile().WriteInt(
            profile::kOptions, profile::kOpenTodayAtStart,
            m_context.profile().GetInt(profile::kOptions, profile::kOpenTodayAtStart, 0) != 0 ? 0 : 1);
        return true;
    case cmd::HelpIndex:
        ShowHelp(QStringLiteral("index.html"));
        return true;
    case cmd::HelpUsing:
        ShowHelp(QStringLiteral("usinghelp.html"));
        return true;
    case cmd::HelpCurrent: {
        QWidget* active = QApplication::activeWindow();
        // For the main window the topic depends on whether a diary is active. Any other active
        // window, such as a dialog, gets the topic chosen for it.
        if (!active || active == m_frame.get())
            ShowHelp(m_frame->ActiveDiaryWindow() ? QStringLiteral("diary.html") : QStringLiteral("mainwindow.html"));
        else
            ShowHelp(CHelpWindow::TopicForWidget(active));
        return true;
    }
    case cmd::HelpContext:
        QWhatsThis::enterWhatsThisMode();
        return true;
    default:
        if (IsRecentFileCommand(id)) {
            OnOpenRecentFile(RecentFileIndex(id));
            return true;
        }
        return false;
    }
}

// Returns true to claim a command even when it is disabled. With false, QueryState takes the
// command as unhandled and greys it.
bool CVelApp::OnUpdateCommand(CommandId id, CommandState& state)
{
    switch (id) {
    case cmd::FileNew:
    case cmd::FileOpen:
    case cmd::FilePrintSetup:
    case cmd::AppExit:
    case cmd::HelpIndex:
    case cmd::HelpUsing:
    case cmd::HelpCurrent:
    case cmd::HelpContext:
    case cmd::FileToday:
    case cmd::FileGoToDay:
    case cmd::OptDataFolder:
    case cmd::OptUnits:
        state.enabled = true;
        return true;
    case cmd::FilePreviousDay:
    case cmd::FileNextDay: {
        const CDiaryWindow* active = m_frame->ActiveDiaryWindow();
        state.enabled = active && active->Day();
        return true;
    }
    case cmd::OptOpenTodayAtStart:
        state.enabled = true;
        state.checked = m_context.profile().GetInt(profile::kOptions, profile::kOpenTodayAtStart, 0) != 0;
        return true;
    default:
        if (IsRecentFileCommand(id)) {
            // With three files in the list, indexes 0 to 2 are enabled and index 3 is grey.
            state.enabled = RecentFileIndex(id) < m_recent.GetSize();
            return true;
        }
        return false;
    }
}

// Sees the application's events before their receivers do. True ends an event's delivery, so it is
// returned only for events answered here; the rest go to the base class.
bool CVelApp::eventFilter(QObject* watched, QEvent* event)
{
    // "What's This" on a control without a text of its own climbs to its window; a window that
    // has none either still answers, pointing to the help topic about it, so no click is mute.
    if ((event->type() == QEvent::WhatsThis || event->type() == QEvent::QueryWhatsThis) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->whatsThis().isEmpty() && !widget->inherits("QMenu") &&
            !widget->inherits("QWhatsThat")) {
            // QueryWhatsThis only asks whether the window would have an answer, so accepting it is
            // enough. The text is shown for the WhatsThis event itself.
            if (event->type() == QEvent::WhatsThis) {
                // The title becomes part of rich text, so a "<" in it, perhaps from a file name,
                // must be escaped to show as typed.
                const QString title = widget->windowTitle().toHtmlEscaped();
                QWhatsThis::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                                     tr("<b>%1</b><p>Press F1 to read about this window and each of its fields in "
                                        "the help.</p>")
                                         .arg(title.isEmpty() ? tr("This window") : title),
                                     widget);
            }
            event->accept();
            return true;
        }
    }
    // The main window's F1 and Shift+F1 do not reach a running modal dialog: help it here.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && key->key() == Qt::Key_F1) {
            // Shift+F1 starts What's This mode and plain F1 opens the dialog's topic. F1 with
            // other modifiers is left to the dialog.
            if (key->modifiers() == Qt::ShiftModifier)
                QWhatsThis::enterWhatsThisMode();
            else if (key->modifiers() == Qt::NoModifier)
                ShowHelp(CHelpWindow::TopicForWidget(modal));
            else
                return QObject::eventFilter(watched, event);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace corvane
