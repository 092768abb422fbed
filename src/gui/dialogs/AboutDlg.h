#pragma once

// The About box: the program's icon and name, and three lines about the machine (available
// memory, floating-point hardware, free space of the current folder's disk).

#include "core/system/SystemInfo.h"

#include <QDialog>
#include <QIcon>

class QGridLayout;
class QLabel;

namespace corvane {

// Shows the About box modally.
void ShowAboutBox(QWidget* parent);

// The big icon: the application icon stretched into a black frame with a dark grey shadow.
class CBigIcon : public QWidget {
    Q_OBJECT
public:
    explicit CBigIcon(const QIcon& icon, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
};

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDC_BIGICON = 130, IDC_NAME = 400, IDC_MEMORY = 131, IDC_COPROCESSOR = 134, IDC_DISK = 135 };

    // Reads the machine's lines.
    explicit CAboutDlg(QWidget* parent = nullptr);
    // Shows the given lines (tests).
    CAboutDlg(QWidget* parent, const AboutLines& lines);

    // The application icon, or a drawn stand-in when there is none.
    static QIcon ProgramIcon();

private:
    QLabel* AddLine(QGridLayout* grid, int row, const QString& caption, const QString& text, int controlId,
                    const QString& objectName);
};

}  // namespace corvane
