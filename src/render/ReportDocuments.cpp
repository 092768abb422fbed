/*
 * Builds the days report as HTML and paints it, with its charts, on paged devices, and writes that
 * report and the analysis report to PDF files. DaysReportHtml joins the summary with the weights
 * in words; PaintDaysReport lays this text out on the device, then adds a page for the day charts
 * and one for the weight chart when there is data for them. The PDF writers open the file first
 * and return an error text, empty on success.
 */
#include "render/ReportDocuments.h"

#include "core/report/DaysReportCharts.h"
#include "render/AnalysisPrinter.h"
#include "render/ChartPainter.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QStringList>
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>

namespace corvane {

namespace {

// Uses the same context that the QT_TRANSLATE_NOOP marks at the callers name; a text marked under
// another context would not be found here.
QString Tr(const char* text) { return QCoreApplication::translate("DaysReport", text); }

// The core marks the nutrient names; they are translated as the window's table headings are.
QString NutrientName(int nutrient) { return QCoreApplication::translate("corvane::core", GetNutrientName(nutrient)); }

// Month and day convert to unsigned first and only then to the int that QDate takes.
QDate ToDate(DayDate day)
{
    return QDate(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                 static_cast<int>(static_cast<unsigned>(day.day())));
}

QString DateText(DayDate date) { return QLocale().toString(ToDate(date), QLocale::ShortFormat); }

// An empty list gives the word "none", so the sentences built around it stay complete.
QString DatesText(const std::vector<DayDate>& dates)
{
    QStringList list;
    for (const DayDate date : dates)
        list.append(DateText(date));
    return list.isEmpty() ? Tr(QT_TRANSLATE_NOOP("DaysReport", "none")) : list.join(QStringLiteral(", "));
}

QString FoodName(const FoodContribution& food)
{
    const QString text = QString::fromStdString(food.name);
    // Cuts the name at its first bracket. Without one, indexOf gives -1 and left(-1) keeps the
    // whole text. Escaping comes last, as the result goes straight into the HTML.
    return text.left(text.indexOf(QLatin1Char('['))).toHtmlEscaped();
}

// Opens `file` for a PDF; the reason when it cannot be written.
std::string OpenForPdf(QFile& out)
{
    // An empty string means the file is open; the PDF writers below test for exactly that.
    if (out.open(QIODevice::WriteOnly))
        return {};
    return QFile::encodeName(out.fileName()).toStdString() + ": " + out.errorString().toStdString();
}

// The weights of the line in words, for the summary and for readers of the PDF's text.
QString WeightLineHtml(const WeightLine& weight)
{
    // The title holds the user's name, so it is escaped here; WeightLineTitle itself returns plain
    // text because the chart uses it too.
    QString html = QStringLiteral("<h3>%1</h3>").arg(WeightLineTitle(weight).toHtmlEscaped());
    if (weight.empty())
        return html + Tr(QT_TRANSLATE_NOOP("DaysReport", "<p>No weights are recorded for this user.</p>"));
    QStringList weeks;
    for (const WeightLinePoint& point : weight.points())
        weeks.append(
            Tr(QT_TRANSLATE_NOOP("DaysReport", "week %1: %2")).arg(point.week).arg(QString::fromStdString(point.text)));
    return html + QStringLiteral("<p>%1</p>").arg(weeks.join(QStringLiteral(", ")));
}

// The weight line's chart on the page, as wide as the page and at most half as high.
void PaintWeightLine(QPainter& painter, const QRectF& area, const WeightLine& weight, const QFont& font)
{
    CChartModel chart;
    // The weight line yields its chart as a list of calls, which are replayed into the empty model
    // before it is painted.
    PlayChartCalls(chart, weight.Calls(WeightLineTitle(weight).toStdString()));
    ChartPaintOptions options;
    options.font = font;
    PaintChart(painter, QRectF(area.topLeft(), QSizeF(area.width(), std::min(area.height(), area.width() / 2))), chart,
               options);
}

// The window's two charts on a page of their own: energy per day against the preferred range
// above, the energy shares per day below.
void PaintDaysCharts(QPainter& painter, const QRectF& area, const DaysReport& report, const DaysReportLimits& limits,
                     const QFont& font)
{
    // The area is split into two halves of equal size, the lower one starting where the upper one
    // ends.
    const QRectF top(area.topLeft(), QSizeF(area.width(), area.height() / 2));
    const QRectF bottom(QPointF(area.left(), top.bottom()), top.size());
    ChartPaintOptions options;
    options.font = font;
    CChartModel energy;
    PlayChartCalls(energy, DaysEnergyChartCalls(
                               report, Tr(QT_TRANSLATE_NOOP("DaysReport", "Energy per day (kcal)")).toStdString()));
    // Without a preferred range the band keeps its default bounds, low 0 and high -1, which means
    // no band.
    if (const auto range = PreferredEnergyRange(limits))
        options.band = {static_cast<double>(range->first), static_cast<double>(range->second),
                        Tr(QT_TRANSLATE_NOOP("DaysReport", "Preferred range"))};
    PaintChart(painter, top, energy, options);
    // The options are used again for the shares chart, whose values are percentages; the energy
    // band in kcal must not carry over to it.
    options.band = {};
    CChartModel shares;
    PlayChartCalls(shares, DaysSharesChartCalls(
                               report, Tr(QT_TRANSLATE_NOOP("DaysReport", "Energy shares per day (%)")).toStdString(),
                               {Tr(QT_TRANSLATE_NOOP("DaysReport", "Fat")).toStdString(),
                                Tr(QT_TRANSLATE_NOOP("DaysReport", "Protein")).toStdString(),
                                Tr(QT_TRANSLATE_NOOP("DaysReport", "Carbohydrate")).toStdString()}));
    PaintChart(painter, bottom, shares, options);
}

// Builds the text in order: heading, the table of days if asked for, the average day, the days
// outside each limit and the foods that contribute most. The numbers come ready from the report;
// only their layout is decided here.
QString DaysSummaryHtml(const DaysReport& r, const DaysReportLimits& limits, bool withDays)
{
    QString html =
        Tr(QT_TRANSLATE_NOOP("DaysReport", "<h2>Days report %1 to %2</h2><p>%3 of %4 days with entries.</p>"))
            .arg(DateText(r.from()), DateText(r.to()))
            .arg(r.DaysWithEntries())
            .arg(r.days().size());
    if (withDays) {
        html += QStringLiteral("<table border=1 cellspacing=0 cellpadding=2><tr><th>%1</th>")
                    .arg(Tr(QT_TRANSLATE_NOOP("DaysReport", "Date")));
        for (int n = 0; n < kNutrientCount; ++n)
            html += QStringLiteral("<th>%1</th>").arg(NutrientName(n));
        html += Tr(QT_TRANSLATE_NOOP("DaysReport", "<th>Fat %</th><th>Protein %</th><th>Carb. %</th></tr>"));
        for (const DaysReportDay& day : r.days()) {
            html += QStringLiteral("<tr><td>%1</td>").arg(DateText(day.date));
            if (day.state != DaysReportDay::State::Entries) {
                // The date cell is already written, so the state's text spans the rest of the row:
                // one column per nutrient and the three percentages.
                html += QStringLiteral("<td colspan=%1><i>%2</i></td></tr>")
                            .arg(kNutrientCount + 3)
                            .arg(Tr(DayStateName(day.state)));
                continue;
            }
            for (int n = 0; n < kNutrientCount; ++n)
                html += QStringLiteral("<td align=right>%1</td>").arg(day.totals[n]);
            html += QStringLiteral("<td align=right>%1</td><td align=right>%2</td><td align=right>%3</td></tr>")
                        .arg(day.fatPercent)
                        .arg(day.proteinPercent)
                        .arg(day.carbohydratePercent);
        }
        html += QStringLiteral("</table>");
    }
    // The minimum and maximum are dereferenced below without a check, so a report with no entries
    // has to end here, after the heading and any table of days.
    if (r.DaysWithEntries() == 0)
        return html;
    html += Tr(QT_TRANSLATE_NOOP(
        "DaysReport", "<h3>Average day</h3><table border=1 cellspacing=0 cellpadding=2><tr><th></th><th>Average</th>"
                      "<th>Lowest</th><th>Highest</th></tr>"));
    for (int n = 0; n < kNutrientCount; ++n) {
        html += QStringLiteral("<tr><td>%1</td><td align=right>%2</td><td>%3 (%4)</td><td>%5 (%6)</td></tr>")
                    .arg(NutrientName(n))
                    .arg(r.average()[n])
                    .arg(r.minimum(n)->value)
                    .arg(DateText(r.minimum(n)->date))
                    .arg(r.maximum(n)->value)
                    .arg(DateText(r.maximum(n)->date));
    }
    html += QStringLiteral("</table>");
    // A percent sign with no digit after it is no marker and stays as text: with 30, "%1%" becomes
    // "30%".
    html +=
        Tr(QT_TRANSLATE_NOOP(
               "DaysReport",
               "<p>Energy on average from fat %1% (at most %2%), carbohydrate %3% (at least %4%), protein %5%.</p>"))
            .arg(r.AverageFatPercent())
            .arg(DaysReport::kMostFatPercent)
            .arg(r.AverageCarbohydratePercent())
            .arg(DaysReport::kLeastCarbohydratePercent)
            .arg(r.AverageProteinPercent());
    // Nutrients numbered below kEnergy get no limit paragraphs, though they do appear in the
    // tables above.
    for (int n = kEnergy; n < kNutrientCount; ++n) {
        const auto i = static_cast<size_t>(n);
        const QString name = NutrientName(n);
        // A preferred range counts only with both its ends set. The recommended intake is tested
        // on its own, so one nutrient can get both paragraphs, one of them or neither.
        if (limits.preferredFrom[i] && limits.preferredTo[i])
            html += Tr(QT_TRANSLATE_NOOP("DaysReport",
                                         "<p>%1 above your preferred range (%2 to %3): %4<br>Below it: %5</p>"))
                        .arg(name)
                        .arg(*limits.preferredFrom[i])
                        .arg(*limits.preferredTo[i])
                        .arg(DatesText(r.AbovePreferred(n)), DatesText(r.BelowPreferred(n)));
        if (limits.recommended[i])
            html +=
                Tr(QT_TRANSLATE_NOOP("DaysReport", "<p>%1 above the recommended intake (%2): %3<br>Below it: %4</p>"))
                    .arg(name)
                    .arg(*limits.recommended[i])
                    .arg(DatesText(r.AboveRecommended(n)), DatesText(r.BelowRecommended(n)));
    }
    // Each ranked nutrient gets its heading and table even when no food contributes; the word
    // "none" then follows the empty table.
    for (const int nutrient : DaysReport::kRankedNutrients) {
        html +=
            Tr(QT_TRANSLATE_NOOP("DaysReport", "<h3>Most %1</h3><table cellpadding=2>")).arg(NutrientName(nutrient));
        for (const FoodContribution& food : r.TopFoods(nutrient))
            html += QStringLiteral("<tr><td>%1</td><td align=right>%2</td><td align=right>%3 g</td>"
                                   "<td align=right>%4%</td></tr>")
                        .arg(FoodName(food))
                        .arg(food.amount)
                        .arg(food.grams)
                        .arg(food.share, 0, 'f', 1);
        html += QStringLiteral("</table>");
        if (r.TopFoods(nutrient).empty())
            html += Tr(QT_TRANSLATE_NOOP("DaysReport", "<p>none</p>"));
    }
    return html;
}

}  // namespace

QString WeightLineTitle(const WeightLine& weight)
{
    // The unit's name is passed with its length, so the conversion doesn't rely on a terminating
    // zero.
    return Tr(QT_TRANSLATE_NOOP("DaysReport", "Weight of %1 by week (%2)"))
        .arg(QString::fromStdString(weight.user()),
             QString::fromLatin1(UnitName(weight.unit()).data(),
                                 static_cast<qsizetype>(UnitName(weight.unit()).size())));
}

QString DaysReportHtml(const DaysReport& r, const DaysReportLimits& limits, bool withDays, const WeightLine* weight)
{
    // The weight section is added only for a non-null weight; a line that is present but empty
    // still adds its title and a sentence saying so.
    QString html = DaysSummaryHtml(r, limits, withDays);
    if (weight)
        html += WeightLineHtml(*weight);
    return html;
}

std::string WriteDaysReportPdf(const DaysReport& report, const DaysReportLimits& limits, const QString& file,
                               const WeightLine* weight)
{
    // Declared before the writer, so it is destroyed after it and stays open until the writer has
    // finished its output.
    QFile out(file);
    if (std::string error = OpenForPdf(out); !error.empty())
        return error;
    QPdfWriter writer(&out);
    writer.setTitle(Tr(QT_TRANSLATE_NOOP("DaysReport", "Days report")));
    // Set before painting, because PaintDaysReport takes the page's width and height once at its
    // start. The margins are in points, the default unit of QPageLayout.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15)));
    PaintDaysReport(writer, report, limits, weight);
    return {};
}

void PaintDaysReport(QPagedPaintDevice& device, const DaysReport& report, const DaysReportLimits& limits,
                     const WeightLine* weight)
{
    QTextDocument document;
    // Laid out on the device itself, so the fonts have their printed size.
    document.documentLayout()->setPaintDevice(&device);
    document.setHtml(DaysReportHtml(report, limits, true, weight));
    QPainter painter(&device);
    const QRectF area(0, 0, device.width(), device.height());
    QFont headerFont = document.defaultFont();
    headerFont.setPointSizeF(headerFont.pointSizeF() * 0.9);
    // Twice the font's height: one line for the header and as much again as a gap above the
    // content.
    const qreal headerHeight = QFontMetricsF(headerFont, &device).height() * 2;
    // Must come before pageCount(), which depends on it. With a page 2000 high and a header of 60,
    // each page takes 1940 of the text.
    document.setPageSize(QSizeF(area.width(), area.height() - headerHeight));
    const int textPages = document.pageCount();
    // Text pages are numbered from 0, so the next index equals their count. With 3 text pages the
    // charts are page 3, the weight chart page 4, and the total is 5. The -1 matches no page when
    // the report has no days.
    const int chartsPage = report.days().empty() ? -1 : textPages;
    const bool weightPage = weight && !weight->empty();
    const int pages = textPages + (chartsPage >= 0 ? 1 : 0) + (weightPage ? 1 : 0);
    const QString title =
        Tr(QT_TRANSLATE_NOOP("DaysReport", "Days report %1 to %2")).arg(DateText(report.from()), DateText(report.to()));
    for (int page = 0; page < pages; ++page) {
        // The painter starts on the first page, so a new one is asked for only from the second on.
        if (page > 0)
            device.newPage();
        // The header of every page: what the report is and where in it the page stands.
        painter.setFont(headerFont);
        painter.drawText(QRectF(0, 0, area.width(), headerHeight), Qt::AlignLeft | Qt::AlignTop, title);
        painter.drawText(QRectF(0, 0, area.width(), headerHeight), Qt::AlignRight | Qt::AlignTop,
                         Tr(QT_TRANSLATE_NOOP("DaysReport", "Page %1 of %2")).arg(page + 1).arg(pages));
        const QRectF below(0, headerHeight, area.width(), area.height() - headerHeight);
        // This test has to precede the next one, as the charts page also lies at or beyond
        // textPages.
        if (page == chartsPage) {
            PaintDaysCharts(painter, below, report, limits, document.defaultFont());
            continue;
        }
        // What remains past the text is the weight page, counted only when weight is non-null and
        // not empty, so it can be dereferenced here.
        if (page >= textPages) {
            PaintWeightLine(painter, below, *weight, document.defaultFont());
            continue;
        }
        painter.save();
        // The document is one tall strip, of which each page shows a slice. With slices of 1940
        // and a header of 60, page 2 starts at 3880 and is shifted by -3820, so its top lands at
        // 60, just below the header.
        const qreal top = page * document.pageSize().height();
        painter.translate(0, headerHeight - top);
        // The rectangle is in document coordinates and limits drawing to this page's slice,
        // keeping neighbouring text out of the header. The restore after it undoes the shift
        // before the next header is drawn.
        document.drawContents(&painter, QRectF(0, top, area.width(), document.pageSize().height()));
        painter.restore();
    }
}

std::string WriteAnalysisPdf(const AnalysisReport& report, const QString& file, ReportFont& font)
{
    QFile out(file);
    if (std::string error = OpenForPdf(out); !error.empty())
        return error;
    QPdfWriter writer(&out);
    // Set before painting starts, since it fixes the scale of the device's coordinates.
    writer.setResolution(1200);
    writer.setTitle(QString::fromStdString(report.title));
    // A failed print gives the fixed message, whereas a file that could not be opened has already
    // returned its own reason above.
    return PrintAnalysisReport(writer, report, font) ? std::string() : analysis_report::kNotPrinted;
}

}  // namespace corvane
