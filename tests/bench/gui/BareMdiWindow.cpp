// The reference of the start-up benchmark: what any Qt 6 program of this shape pays before its
// first window is painted. A main window over an MDI area with one child window, seven menus of
// about as many items as the program's, a toolbar of as many buttons (the style's own icons) and
// a status bar with a message and three indicators. It quits once the child has been painted,
// printing when, as corvane --quit-after-first-paint does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <chrono>
#include <cstdio>

namespace {

class PaintedChild : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_painted) {
            QTimer::singleShot(0, qApp, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first paint at %.3f ms\n", std::chrono::duration<double, std::milli>(now).count());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        m_painted = true;
    }

private:
    bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);

    const int menuItems[] = {12, 4, 5, 10, 16, 3, 4};
    const char* titles[] = {"&File", "&Edit", "&View", "&Tools", "&Options", "&Window", "&Help"};
    for (int m = 0; m < 7; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(titles[m]));
        for (int i = 0; i < menuItems[m]; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i + 1));
    }
    QToolBar* toolBar = window.addToolBar(QStringLiteral("Toolbar"));
    toolBar->setIconSize(QSize(24, 24));
    for (int i = 0; i < 14; ++i) {
        const auto icon = static_cast<QStyle::StandardPixmap>(QStyle::SP_FileIcon + i % 20);
        toolBar->addAction(window.style()->standardIcon(icon), QStringLiteral("Button %1").arg(i + 1));
    }
    window.statusBar()->showMessage(QStringLiteral("For Help, press F1"));
    for (const char* text : {"CAP", "NUM", "SCRL"})
        window.statusBar()->addPermanentWidget(new QLabel(QString::fromLatin1(text)));

    QMdiSubWindow* child = area->addSubWindow(new PaintedChild);
    child->setWindowTitle(QStringLiteral("Untitled"));
    child->showMaximized();
    window.showMaximized();
    return QApplication::exec();
}
