#include "gui/app/CMainFrame.h"

namespace corvane {

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Corvane"));
}

}  // namespace corvane
