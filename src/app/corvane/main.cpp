#include "gui/app/CMainFrame.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    corvane::CMainFrame frame;
    frame.showMaximized();
    return app.exec();
}
