#pragma once

// The main window: a multiple-document frame with menus, toolbar and status bar, and the routing
// of every command: active diary view, its document and frame, this window, the application.

#include "gui/app/CCommandTarget.h"

#include <QHash>
#include <QMainWindow>

#include <cstdint>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class QUndoGroup;

namespace corvane {

class AppContext;
class CDiaryWindow;
class CLockIndicators;

class CMainFrame : public QMainWindow, public CCommandTarget {
    Q_OBJECT
public:
    explicit CMainFrame(AppContext& context, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The last link of the routing chain (the application object).
    void SetAppTarget(CCommandTarget* target) { m_appTarget = target; }

    QMdiArea* mdiArea() const { return m_mdiArea; }
    QToolBar* toolBar() const { return m_toolBar; }
    // The diary window the user works in, or nullptr.
    CDiaryWindow* ActiveDiaryWindow() const;
    QList<CDiaryWindow*> DiaryWindows() const;
    // Shows the window and joins its view to this window and the shared context.
    void AddDiaryWindow(CDiaryWindow* window);

    // Runs a command through the routing chain; false when nobody handles it or it is disabled.
    bool Route(CommandId id);
    // Enabling and check mark of a command through the same chain; disabled when unhandled.
    CommandState QueryState(CommandId id);

    QAction* action(CommandId id) const { return m_actions.value(id); }
    // The undo histories of the diary windows; the active window's is the one Undo works on.
    QUndoGroup* undoGroup() const { return m_undoGroup; }
    QString MessageText() const;
    void SetMessageText(const QString& text);
    // The recent files shown in the File menu, most recent first.
    void SetRecentFiles(const QStringList& paths);
    QStringList RecentFiles() const { return m_recentFiles; }
    // True while menu 3 (the diary window's menu) is in the menu bar.
    bool ShowsDiaryMenu() const { return m_diaryMenuShown; }

    // The caloric equivalence of a current food's energy on the status bar (-1: no current food).
    void ShowCaloricEquivalence(int32_t kcal);

    // The main window's own commands: bars, window arrangement, registered tools.
    bool OnCommand(CommandId id) override;
    bool OnUpdateCommand(CommandId id, CommandState& state) override;

    // Refreshes the enabling and check marks of every action (toolbar, shortcuts).
    void UpdateAllActions();

signals:
    // Files dropped on the window, in the order given.
    // The files' names as the system's bytes, which a QString cannot always hold.
    void filesDropped(const QList<QByteArray>& paths);

public:
    // Asked before the window closes (Exit or the close box): false keeps it open. The
    // application closes the documents here, asking to save modified ones.
    void SetCloseHandler(std::function<bool()> handler) { m_closeHandler = std::move(handler); }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    QMenu* NewMenu(const QString& title, std::initializer_list<CommandId> items);
    void AddRecentFileItems(QMenu* menu);
    void UpdateRecentFileActions();
    void UpdateMenuActions(QMenu* menu);
    void UpdateFrameState();
    void ShowMenuBar(bool diary);
    void UpdateCommandState(CommandId id);
    void SetTitle(const QString& title);
    void UpdateWindowList();
    void UpdateUndoTexts();

    AppContext& m_context;
    QMdiArea* m_mdiArea = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_messagePane = nullptr;
    CLockIndicators* m_lockIndicators = nullptr;
    QTimer* m_idleTimer = nullptr;
    QUndoGroup* m_undoGroup = nullptr;
    QHash<CommandId, QAction*> m_actions;
    QList<QMenu*> m_menus2;
    QList<QMenu*> m_menus3;
    QAction* m_noRecentFile = nullptr;
    QMenu* m_windowMenu = nullptr;
    QList<QAction*> m_windowListActions;
    QStringList m_recentFiles;
    CCommandTarget* m_appTarget = nullptr;
    bool m_diaryMenuShown = false;
    QString m_title;
    std::function<bool()> m_closeHandler;
};

}  // namespace corvane
