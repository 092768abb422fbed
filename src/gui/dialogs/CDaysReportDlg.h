#pragma once

// Tools > Days Report: the days report of a date range of the data folder, as a table of days,
// a summary, a chart of energy per day with the preferred range, and as CSV or PDF. A user of
// the weight tracker may be chosen to add the line of that user's weekly weights.

#include "core/io/DataFolder.h"
#include "core/report/DaysReport.h"
#include "core/report/WeightLine.h"
#include "core/trackers/Tracker.h"
#include "core/units/Units.h"

#include <optional>

#include <QDialog>

class QChartView;
class QComboBox;
class QLabel;
class QPrinter;
class QDateEdit;
class QTableWidget;
class QTextBrowser;

namespace corvane {

class CChart;

class CDaysReportDlg : public QDialog {
    Q_OBJECT
public:
    // Weights are shown in `units`; the days' foods are looked up in `foods`.
    CDaysReportDlg(FoodCatalog& foods, const DataFolder& data, const DaysReportLimits& limits,
                   const DisplayUnits& units = {}, QWidget* parent = nullptr);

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
    // The weight tracker's user whose line is shown (0-based), -1 for none.
    void ChooseWeightUser(int user);
    const std::optional<WeightLine>& weightLine() const { return m_weight; }

private:
    void Refresh();
    void FillTable();
    void FillChart();
    void FillSharesChart();
    QWidget* MakeWeightChoice();
    void FillWeightChart();
    const WeightLine* ChosenWeight() const { return m_weight ? &*m_weight : nullptr; }

    FoodCatalog& m_foods;
    const DataFolder& m_data;
    DaysReportLimits m_limits;
    DaysReport m_report;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QTableWidget* m_table = nullptr;
    QTextBrowser* m_summary = nullptr;
    QChartView* m_chart = nullptr;
    QChartView* m_shares = nullptr;
    WeightUnit m_weightUnit;
    CWeightTracker m_weights;
    std::optional<WeightLine> m_weight;
    QComboBox* m_weightUser = nullptr;  // none when the tracker has no users to offer
    CChart* m_weightChart = nullptr;
};

}  // namespace corvane
