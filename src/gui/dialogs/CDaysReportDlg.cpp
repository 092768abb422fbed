/*
 * Builds one DaysReport for a date range and feeds the table, both day charts, the summary and the
 * CSV, PDF and printed output from it, so they show the same data. A date edit or a preset button
 * leads to Refresh, which rebuilds the report and then refills the views. The weight line lives
 * apart in m_weight: choosing a user changes only the summary and the weight chart, and
 * ChosenWeight passes the line on to the HTML, PDF and print. The constructor must make the
 * widgets before it sets the first range, because Refresh writes into them.
 */
#include "gui/controls/CoreText.h"
#include "gui/dialogs/CDaysReportDlg.h"

#include "core/io/AtomicFile.h"
#include "core/report/DaysReportCharts.h"
#include "gui/controls/CChart.h"
#include "gui/controls/ChartCalls.h"
#include "gui/controls/DialogStandIns.h"
#include "gui/dialogs/CGoToDayDlg.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/ToolDialogParts.h"
#include "render/ReportDocuments.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QPrinter>
#include <QStackedBarSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cstring>

namespace corvane {

namespace {

// Dates in the table follow the user's locale, while the two date edits use a fixed year-month-day
// format.
QString DateText(DayDate date) { return QLocale().toString(ToQDate(date), QLocale::ShortFormat); }

}  // namespace

CDaysReportDlg::CDaysReportDlg(FoodCatalog& foods, const DataFolder& data, const DaysReportLimits& limits,
                               const DisplayUnits& units, QWidget* parent)
    : QDialog(parent), m_foods(foods), m_data(data), m_limits(limits), m_weightUnit(units.weight)
{
    PrepareToolDialog(this, tr("Days Report"));
    setObjectName(QStringLiteral("CDaysReportDlg"));
    setWhatsThis(tr("<b>Days Report</b><p>How you ate over a range of dated days: each day's totals, "
                    "the average day, the lowest and highest days and the foods that brought the most. "
                    "Days without a file are shown as missing, not as zero.</p>"));
    m_from = new QDateEdit(this);
    m_to = new QDateEdit(this);
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // Both edits share one slot, which reads the two dates itself, so it does not matter which
        // one changed.
        connect(edit, &QDateEdit::dateChanged, this, &CDaysReportDlg::Refresh);
    }
    m_from->setObjectName(QStringLiteral("from"));
    m_to->setObjectName(QStringLiteral("to"));
    auto* fromLabel = new QLabel(tr("&From:"), this);
    fromLabel->setBuddy(m_from);
    auto* toLabel = new QLabel(tr("T&o:"), this);
    toLabel->setBuddy(m_to);
    auto* range = new QHBoxLayout;
    range->addWidget(fromLabel);
    range->addWidget(m_from);
    range->addWidget(toLabel);
    range->addWidget(m_to);
    // Today is read once, and the presets keep counting from it for as long as the dialog lives.
    // Both ends of a range belong to it, so seven days means going back six: if today is the 15th,
    // the range is the 9th to the 15th.
    const DayDate today = LocalToday();
    const struct {
        QString text;
        const char* name;
        DayDate from;
    } presets[] = {
        {tr("Last &7 days"), "last7", AddDays(today, -6)},
        {tr("Last &30 days"), "last30", AddDays(today, -29)},
        {tr("This &month"), "thisMonth", DayDate{today.year(), today.month(), std::chrono::day(1)}},
    };
    for (const auto& preset : presets) {
        auto* button = new QPushButton(preset.text, this);
        button->setObjectName(QString::fromLatin1(preset.name));
        // Buttons in a dialog are auto-default unless told otherwise, and Enter in a date edit
        // could then press a preset.
        button->setAutoDefault(false);
        // The start date and today are copied into the lambda, because the presets array ends with
        // the constructor.
        connect(button, &QPushButton::clicked, this, [this, from = preset.from, today] { SetRange(from, today); });
        range->addWidget(button);
    }
    range->addStretch(1);
    // This runs before m_summary and m_weightChart exist, so nothing called from it may touch them
    // yet.
    range->addWidget(MakeWeightChoice());

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("days"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_summary = new QTextBrowser(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_chart = new QChartView(this);
    m_chart->setObjectName(QStringLiteral("energyChart"));
    m_chart->setMinimumHeight(220);
    m_chart->setAccessibleName(tr("Energy per day"));
    m_shares = new QChartView(this);
    m_shares->setObjectName(QStringLiteral("sharesChart"));
    m_shares->setMinimumHeight(200);
    m_shares->setAccessibleName(tr("Energy shares per day"));
    m_weightChart = new CChart(this);
    m_weightChart->setObjectName(QStringLiteral("weightChart"));
    m_weightChart->setMinimumHeight(200);
    m_weightChart->setAccessibleName(tr("Weight per week"));
    // Hidden until FillWeightChart has a line with weights to draw.
    m_weightChart->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* exportCsv = buttons->addButton(tr("&Export..."), QDialogButtonBox::ActionRole);
    QPushButton* pdf = buttons->addButton(tr("Save as &PDF..."), QDialogButtonBox::ActionRole);
    QPushButton* print = buttons->addButton(tr("P&rint..."), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("print"));
    connect(print, &QPushButton::clicked, this, [this] {
        QPrinter printer(QPrinter::HighResolution);
        Print(printer);
    });
    connect(exportCsv, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getSaveFileName(this, tr("Export"), QStringLiteral("days.csv"),
                                                          tr("Comma-separated values (*.csv)"));
        // An empty name means the user cancelled the file dialog.
        if (file.isEmpty())
            return;
        // ExportCsv and SavePdf return an empty string on success, so text here is the reason to
        // show.
        if (const std::string error = ExportCsv(QFile::encodeName(file).toStdString()); !error.empty())
            MessageBox(this, QString::fromStdString(error), QMessageBox::Ok, QMessageBox::Warning);
    });
    connect(pdf, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getSaveFileName(this, tr("Save as PDF"), QStringLiteral("days.pdf"), tr("PDF (*.pdf)"));
        if (file.isEmpty())
            return;
        if (const std::string error = SavePdf(file); !error.empty())
            MessageBox(this, QString::fromStdString(error), QMessageBox::Ok, QMessageBox::Warning);
    });
    // Close has the reject role, so it arrives as rejected and not as accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(m_table, 3);
    left->addWidget(m_chart, 1);
    left->addWidget(m_shares, 1);
    body->addLayout(left, 3);
    // The weight line stands beside the summary: the days' own column keeps its room.
    auto* right = new QVBoxLayout;
    right->addWidget(m_weightChart, 2);
    right->addWidget(m_summary, 3);
    body->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    resize(1100, 780);
    // Comes last, as it fills the table, charts and summary made above.
    SetRange(AddDays(today, -6), today);
}

// Returns either a row with a list of users or a greyed label that gives the reason there is none.
// With the label m_weightUser stays null, which ChooseWeightUser has to check.
QWidget* CDaysReportDlg::MakeWeightChoice()
{
    const DocumentResult loaded = m_weights.Load(m_data.WeightTrackerFile());
    // Two cases end here: the file could not be loaded, or it was loaded and holds no users. The
    // text and tooltip below tell them apart by `loaded`.
    if (!loaded || m_weights.GetCount() == 0) {
        // Nothing to choose: say why instead of offering an empty list.
        auto* status = new QLabel(loaded ? tr("No weight line: the weight tracker has no users.")
                                         : tr("No weight line: the weight tracker's file cannot be read."),
                                  this);
        status->setObjectName(QStringLiteral("weightStatus"));
        status->setToolTip(loaded ? tr("Users and their weights are added in Tools > Weight Tracker.")
                                  : CoreText(loaded.message, loaded.shown));
        status->setEnabled(false);
        return status;
    }
    auto* choice = new QWidget(this);
    auto* row = new QHBoxLayout(choice);
    row->setContentsMargins(0, 0, 0, 0);
    m_weightUser = new QComboBox(choice);
    m_weightUser->setObjectName(QStringLiteral("weightUser"));
    // "(none)" takes row 0, so a user's row is the tracker index plus one: user 2 stands in row 3.
    m_weightUser->addItem(tr("(none)"));
    for (int user = 0; user < m_weights.GetCount(); ++user)
        m_weightUser->addItem(QString::fromStdString(m_weights.GetAt(user).GetName()));
    m_weightUser->setToolTip(tr("Adds the weights the weight tracker keeps for this user, one point per "
                                "recorded week. The tracker keeps no dates, so the weeks are counted from "
                                "the first entry and are not matched to the days of the report."));
    auto* label = new QLabel(tr("&Weight line:"), choice);
    label->setBuddy(m_weightUser);
    row->addWidget(label);
    row->addWidget(m_weightUser);
    // Connected only after the items are in. The first addItem moves the current row from -1 to 0,
    // which would call ChooseWeightUser while m_summary is still null. Row 0 becomes user -1,
    // meaning no line.
    connect(m_weightUser, &QComboBox::currentIndexChanged, this, [this](int index) { ChooseWeightUser(index - 1); });
    return choice;
}

void CDaysReportDlg::ChooseWeightUser(int user)
{
    // An index outside the tracker's users, such as -1, clears the line and is not treated as an
    // error.
    if (user >= 0 && user < m_weights.GetCount())
        m_weight.emplace(m_weights.GetAt(user), m_weightUnit);
    else
        m_weight.reset();
    // The call may come from code and not from the list, so the list is set to match. Its signal
    // is blocked, or the change would call this method again.
    if (m_weightUser) {
        const QSignalBlocker block(m_weightUser);
        m_weightUser->setCurrentIndex(m_weight ? user + 1 : 0);
    }
    // The days' report does not depend on the weights, so the table and the two day charts are
    // left alone.
    m_summary->setHtml(ReportHtml());
    FillWeightChart();
}

void CDaysReportDlg::FillWeightChart()
{
    // A user without weights gets a sentence in the summary rather than an empty chart.
    const bool shown = m_weight && !m_weight->empty();
    // The chart gets its calls before it becomes visible. When there is nothing to show it is only
    // hidden and keeps its former content.
    if (shown)
        SendChartCalls(*m_weightChart, m_weight->Calls(WeightLineTitle(*m_weight).toStdString()));
    m_weightChart->setVisible(shown);
}

// Puts the dates in order before showing them, so the edits too read from early to late.
void CDaysReportDlg::SetRange(DayDate from, DayDate to)
{
    if (from > to)
        std::swap(from, to);
    // With the signals blocked, the report is built once by the call below and not once per date.
    // That call also makes sure it is built when the dates are the same as before.
    const QSignalBlocker blockFrom(m_from);
    const QSignalBlocker blockTo(m_to);
    m_from->setDate(ToQDate(from));
    m_to->setDate(ToQDate(to));
    Refresh();
}

void CDaysReportDlg::Refresh()
{
    DayDate from = FromQDate(m_from->date());
    DayDate to = FromQDate(m_to->date());
    // Only the local copies are swapped; the edits keep what the user entered. While the user is
    // still changing one date, "from" may pass "to" for a moment, and rewriting the edits then
    // would get in the way.
    if (from > to)
        std::swap(from, to);
    // The report must be replaced before the calls below, which read m_report. The weight chart is
    // not refilled, as its weeks are not tied to the range.
    m_report = DaysReport::Build(m_foods, m_data, from, to, m_limits);
    FillTable();
    FillChart();
    FillSharesChart();
    m_summary->setHtml(ReportHtml());
}

void CDaysReportDlg::FillTable()
{
    QStringList headers{tr("Date")};
    // Columns are the date in column 0, then one per nutrient, then three shares, which makes
    // kNutrientCount + 4. The loops below count on this order.
    for (int n = 0; n < kNutrientCount; ++n)
        headers.append(CoreText(GetNutrientName(n)));
    headers << tr("Fat %") << tr("Protein %") << tr("Carb. %");
    m_table->clear();
    // The counts are set first, since QTableWidget labels only columns that exist and ignores
    // items outside its rows and columns.
    m_table->setColumnCount(static_cast<int>(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);
    m_table->setRowCount(static_cast<int>(m_report.days().size()));
    int row = 0;
    for (const DaysReportDay& day : m_report.days()) {
        m_table->setItem(row, 0, new QTableWidgetItem(DateText(day.date)));
        if (day.state == DaysReportDay::State::Entries) {
            for (int n = 0; n < kNutrientCount; ++n)
                m_table->setItem(row, n + 1, new QTableWidgetItem(QString::number(day.totals[n])));
            // The order must match the last three headers: fat, protein, carbohydrate. Share s
            // goes to column kNutrientCount + 1 + s, just behind the last nutrient.
            const uint16_t shares[] = {day.fatPercent, day.proteinPercent, day.carbohydratePercent};
            for (int s = 0; s < 3; ++s)
                m_table->setItem(row, kNutrientCount + 1 + s, new QTableWidgetItem(QString::number(shares[s])));
        } else {
            // The names of the states are translated in the "DaysReport" context and not in this
            // class's. The text stands where the numbers would be, so a day without entries does
            // not read as a day of zeros, and the tooltip carries the day's problem.
            auto* state = new QTableWidgetItem(QCoreApplication::translate("DaysReport", DayStateName(day.state)));
            state->setToolTip(CoreText(day.problem));
            state->setForeground(Qt::gray);
            m_table->setItem(row, 1, state);
            m_table->setSpan(row, 1, 1, kNutrientCount + 3);
        }
        ++row;
    }
    m_table->resizeColumnsToContents();
}

// Builds a new chart on each call and swaps it in at the end, so no series or axis of the former
// range has to be removed.
void CDaysReportDlg::FillChart()
{
    auto* chart = new QChart;
    chart->setTitle(tr("Energy per day (kcal)"));
    const std::optional<std::pair<int32_t, int32_t>> range = PreferredEnergyRange(m_limits);
    chart->legend()->setVisible(m_limits.preferredFrom[kEnergy].has_value());
    auto* energy = new QBarSet(tr("Energy"));
    QStringList dates;
    int32_t highest = 0;
    for (const DaysReportDay& day : m_report.days()) {
        *energy << day.totals[kEnergy];  // a missing day has no bar
        dates.append(QStringLiteral("%1").arg(static_cast<unsigned>(day.date.day())));
        highest = std::max(highest, day.totals[kEnergy]);
    }
    auto* bars = new QBarSeries;
    bars->append(energy);
    chart->addSeries(bars);
    auto* x = new QBarCategoryAxis;
    x->append(dates);
    auto* y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%d"));
    // Axes and series must belong to the chart before they are attached to each other; attachAxis
    // fails otherwise.
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    // The preferred range as two lines across the bars.
    if (range) {
        const auto [from, to] = *range;
        // The upper bound counts towards the highest value, so its line stays inside the axis even
        // when the bars are lower.
        highest = std::max(highest, to);
        const int count = static_cast<int>(m_report.days().size());
        for (const auto& [bound, name] : {std::pair{from, tr("Preferred from")}, std::pair{to, tr("Preferred to")}}) {
            auto* line = new QLineSeries;
            line->setName(name);
            // Bar n is centred on position n, so the line starts half a step before the first bar
            // and ends half a step after the last. With 7 days it runs from -0.5 to 6.5.
            line->append(-0.5, bound);
            line->append(count - 0.5, bound);
            chart->addSeries(line);
            // The line gets a hidden value axis for these positions and shares the visible y axis
            // with the bars, so both are measured on one energy scale.
            auto* lineX = new QValueAxis;
            lineX->setRange(-0.5, count - 0.5);
            lineX->setVisible(false);
            chart->addAxis(lineX, Qt::AlignTop);
            line->attachAxis(lineX);
            line->attachAxis(y);
        }
    }
    // A tenth is added above the highest value: 2000 gives an axis up to 2200. The floor of 100
    // keeps the axis from collapsing to nothing when the values are zero.
    y->setRange(0, std::max(100, highest + highest / 10));
    // setChart hands the former chart back to the caller, so it is deleted here, after the view
    // has let go of it. The new chart belongs to the view and owns its series and axes.
    QChart* old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
}

// Writes the report as last built by Refresh. On failure the text is the file name followed by the
// system's reason, for example "days.csv: Permission denied". The weight line is not passed on, so
// the CSV holds the days alone.
std::string CDaysReportDlg::ExportCsv(const std::filesystem::path& file) const
{
    const FileResult result = WriteFileAtomically(file, DaysReportCsv(m_report));
    return result ? std::string() : file.string() + ": " + std::strerror(result.systemError);
}

void CDaysReportDlg::Print(QPrinter& printer)
{
    // Set before the user is asked, so landscape is already chosen when the printer is confirmed.
    // If ConfirmPrinter returns false, nothing is painted.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (ConfirmPrinter(printer, this))
        PaintDaysReport(printer, m_report, m_limits, ChosenWeight());
}

void CDaysReportDlg::FillSharesChart()
{
    auto* chart = new QChart;
    chart->setTitle(tr("Energy shares per day (%)"));
    // The order here is the stacking order from the bottom up. Shares of 30, 20 and 50 fill 0 to
    // 30 with fat, 30 to 50 with protein and 50 to 100 with carbohydrate.
    QBarSet* sets[] = {new QBarSet(tr("Fat")), new QBarSet(tr("Protein")), new QBarSet(tr("Carbohydrate"))};
    QStringList dates;
    for (const DaysReportDay& day : m_report.days()) {
        *sets[0] << day.fatPercent;  // a day without entries has no bar
        *sets[1] << day.proteinPercent;
        *sets[2] << day.carbohydratePercent;
        dates.append(QString::number(static_cast<unsigned>(day.date.day())));
    }
    auto* bars = new QStackedBarSeries;
    for (QBarSet* set : sets)
        bars->append(set);
    chart->addSeries(bars);
    auto* x = new QBarCategoryAxis;
    x->append(dates);
    auto* y = new QValueAxis;
    // The values are percentages, so the axis is fixed and charts of different ranges can be
    // compared by eye.
    y->setRange(0, 100);
    y->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    // As in FillChart, the replaced chart is ours to delete.
    QChart* old = m_shares->chart();
    m_shares->setChart(chart);
    delete old;
}

std::string CDaysReportDlg::SavePdf(const QString& file) const
{
    return WriteDaysReportPdf(m_report, m_limits, file, ChosenWeight());
}

// Refresh and ChooseWeightUser both set the summary from this, so a change of range keeps the
// weight line and a change of user keeps the range.
QString CDaysReportDlg::ReportHtml() const { return DaysReportHtml(m_report, m_limits, false, ChosenWeight()); }

}  // namespace corvane
