#pragma once

// The chart control of the dialogs: takes the chart properties (see core/charts/CChartModel.h),
// draws the chart and prints it when "DrawMode" becomes 5. A click raises "CLICK".
//
// Printing asks for the printer with the print dialog; tests send the prints to a PDF file
// instead (test_hooks::SetNextChartPrintFile, a shorthand over DialogStandIns).

#include "core/charts/CChartModel.h"
#include "gui/controls/CCustomControl.h"

#include <QWidget>

class QPrinter;

namespace corvane {

class CChart : public QWidget, public CCustomControl {
    Q_OBJECT
public:
    explicit CChart(QWidget* parent = nullptr);

    void SetNumProperty(std::string_view name, long value) override;
    void SetRealProperty(std::string_view name, double value) override;
    void SetTextProperty(std::string_view name, const QString& text) override;
    long GetNumProperty(std::string_view name) const override;

    const CChartModel& Model() const { return m_model; }

    // Prints the chart on a page of its own. Returns false when the user cancelled or the
    // printer could not be used (the user is told).
    bool Print();
    // Prints onto a printer that is set up already, without asking.
    bool PrintTo(QPrinter& printer);

    QSize sizeHint() const override;

signals:
    void printed(bool ok);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Changed();

    CChartModel m_model;
};

namespace test_hooks {
// Chart prints go to this PDF file without the print dialog until the stand-ins are reset.
void SetNextChartPrintFile(const QString& pdfPath);
// Whether the last chart print succeeded.
bool LastChartPrintSucceeded();
}  // namespace test_hooks

}  // namespace corvane
