#include "gui/controls/CoreText.h"
#include "gui/dialogs/PrinterFontChooser.h"

#include "core/report/ReportFont.h"
#include "gui/controls/DialogStandIns.h"
#include "gui/dialogs/MessageBox.h"
#include "render/ReportFontQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <deque>

namespace corvane {

namespace {

std::deque<std::optional<QFont>>& FontAnswers() { return TestDialogStandIns().fontDialogAnswers; }

// `start` comes back as the chooser shows it (sizes rounded as its list has them).
std::optional<QFont> AskForFont(QWidget* owner, QFont& start)
{
    if (!FontAnswers().empty()) {
        std::optional<QFont> answer = FontAnswers().front();
        FontAnswers().pop_front();
        return answer;
    }
    // Qt's chooser lists the fonts Qt can render on any device, the printer's among them.
    QFontDialog dialog(start, owner);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    PrepareReportFontDialog(dialog);
    start = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.selectedFont();
}

bool SameChoice(const QFont& a, const QFont& b)
{
    return QFontInfo(a).family() == QFontInfo(b).family() && qFuzzyCompare(a.pointSizeF(), b.pointSizeF()) &&
           a.weight() == b.weight() && a.italic() == b.italic();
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

bool ChoosePrinterFont(QWidget* owner, QPrinter* printer, ReportFont& report)
{
    if (!printer) {
        MessageBox(owner, CoreText(kNoPrinterDefaults));
        return false;
    }
    if (!printer->isValid()) {
        MessageBox(owner, CoreText(kNoPrinterContext));
        return false;
    }
    // Busy while the printer is asked; the chooser itself waits for the user, with the usual cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QFont start = ReportFontForChooser(report, *printer);
    QApplication::restoreOverrideCursor();
    const std::optional<QFont> chosen = AskForFont(owner, start);
    if (!chosen) {
        return false;
    }
    if (SameChoice(*chosen, start)) {
        // Confirmed as it stood: the font is kept exactly, not rounded through screen pixels.
        report.Choose(ReportDescriptionFor(report, *printer), 1, 1, 1, 1);
        return true;
    }
    report.Choose(DescribeQFont(*chosen, ScreenDpiY(owner)), ScreenDpiX(owner), ScreenDpiY(owner),
                  printer->logicalDpiX(), printer->logicalDpiY());
    return true;
}

void PrepareReportFontDialog(QFontDialog& dialog)
{
    // The report prints no effects, so none is offered: the strike-out and underline boxes go,
    // with the group that holds them.
    for (QCheckBox* effect : dialog.findChildren<QCheckBox*>()) {
        effect->setChecked(false);
        effect->hide();
        if (auto* group = qobject_cast<QGroupBox*>(effect->parentWidget())) {
            group->hide();
        }
    }
}

namespace test_hooks {
void PushFontDialogAnswer(std::optional<QFont> answer) { FontAnswers().push_back(std::move(answer)); }
void ClearFontDialogAnswers() { FontAnswers().clear(); }
}  // namespace test_hooks

}  // namespace corvane
