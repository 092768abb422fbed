/*
 * Builds and shows the About box: icon, name and release text on top, three lines about the system
 * below, then OK. The short constructor reads the system lines and hands them to the other one,
 * which only lays out what it is given, so the box can also be filled with prepared lines. Texts
 * from the core are translated here, when the labels are made, and do not change afterwards.
 */
#include "gui/controls/CoreText.h"
#include "gui/dialogs/AboutDlg.h"

#include "gui/dialogs/ToolDialogParts.h"

#include "core/system/Version.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QString kProgramName = QStringLiteral("Corvane");

// The last resort of ProgramIcon(): painted in code, it needs neither a resource file nor an icon
// theme.
QIcon DrawnIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x8b, 0x3e));
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
    p.setPen(Qt::white);
    QFont f;
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, QStringLiteral("C"));
    return QIcon(pixmap);
}

}  // namespace

CBigIcon::CBigIcon(const QIcon& icon, QWidget* parent) : QWidget(parent), m_icon(icon)
{
    setEnabled(false);
    // Twice the system icon, plus room for the frame and shadow.
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize);
    // With a large icon of 32 pixels the control is 72 square: paintEvent() gives the icon 64 from
    // (2, 2) and the shadow the last 4 at the right and bottom.
    setFixedSize(2 * side + 8, 2 * side + 8);
    setAccessibleName(kProgramName);
}

void CBigIcon::paintEvent(QPaintEvent*)
{
    // Without an icon there is no frame or shadow either.
    if (m_icon.isNull())
        return;
    QPainter p(this);
    const int w = width(), h = height();
    // Drawn in the enabled look although the control takes no input.
    m_icon.paint(&p, QRect(2, 2, w - 8, h - 8), Qt::AlignCenter, QIcon::Normal);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 4, h - 4);
    // The shadow strips start 4 pixels down and 4 pixels in, which makes the frame seem raised.
    p.fillRect(QRect(w - 4, 4, 4, h - 4), Qt::darkGray);
    p.fillRect(QRect(4, h - 4, w - 4, 4), Qt::darkGray);
}

CAboutDlg::CAboutDlg(QWidget* parent) : CAboutDlg(parent, ReadAboutLines()) {}

CAboutDlg::CAboutDlg(QWidget* parent, const AboutLines& lines) : QDialog(parent)
{
    PrepareToolDialog(this, kProgramName);
    setObjectName(QStringLiteral("IDD_ABOUTBOX"));

    auto* icon = new CBigIcon(ProgramIcon(), this);
    icon->setObjectName(QStringLiteral("IDC_BIGICON"));
    icon->setProperty("controlId", int(IDC_BIGICON));

    auto* name = new QLabel(kProgramName, this);
    name->setObjectName(QStringLiteral("IDC_NAME"));
    name->setProperty("controlId", int(IDC_NAME));
    QFont nameFont = name->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    name->setFont(nameFont);

    // Version, licence and the food data's origin: what a package's About box is expected to say.
    auto* release = new QLabel(this);
    release->setObjectName(QStringLiteral("IDC_RELEASE"));
    release->setWordWrap(true);
    release->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Both arguments go in with one arg() call, so a '%' in the version text is not taken for a
    // place marker. The food data note is translated separately and gets a line of its own.
    release->setText(tr("Version %1, %2")
                         .arg(QString::fromUtf8(ProgramVersion().data(), qsizetype(ProgramVersion().size())),
                              QString::fromUtf8(kLicenceName.data(), qsizetype(kLicenceName.size()))) +
                     QStringLiteral("\n") + CoreText(std::string(kFoodDataNote)));
    // Long text wraps at this width; otherwise the note could stretch the whole dialog, whose size
    // follows its contents.
    release->setMaximumWidth(360);

    auto* nameColumn = new QVBoxLayout;
    nameColumn->addWidget(name);
    nameColumn->addWidget(release);
    nameColumn->addStretch(1);

    auto* top = new QHBoxLayout;
    // The inner layouts are made without a parent; adding them to an outer layout hands over their
    // ownership, and the outermost belongs to the dialog.
    top->addWidget(icon);
    top->addSpacing(12);
    top->addLayout(nameColumn, 1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    // Memory and disk come as a finished message with its template, so the sentence can be
    // translated and the figures put in afterwards. The co-processor line has no figures to fill
    // in and is translated whole.
    AddLine(grid, 0, tr("Available Memory:"), CoreText(lines.memory, lines.memoryShown), IDC_MEMORY,
            QStringLiteral("IDC_MEMORY"));
    AddLine(grid, 1, tr("Math Co-processor:"), CoreText(lines.coprocessor), IDC_COPROCESSOR,
            QStringLiteral("IDC_COPROCESSOR"));
    AddLine(grid, 2, tr("Disk Space:"), CoreText(lines.disk, lines.diskShown), IDC_DISK, QStringLiteral("IDC_DISK"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}

// Adds one row, caption on the left and value on the right. Both labels belong to the dialog. The
// value can be selected with the mouse for copying, and it carries the identifier by which it can
// be found.
QLabel* CAboutDlg::AddLine(QGridLayout* grid, int row, const QString& caption, const QString& text, int controlId,
                           const QString& objectName)
{
    auto* fixed = new QLabel(caption, this);
    auto* value = new QLabel(text, this);
    value->setObjectName(objectName);
    value->setProperty("controlId", controlId);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fixed->setBuddy(value);
    grid->addWidget(fixed, row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

// Takes the first icon that is there: the application's window icon, the built-in resource, the
// icon theme, then the drawn one. The caller therefore gets an icon even when nothing is
// installed.
QIcon CAboutDlg::ProgramIcon()
{
    if (const QIcon app = QApplication::windowIcon(); !app.isNull())
        return app;
    const QString resource = QStringLiteral(":/corvane/icons/corvane.svg");
    if (QFile::exists(resource)) {
        const QIcon icon(resource);
        if (!icon.isNull())
            return icon;
    }
    if (const QIcon themed = QIcon::fromTheme(QStringLiteral("corvane")); !themed.isNull())
        return themed;
    return DrawnIcon();
}

void ShowAboutBox(QWidget* parent)
{
    CAboutDlg dialog(parent);
    // Blocks until the box is closed. The dialog is built anew for each call, so the system lines
    // are read again each time.
    dialog.exec();
}

}  // namespace corvane
