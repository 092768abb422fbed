#pragma once

// Tools > Days Report: the days report of a date range of the data folder, as a table of days,
// a summary, a chart of energy per day with the preferred range, and as CSV or PDF.

#include "core/io/DataFolder.h"
#include "core/report/DaysReport.h"

#include <QDialog>

class QChartView;
class QPrinter;
class QDateEdit;
class QTableWidget;
class QTextBrowser;

namespace corvane {

class CDaysReportDlg : public QDialog {
    Q_OBJECT
public:
    CDaysReportDlg(const DataFolder& data, const DaysReportLimits& limits, QWidget* parent = nullptr);

    const DaysReport& report() const { return m_report; }
    // Shows the range and its report; "from" after "to" is swapped.
    void SetRange(DayDate from, DayDate to);
    // The table of days as CSV, and the whole report as a PDF; the reason when writing failed.
    std::string ExportCsv(const std::filesystem::path& file) const;
    std::string SavePdf(const QString& file) const;
    // The report as the dialog shows and prints it.
    QString ReportHtml() const;
    // Print...: the report on the program's printer after the print dialog.
    void Print(QPrinter& printer);

private:
    void Refresh();
    void FillTable();
    void FillChart();
    void FillSharesChart();

    const DataFolder& m_data;
    DaysReportLimits m_limits;
    DaysReport m_report;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QTableWidget* m_table = nullptr;
    QTextBrowser* m_summary = nullptr;
    QChartView* m_chart = nullptr;
    QChartView* m_shares = nullptr;
};

}  // namespace corvane
