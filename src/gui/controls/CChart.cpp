#include "gui/controls/CChart.h"

#include "gui/controls/ControlEvents.h"
#include "gui/controls/DialogStandIns.h"
#include "render/ChartPainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

namespace corvane {

namespace test_hooks {

void SetNextChartPrintFile(const QString& pdfPath)
{
    // Only stores the hook. The path is copied into it because it runs after this function has
    // returned.
    TestDialogStandIns().printer = [pdfPath](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    };
}

bool LastChartPrintSucceeded() { return TestDialogStandIns().lastChartPrintOk; }

}  // namespace test_hooks

CChart::CChart(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Chart"));
}

QSize CChart::sizeHint() const { return QSize(280, 210); }

void CChart::SetNumProperty(std::string_view name, long value)
{
    // SetNumber stores the value and says what should follow. A print runs inside this call, so
    // the setter returns only when printing and any message about it are over.
    switch (m_model.SetNumber(name, value)) {
    case ChartRequest::Print:
        update();
        Print();
        break;
    case ChartRequest::Draw:
    case ChartRequest::None:
        Changed();
        break;
    }
}

void CChart::SetRealProperty(std::string_view name, double value)
{
    m_model.SetReal(name, value);
    Changed();
}

void CChart::SetTextProperty(std::string_view name, const QString& text)
{
    m_model.SetText(name, text.toStdString());
    Changed();
}

long CChart::GetNumProperty(std::string_view name) const { return m_model.GetNumber(name); }

void CChart::Changed()
{
    const QString title = QString::fromStdString(m_model.Title());
    // Any property may have touched the title, so the name is set anew each time; an empty title
    // falls back to "Chart".
    setAccessibleName(title.isEmpty() ? tr("Chart") : title);
    update();
}

void CChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ChartPaintOptions options;
    // Built for each paint, so a new font or palette shows at the next repaint.
    options.font = font();
    // The chart keeps its own dark ink on the light dialogs; on a dark window it takes the
    // window's text colour so it stays readable.
    if (palette().color(QPalette::Window).lightnessF() < 0.5)
        options.textColor = palette().color(QPalette::WindowText);
    PaintChart(painter, QRectF(rect()), m_model, options);
}

void CChart::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that was pressed, even outside it; the test lets the user
    // drag off the chart to call off a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        RaiseEvent(kClick);
    QWidget::mouseReleaseEvent(event);
}

bool CChart::PrintTo(QPrinter& printer)
{
    ChartPaintOptions options;
    options.font = font();
    // A fixed size in points makes the print independent of the size of the screen font.
    options.font.setPointSizeF(11);
    // Style 0 prints without colour on any printer; other styles use colour unless the printer is
    // set to grey.
    options.monochrome = m_model.PrintStyle() == 0 || printer.colorMode() == QPrinter::GrayScale;
    const QString title = QString::fromStdString(m_model.Title());
    printer.setDocName(title.isEmpty() ? tr("Chart") : title);
    return PrintChartPage(printer, m_model, options);
}

bool CChart::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    DialogStandIns& standIns = TestDialogStandIns();
    // Without a confirmed printer there is no message and no printed() signal, only the recorded
    // false.
    if (!ConfirmPrinter(printer, this)) {
        standIns.lastChartPrintOk = false;
        return false;
    }
    const bool ok = PrintTo(printer);
    if (!ok) {
        // This control sits below the dialogs' message helper: the caption is spelled here.
        const QString caption = QStringLiteral("Quillet Nutrition Series");
        const QString text = tr("The chart could not be printed.");
        // True means that the message was already answered, so no box is shown.
        if (!AnswerMessageBox(caption, text)) {
            QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, this);
            box.exec();
        }
    }
    // Stored before the signal, so that a receiver of printed() can already read the result.
    standIns.lastChartPrintOk = ok;
    emit printed(ok);
    return ok;
}

}  // namespace corvane
