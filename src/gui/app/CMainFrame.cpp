/*
 * Builds the main window around an MDI area and steers each command through a chain: the active
 * diary's view, the diary window, this frame with the context's router, then the application
 * target. One table of actions, keyed by command id, feeds the menus, the toolbar and the
 * shortcuts, so a state set once shows in all of them. Activating, retitling or destroying a diary
 * window leads to UpdateFrameState, which picks the undo stack, the title and one of two menu
 * sets. A timer repeats the state queries between such events. AddDiaryWindow is where a diary
 * view is tied to the frame and to the shared context.
 */
#include "gui/app/CMainFrame.h"

#include "core/calc/CaloricExpenditure.h"
#include "gui/app/AppContext.h"
#include "gui/app/CDiaryWindow.h"
#include "gui/app/CLockIndicators.h"
#include "gui/app/CommandIds.h"
#include "gui/app/CommandRouter.h"
#include "gui/app/CommandTable.h"
#include "gui/app/SvgIcon.h"
#include "gui/controls/CoreText.h"
#include "gui/view/CVelView.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QWhatsThis>

namespace corvane {

namespace {
QString IdleText() { return QCoreApplication::translate("corvane::CMainFrame", "For Help, press F1"); }

// Makes the menu text of one recent file. With home /home/ann, index 0 and /home/ann/a&b.qvd the
// result is "&1 ~/a&&b.qvd": the single & marks the digit as the mnemonic, the doubled one shows
// as a plain &.
QString RecentFileText(int index, const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    const QString home = QDir::homePath();
    // The slash belongs to the test: without it /home/anna/x.qvd would count as lying in /home/ann
    // and be shown as "~a/x.qvd".
    if (shown.startsWith(home + QLatin1Char('/')))
        shown = QStringLiteral("~") + shown.mid(home.size());
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The path goes in with the last arg(), so a "%1" inside a file name stays as it is and is not
    // taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}
}  // namespace

// The order matters. The actions come before the undo connections, the menus and the toolbar,
// which look them up in m_actions. The first UpdateFrameState comes last, because the state query
// for the bar commands reads m_toolBar and the status bar.
CMainFrame::CMainFrame(AppContext& context, QWidget* parent) : QMainWindow(parent), m_context(context)
{
    setObjectName(QStringLiteral("CMainFrame"));
    SetTitle(QStringLiteral("Corvane"));
    setWindowIcon(SvgIcon(QStringLiteral(":/corvane/icons/corvane.svg")));
    setWhatsThis(tr("<b>Corvane</b><p>The main window holds your open diary days. Use the File "
                    "menu to start or open a day, the Tools menu for the health calculators.</p>"));

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setWhatsThis(tr("<b>Workspace</b><p>Each open diary day has its own window here. "
                               "Drop .qvd files here to open them.</p>"));
    setCentralWidget(m_mdiArea);
    m_undoGroup = new QUndoGroup(this);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { UpdateFrameState(); });

    CreateActions();
    connect(m_undoGroup, &QUndoGroup::undoTextChanged, this, &CMainFrame::UpdateUndoTexts);
    connect(m_undoGroup, &QUndoGroup::redoTextChanged, this, &CMainFrame::UpdateUndoTexts);
    connect(m_undoGroup, &QUndoGroup::activeStackChanged, this, &CMainFrame::UpdateUndoTexts);
    // Undo and Redo are enabled the moment there is something to undo, not at the next refresh.
    connect(m_undoGroup, &QUndoGroup::canUndoChanged, this, [this] { UpdateCommandState(cmd::EditUndo); });
    connect(m_undoGroup, &QUndoGroup::canRedoChanged, this, [this] { UpdateCommandState(cmd::EditRedo); });
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    setAcceptDrops(true);

    // The toolbar and shortcuts follow the state of the active window without waiting for a menu.
    m_idleTimer = new QTimer(this);
    connect(m_idleTimer, &QTimer::timeout, this, &CMainFrame::UpdateAllActions);
    m_idleTimer->start(250);
    UpdateFrameState();
}

CMainFrame::~CMainFrame()
{
    // Children go after this object's members: their last signals must not reach it.
    m_mdiArea->disconnect(this);
    // Destroying diary windows later also takes their undo stacks out of the group, which can make
    // it emit the text and canUndo signals connected in the constructor.
    m_undoGroup->disconnect(this);
    // Each window's destroyed and title signals were tied to this object in AddDiaryWindow.
    for (QMdiSubWindow* window : m_mdiArea->subWindowList())
        window->disconnect(this);
}

// Turns the command table into one QAction per command that has a text. Commands without one get
// no entry in m_actions, so action() returns nullptr for them and UpdateCommandState has to test
// for that.
void CMainFrame::CreateActions()
{
    for (const CommandInfo& info : AllCommands()) {
        if (info.text.isEmpty())
            continue;  // commands without a menu item
        auto* action = new QAction(CommandText(info.text), this);
        action->setObjectName(QStringLiteral("command%1").arg(ToInt(info.id)));
        // The command number in the data marks an action as a command. UpdateMenuActions reads it
        // back and passes over entries that carry no data.
        action->setData(ToInt(info.id));
        action->setStatusTip(CommandText(info.prompt));
        action->setWhatsThis(CommandText(info.whatsThis));
        if (!info.tip.isEmpty())
            action->setToolTip(CommandText(info.tip));
        if (!info.icon.isEmpty())
            action->setIcon(SvgIcon(info.icon));
        action->setCheckable(info.checkable);
        if (!info.shortcuts.isEmpty()) {
            action->setShortcuts(info.shortcuts);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        // Shortcuts must work whatever menu is in the bar, so every action lives on the window.
        addAction(action);
        // A copy for the lambda, which lives as long as the action and must not refer to the
        // loop's table entry.
        const CommandId id = info.id;
        // The connection is to triggered, which setChecked does not emit. UpdateCommandState can
        // therefore set check marks without running the command again.
        connect(action, &QAction::triggered, this, [this, id] { Route(id); });
        m_actions.insert(id, action);
    }
    // The placeholder line for an empty recent list. It has no command data, so the state refresh
    // leaves it alone and it stays grey.
    m_noRecentFile = new QAction(CommandText(QStringLiteral("Recent File")), this);
    m_noRecentFile->setEnabled(false);
    m_noRecentFile->setStatusTip(CommandText(QStringLiteral("Open this document")));
}

// Builds a menu from a list of ids in which two have a special meaning: None makes a separator,
// and FileMru1 stands for the whole recent files block, not for one item. Other ids must have an
// action already. The window owns the menu, whether or not it is in the bar.
QMenu* CMainFrame::NewMenu(const QString& title, std::initializer_list<CommandId> items)
{
    auto* menu = new QMenu(title, this);
    menu->setToolTipsVisible(false);
    for (const CommandId id : items) {
        if (id == CommandId::None)
            menu->addSeparator();
        else if (id == cmd::FileMru1)
            AddRecentFileItems(menu);
        else
            menu->addAction(m_actions.value(id));
    }
    // The timer's last refresh may be a quarter of a second old, so the menu asks for the current
    // state just before it appears.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenuActions(menu); });
    return menu;
}

// Adds the placeholder and all four file actions at once. Which of them can be seen is decided
// later by UpdateRecentFileActions, so the menu need not be rebuilt when the list changes.
void CMainFrame::AddRecentFileItems(QMenu* menu)
{
    menu->addAction(m_noRecentFile);
    for (int i = 0; i < 4; ++i)
        menu->addAction(m_actions.value(RecentFileCommand(i)));
}

void CMainFrame::CreateMenus()
{
    using namespace cmd;
    QMenu* file2 = NewMenu(tr("&File"), {FileNew, FileOpen, None, FileToday, FileGoToDay, None, FilePrintSetup, None,
                                         FileMru1, None, AppExit});
    QMenu* view2 = NewMenu(tr("&View"), {ViewToolbar, ViewStatusBar});
    QMenu* tools = NewMenu(tr("&Tools"), {ToolWeightControlPlan, None, ToolDesirableWeight, ToolBodyMassIndex,
                                          ToolTargetHeartRate, ToolWeightTracker, ToolDietTracker, ToolDaysReport, None,
                                          ToolCaloricNeed, ToolCaloricExpenditure});
    // The Tools and Help menus are built once and placed in both sets; File and View exist in two
    // versions.
    QMenu* help = NewMenu(tr("&Help"), {HelpIndex, HelpUsing, None, HelpAbout});

    QMenu* file3 = NewMenu(tr("&File"), {FileNew, FileOpen, FileClose, FileSave, FileSaveAs, FileExport, None,
                                         FileToday, FilePreviousDay, FileNextDay, FileGoToDay, None, FilePrint,
                                         FilePrintSetup, None, FileMru1, None, AppExit});
    QMenu* edit = NewMenu(tr("&Edit"), {EditUndo, EditRedo, None, EditCutMeal, EditCopyMeal, EditPasteMeal,
                                        EditClearMeal, None, EditSaveMealAsFood});
    QMenu* view3 = NewMenu(tr("&View"), {ViewCaloricAnalysis, ViewNutrientAnalysis, None, FindLowest, FindHighest,
                                         ViewSortAscending, ViewSortDescending, None, ViewToolbar, ViewStatusBar});
    QMenu* options =
        NewMenu(tr("&Options"), {OptSearchFoodByName, OptSearchByWords, OptShowFoodGroups, OptPersonalFoodDatabase,
                                 OptPersonalFoods, None, OptReverseFoodGroups, None, OptPrinterFont, OptScreenColor,
                                 None, OptFatWarningLevel, OptIntakePreference, OptUnits, None, OptLeftQuickInput});
    QMenu* rightButton =
        NewMenu(tr("&Right Mouse Button Options"), {OptGramQuickInput, OptOunceQuickInput, OptServingQuickInput});
    options->addMenu(rightButton);
    options->addSeparator();
    options->addAction(m_actions.value(OptDataFolder));
    options->addAction(m_actions.value(OptOpenTodayAtStart));
    QMenu* window = NewMenu(tr("&Window"), {WindowCascade, WindowTile, WindowArrange});
    m_windowMenu = window;
    // This runs after the state refresh that NewMenu connected to the same signal. The entries it
    // creates have no command data, so that refresh does not touch them.
    connect(window, &QMenu::aboutToShow, this, &CMainFrame::UpdateWindowList);

    m_menus2 = {file2, view2, tools, help};
    m_menus3 = {file3, edit, view3, tools, options, window, help};
    for (QMenu* menu : {file2, file3})
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateRecentFileActions);
    UpdateRecentFileActions();
    // Needed although no diary is open: m_diaryMenuShown starts as false, so the constructor's
    // UpdateFrameState sees no change and would leave the menu bar empty.
    ShowMenuBar(false);
}

void CMainFrame::CreateToolBar()
{
    m_toolBar = addToolBar(tr("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_toolBar->setWhatsThis(tr("<b>Toolbar</b><p>Buttons for the commands you use most. Point at "
                               "a button to see its name and, in the status bar, what it does.</p>"));
    // The layout uses None for a separator, as the menus do. The buttons share the menu's actions
    // and so follow their enabling and check marks.
    for (const CommandId id : ToolbarLayout()) {
        if (id == CommandId::None) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = m_actions.value(id);
        m_toolBar->addAction(action);
        if (QWidget* button = m_toolBar->widgetForAction(action)) {
            button->setWhatsThis(action->whatsThis());
            button->setObjectName(QStringLiteral("button%1").arg(ToInt(id)));
        }
    }
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setWhatsThis(tr("<b>Status bar</b><p>Describes the command under the pointer, shows what "
                         "the selected food means in minutes of your favourite activity, and the "
                         "state of the Caps Lock, Num Lock and Scroll Lock keys.</p>"));
    m_messagePane = new QLabel(IdleText(), bar);
    m_messagePane->setObjectName(QStringLiteral("messagePane"));
    // Names in a message are shown as typed; a "<" in one must not be read as rich text.
    m_messagePane->setTextFormat(Qt::PlainText);
    // A label otherwise asks for the width of its whole text, and a long message would force the
    // main window wider.
    m_messagePane->setMinimumWidth(1);
    bar->addWidget(m_messagePane, 1);
    m_lockIndicators = new CLockIndicators(bar);
}

QString CMainFrame::MessageText() const { return m_messagePane->text(); }

void CMainFrame::SetMessageText(const QString& text) { m_messagePane->setText(text); }

void CMainFrame::SetRecentFiles(const QStringList& paths)
{
    m_recentFiles = paths;
    UpdateRecentFileActions();
}

// Fits the four fixed actions to the list: with two files the first two are shown and renamed and
// the other two hidden. Paths after the fourth stay in m_recentFiles but are not shown. The
// placeholder appears only when the list is empty.
void CMainFrame::UpdateRecentFileActions()
{
    for (int i = 0; i < 4; ++i) {
        QAction* action = m_actions.value(RecentFileCommand(i));
        const bool used = i < m_recentFiles.size();
        action->setVisible(used);
        if (used)
            action->setText(RecentFileText(i, m_recentFiles.at(i)));
    }
    m_noRecentFile->setVisible(m_recentFiles.isEmpty());
}

// Rebuilds the list each time the Window menu opens, so closed or renamed days need no bookkeeping
// in between.
void CMainFrame::UpdateWindowList()
{
    // The open diary windows follow the arrangement commands, as "1 QV1", "2 monday.qvd", ...
    qDeleteAll(m_windowListActions);
    // Deleting an action also takes it out of the menu. The list must be emptied as well, or the
    // next opening would delete the same pointers again.
    m_windowListActions.clear();
    const QList<CDiaryWindow*> windows = DiaryWindows();
    if (windows.isEmpty())
        return;
    m_windowListActions.append(m_windowMenu->addSeparator());
    CDiaryWindow* current = ActiveDiaryWindow();
    // The list stops at nine because the number is the mnemonic: a tenth entry "&10" would answer
    // to the key 1 a second time.
    for (int i = 0; i < windows.size() && i < 9; ++i) {
        CDiaryWindow* window = windows.at(i);
        QString title = window->DocumentTitle();
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(title));
        action->setCheckable(true);
        action->setChecked(window == current);
        action->setStatusTip(tr("Activate this window"));
        connect(action, &QAction::triggered, this, [this, window] { m_mdiArea->setActiveSubWindow(window); });
        m_windowListActions.append(action);
    }
}

// Swaps the menu set in the bar. Clearing the bar takes the menus out without deleting them, as
// the window owns them, so both sets can be put back any number of times. The flag records the set
// shown for the comparison in UpdateFrameState.
void CMainFrame::ShowMenuBar(bool diary)
{
    QMenuBar* bar = menuBar();
    bar->clear();
    for (QMenu* menu : diary ? m_menus3 : m_menus2)
        bar->addMenu(menu);
    m_diaryMenuShown = diary;
}

CDiaryWindow* CMainFrame::ActiveDiaryWindow() const
{
    // currentSubWindow, not activeSubWindow: the latter is empty while another top-level
    // window (a dialog, the help) has the focus, and tools still act on the current diary.
    auto* diary = qobject_cast<CDiaryWindow*>(m_mdiArea->currentSubWindow());
    // A hidden diary window counts as closed, here and in DiaryWindows, so commands do not go to a
    // day the user cannot see.
    return diary && !diary->isHidden() ? diary : nullptr;
}

QList<CDiaryWindow*> CMainFrame::DiaryWindows() const
{
    QList<CDiaryWindow*> windows;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList())
        if (auto* diary = qobject_cast<CDiaryWindow*>(window); diary && !diary->isHidden())
            windows.append(diary);
    return windows;
}

// Runs when the group's texts or its active stack change. The enabling is refreshed too, because a
// switch to another stack can alter it along with the text.
void CMainFrame::UpdateUndoTexts()
{
    // "&Undo Cut Meal", "&Redo I Eat": the item names the change it takes back or makes again.
    const auto name = [](const CommandInfo* info, const QString& what) {
        const QString text = CommandText(info->text);
        return what.isEmpty() ? text : text + QLatin1Char(' ') + what;
    };
    m_actions.value(cmd::EditUndo)->setText(name(FindCommand(cmd::EditUndo), m_undoGroup->undoText()));
    m_actions.value(cmd::EditRedo)->setText(name(FindCommand(cmd::EditRedo), m_undoGroup->redoText()));
    UpdateCommandState(cmd::EditUndo);
    UpdateCommandState(cmd::EditRedo);
}

// Hands the window to the MDI area and makes all its connections. Application-wide changes travel
// through the context: a view reports a change, the context announces it, and each connected view
// reloads, the reporting one included.
void CMainFrame::AddDiaryWindow(CDiaryWindow* window)
{
    m_undoGroup->addStack(window->undoStack());
    m_mdiArea->addSubWindow(window);
    CVelView* view = window->diaryView();
    // The printer is fetched from the context when the view asks for it, not when the window is
    // added.
    view->SetPrinterSource([this]() -> QPrinter& { return m_context.printer(); });
    view->SetFirstRunQuestions(&m_context.firstRunQuestions());
    view->SetReportFont(&m_context.reportFont());
    connect(view, &CVelView::currentFoodEnergyChanged, this, &CMainFrame::ShowCaloricEquivalence);
    connect(view, &CVelView::commandRequested, this, [this](CommandId id) { Route(id); });
    connect(view, &CVelView::screenColorChanged, &m_context, &AppContext::NotifyDiarySettingsChanged);
    connect(&m_context, &AppContext::diarySettingsChanged, view, &CVelView::ReloadSettings);
    connect(view, &CVelView::personalFoodsChanged, &m_context, &AppContext::NotifyPersonalFoodsChanged);
    connect(&m_context, &AppContext::personalFoodsChanged, view, &CVelView::ReloadPersonalFoods);
    // Set once by hand, since the signal connected below reports only later changes of the unit.
    view->SetEnergyUnit(m_context.displayUnits().energy);
    connect(&m_context, &AppContext::displayUnitsChanged, view,
            [this, view] { view->SetEnergyUnit(m_context.displayUnits().energy); });
    connect(window, &CDiaryWindow::statusText, this, &CMainFrame::SetMessageText);
    connect(view, &CVelView::statusText, this, &CMainFrame::SetMessageText);
    // What the view reported while it was being built.
    ShowCaloricEquivalence(view->state().CurrentFoodEnergy());
    // The refresh waits for the event loop, when the window has been fully destroyed and is no
    // longer found in the area's list. With this frame as context the delayed call is dropped if
    // the frame goes first.
    connect(window, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &CMainFrame::UpdateFrameState); });
    connect(window, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateFrameState);
    window->showMaximized();
    // Activation comes after showing, because ActiveDiaryWindow ignores hidden windows.
    m_mdiArea->setActiveSubWindow(window);
    UpdateFrameState();
}

// Brings the undo stack, title, menu set and command states into line with the active diary. It
// may be called at any time and as often as needed: the menu bar is rebuilt only when the change
// is between no diary and some diary.
void CMainFrame::UpdateFrameState()
{
    CDiaryWindow* active = ActiveDiaryWindow();
    m_undoGroup->setActiveStack(active ? active->undoStack() : nullptr);
    // With days open but none current, the last one in the list gives the title and keeps the
    // diary menus. The undo group was set before this and keeps no active stack in that case, so
    // Undo does not act on a day that is not current.
    if (!active && !DiaryWindows().isEmpty())
        active = DiaryWindows().constLast();
    SetTitle(active ? QStringLiteral("Corvane - ") + active->DocumentTitle() : QStringLiteral("Corvane"));
    const bool diary = active != nullptr;
    if (diary != m_diaryMenuShown) {
        ShowMenuBar(diary);
        // The caloric equivalence belongs to an entry of a diary window; with the last one
        // closed there is none.
        if (!diary)
            SetMessageText(IdleText());
    }
    UpdateAllActions();
}

void CMainFrame::ShowCaloricEquivalence(int32_t kcal)
{
    SetMessageText(CoreText(BuildCaloricEquivalenceTemplate(m_context.profile(), kcal)));
}

bool CMainFrame::Route(CommandId id)
{
    // The state is asked again here, because an action may be up to 250 ms out of date and a
    // view's commandRequested signal passes no action at all.
    const CommandState state = QueryState(id);
    if (!state.enabled)
        return false;
    // Each link returns true once it has handled the command, which ends the walk; false passes it
    // on. This order must match QueryState, or a command could be enabled by one link and run by
    // another.
    if (CDiaryWindow* diary = ActiveDiaryWindow()) {
        if (CVelView* view = diary->diaryView(); view && view->OnCommand(id))
            return true;
        if (diary->OnCommand(id))
            return true;
    }
    if (OnCommand(id))
        return true;
    return m_appTarget && m_appTarget->OnCommand(id);
}

CommandState CMainFrame::QueryState(CommandId id)
{
    CommandState state;
    if (CDiaryWindow* diary = ActiveDiaryWindow()) {
        if (CVelView* view = diary->diaryView(); view && view->OnUpdateCommand(id, state))
            return state;
        // Each link starts with a fresh state, so one that declines the command cannot pass on
        // values it has already changed.
        state = CommandState{};
        if (diary->OnUpdateCommand(id, state))
            return state;
    }
    state = CommandState{};
    if (OnUpdateCommand(id, state))
        return state;
    state = CommandState{};
    if (m_appTarget && m_appTarget->OnUpdateCommand(id, state))
        return state;
    // Nobody handles it: grey, as the framework does.
    return CommandState{false, false};
}

// Handles the bars and the window arrangement here and offers everything else to the router of
// registered tools. False from the router lets Route go on to the application target, which is how
// commands such as File New get there.
bool CMainFrame::OnCommand(CommandId id)
{
    switch (id) {
    case cmd::ViewToolbar:
        m_toolBar->setVisible(!m_toolBar->isVisible());
        return true;
    case cmd::ViewStatusBar:
        statusBar()->setVisible(!statusBar()->isVisible());
        return true;
    case cmd::WindowCascade:
        m_mdiArea->cascadeSubWindows();
        return true;
    case cmd::WindowTile:
        m_mdiArea->tileSubWindows();
        return true;
    case cmd::WindowArrange:
        // Minimized windows line up along the bottom edge, one icon width apart.
        {
            const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
            int x = 0;
            // With two minimized windows 160 wide and 30 high in a viewport 600 high, the first
            // moves to (0, 570) and the second to (160, 570). Other windows keep their place and
            // take up no width.
            for (QMdiSubWindow* window : windows) {
                if (!window->isMinimized())
                    continue;
                window->move(x, m_mdiArea->viewport()->height() - window->height());
                x += window->width();
            }
        }
        return true;
    default: {
        const bool ran = m_context.router().run(id, ActiveDiaryWindow() != nullptr);
        // A tool dialog may have changed the recommended intake, the preferred ranges or the
        // fat warning level: every open day shows the new values at once.
        if (ran)
            m_context.NotifyDiarySettingsChanged();
        return ran;
    }
    }
}

// The counterpart of OnCommand. The bar and arrangement cases leave the enabled flag as
// QueryState's fresh state has it, and return true only to claim the command.
bool CMainFrame::OnUpdateCommand(CommandId id, CommandState& state)
{
    switch (id) {
    case cmd::ViewToolbar:
        state.checked = m_toolBar->isVisible();
        return true;
    case cmd::ViewStatusBar:
        state.checked = statusBar()->isVisible();
        return true;
    case cmd::WindowCascade:
    case cmd::WindowTile:
    case cmd::WindowArrange:
        return true;
    default:
        return m_context.router().update(id, ActiveDiaryWindow() != nullptr, state);
    }
}

void CMainFrame::UpdateCommandState(CommandId id)
{
    QAction* action = m_actions.value(id);
    if (!action)
        return;
    const CommandState state = QueryState(id);
    action->setEnabled(state.enabled);
    // A click flips a checkable action by itself. This sets the mark back to what the command's
    // owner reports, even if the command changed nothing.
    if (action->isCheckable())
        action->setChecked(state.checked);
}

void CMainFrame::UpdateMenuActions(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        // Separators, the recent file placeholder, submenu titles and the window list have no data
        // and are skipped. A submenu made by NewMenu refreshes itself when it opens.
        if (action->data().isValid())
            UpdateCommandState(ToCommandId(action->data().toInt()));
    }
}

// Runs four times a second and sends each command through the whole chain, so work done in any
// OnUpdateCommand is repeated that often.
void CMainFrame::UpdateAllActions()
{
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it)
        UpdateCommandState(it.key());
}

void CMainFrame::SetTitle(const QString& title)
{
    // The member must be set first: setWindowTitle leads to changeEvent, which would find the old
    // m_title different and put the old title back. The nested call there ends the same way, as
    // the titles then agree.
    m_title = title;
    setWindowTitle(title);
}

void CMainFrame::changeEvent(QEvent* event)
{
    // A maximized child window appends " - [title]" to the main window's title; ours already
    // names the document, so the title is put back.
    if (event->type() == QEvent::WindowTitleChange && !m_title.isEmpty() && windowTitle() != m_title)
        setWindowTitle(m_title);
    QMainWindow::changeEvent(event);
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        // The message pane is ours: a prompt while an item is highlighted, the idle text after.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        // The event stops here. QMainWindow would show the tip as a temporary status bar message,
        // which hides the message pane.
        SetMessageText(tip.isEmpty() ? IdleText() : tip);
        return true;
    }
    return QMainWindow::event(event);
}

// Without a handler the window simply closes. A handler that returns false has the event ignored,
// and the window stays open.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_closeHandler && !m_closeHandler()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// One local file among the dragged items is enough to accept the drag; dropEvent then leaves out
// the items that are not local files.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        for (const QUrl& url : event->mimeData()->urls()) {
            if (url.isLocalFile()) {
                event->acceptProposedAction();
                return;
            }
        }
    }
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // Names are collected as raw bytes: an encoded path /d/a%20b.qvd becomes /d/a b.qvd, and %FF
    // becomes the single byte 0xFF.
    QList<QByteArray> paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        // The encoded path keeps bytes that are not UTF-8, which toLocalFile() would replace.
        if (url.isLocalFile())
            paths.append(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    }
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    activateWindow();
    emit filesDropped(paths);
}

}  // namespace corvane
