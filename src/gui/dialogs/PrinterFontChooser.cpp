#include "gui/dialogs/PrinterFontChooser.h"

#include "core/report/ReportFont.h"
#include "gui/controls/DialogStandIns.h"
#include "gui/dialogs/MessageBox.h"
#include "render/ReportFontQt.h"

#include <QApplication>
#include <QFontDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <deque>

namespace corvane {

namespace {

std::deque<std::optional<QFont>>& FontAnswers() { return TestDialogStandIns().fontDialogAnswers; }

std::optional<QFont> AskForFont(QWidget* owner)
{
    if (!FontAnswers().empty()) {
        std::optional<QFont> answer = FontAnswers().front();
        FontAnswers().pop_front();
        return answer;
    }
    // Qt's chooser lists the fonts Qt can render on any device, the printer's among them.
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, QFont(), owner);
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

int ScreenDpiY(QWidget* owner)
{
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

int ScreenDpiX(QWidget* owner)
{
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(screen->logicalDotsPerInchX()) : 96;
}

}  // namespace

bool ChoosePrinterFont(QWidget* owner, QPrinter* printer)
{
    if (!printer) {
        MessageBox(owner, QString::fromLatin1(kNoPrinterDefaults));
        return false;
    }
    if (!printer->isValid()) {
        MessageBox(owner, QString::fromLatin1(kNoPrinterContext));
        return false;
    }
    const std::optional<QFont> chosen = AskForFont(owner);
    if (!chosen) {
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    GetReportFont().Choose(DescribeQFont(*chosen, ScreenDpiY(owner)), ScreenDpiX(owner), ScreenDpiY(owner),
                           printer->logicalDpiX(), printer->logicalDpiY());
    QApplication::restoreOverrideCursor();
    return true;
}

namespace test_hooks {
void PushFontDialogAnswer(std::optional<QFont> answer) { FontAnswers().push_back(std::move(answer)); }
void ClearFontDialogAnswers() { FontAnswers().clear(); }
}  // namespace test_hooks

}  // namespace corvane
