/*
 * Draws the nutrient analysis panel from a model that already holds positions, texts and colours,
 * so the painting code decides only the drawing order. SetInput stores the data and schedules a
 * repaint; paintEvent then has Model() combine that input with the widget's present size and line
 * height, and hands the result to PaintAnalysisPanel. The accessible cells call the same Model(),
 * so what they report matches what is drawn. PaintAnalysisPanel takes any painter and depends on
 * no widget.
 */
#include "gui/view/CAnalysisPanel.h"

#include "gui/controls/CoreText.h"
#include "gui/view/AnalysisPanelAccessible.h"

#include <QAccessible>

#include <QPaintEvent>
#include <QPainter>

namespace corvane {

namespace {

QColor ToQColor(const PanelColour& c) { return QColor(c.red, c.green, c.blue); }

// Model rectangles exclude their right and bottom edges, as QRect(topLeft, bottomRight) includes them.
QRect ToQRect(const PanelRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

void Fill(QPainter& painter, const PanelRect& rect, const PanelColour& colour)
{
    if (!rect.isEmpty())
        painter.fillRect(ToQRect(rect), ToQColor(colour));
}

void Outline(QPainter& painter, const PanelRect& rect, const PanelColour& colour)
{
    // An empty rectangle would reach drawRect below with a width or height of -1.
    if (rect.isEmpty())
        return;
    // Width 0 makes a cosmetic pen, one device pixel wide even on a scaled painter.
    painter.setPen(QPen(ToQColor(colour), 0));
    // drawRect also fills with the current brush, which would cover what the outline surrounds.
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen on QRect(x, y, w - 1, h - 1) covers exactly the w x h border.
    painter.drawRect(QRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1));
}

void DrawLine(QPainter& painter, const PanelLine& line)
{
    painter.setPen(QPen(ToQColor(line.colour), 0));
    painter.drawLine(line.x1, line.y1, line.x2, line.y2);
}

int AlignFlags(TextAlign align)
{
    switch (align) {
    case TextAlign::TopRight:
        return Qt::AlignRight | Qt::AlignTop;
    case TextAlign::RightVCenter:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlign::TopLeft:
        break;
    }
    // TopLeft leaves the switch to end here, so the function returns a value on every path.
    return Qt::AlignLeft | Qt::AlignTop;
}

// Headings, nutrient names and units are the core's marked texts (a heading after its indent);
// the values are numbers and stay as they are.
enum class PanelTextKind { Value, Label };

QString PanelString(const std::string& text, PanelTextKind kind)
{
    if (kind == PanelTextKind::Value)
        return QString::fromStdString(text);
    // The indent is taken off for the lookup and put back afterwards: "  Fat" becomes two spaces
    // and the translation of "Fat". A text of spaces alone, or an empty one, has nothing to
    // translate.
    const size_t indent = text.find_first_not_of(' ');
    if (indent == std::string::npos)
        return QString::fromStdString(text);
    return QString::fromStdString(text.substr(0, indent)) + CoreText(text.substr(indent));
}

void DrawText(QPainter& painter, const PanelText& text, PanelTextKind kind = PanelTextKind::Value)
{
    if (text.rect.isEmpty() || text.text.empty())
        return;
    const QRect rect = ToQRect(text.rect);
    const int flags = AlignFlags(text.align) | Qt::TextSingleLine | (text.clip ? 0 : Qt::TextDontClip);
    const QString string = PanelString(text.text, kind);
    // The background goes behind the text's own extent, not the whole cell, and is cut to the cell
    // even when the text may run past it. Measuring uses the same flags as drawing so that the two
    // line up.
    if (text.opaque) {
        painter.fillRect(painter.boundingRect(rect, flags, string).intersected(rect), ToQColor(text.background));
    }
    painter.setPen(ToQColor(text.colour));
    painter.drawText(rect, flags, string);
}

void PaintValueColumn(QPainter& painter, const ValueColumnModel& column)
{
    // The background is painted even for a column that is not filled, which then stays an empty
    // grey area.
    Fill(painter, column.background, panel_colour::kLightGrey);
    if (!column.filled)
        return;
    // Bars first, then the scale lines across them, then the texts, so that the numbers stay
    // readable on top.
    for (const EnergyShareBar& bar : column.shareBars)
        Fill(painter, bar.rect, bar.fill);
    painter.setPen(QPen(ToQColor(panel_colour::kLightGrey), 0));
    for (int x : column.scaleLineXs) {
        // drawLine includes its end point while the area excludes its bottom edge: top 10 and
        // bottom 20 draw pixels 10 to 19.
        painter.drawLine(x, column.scaleArea.top, x, column.scaleArea.bottom - 1);
    }
    for (const PanelText& text : column.texts)
        DrawText(painter, text);
}

void PaintRdaRow(QPainter& painter, const RdaRowModel& rda)
{
    Fill(painter, rda.cell, panel_colour::kLightGrey);
    Outline(painter, rda.cell, panel_colour::kLightGrey);
    // An empty bar gets no frame or highlight either. The highlight follows the frame so that it
    // is not painted over, and the text comes last because it may lie across the bar.
    if (!rda.bar.isEmpty()) {
        Fill(painter, rda.bar, rda.barColour);
        Outline(painter, rda.bar, panel_colour::kGrey);
        for (const PanelLine& line : rda.barHighlight)
            DrawLine(painter, line);
    }
    DrawText(painter, rda.text);
}

}  // namespace

// The caller sets the painter's font beforehand, as nothing here does. It should be the font whose
// line height the model was laid out with, or the texts will not fit their rectangles.
void PaintAnalysisPanel(QPainter& painter, const AnalysisPanelModel& model, bool includeUpperArea)
{
    // Pen, brush and render hint change below; save and restore give the caller its own settings
    // back.
    painter.save();
    // Smoothing would blur the one-pixel lines and frames over neighbouring pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Without this flag the upper area is left as the caller painted it.
    if (includeUpperArea) {
        Fill(painter, model.upperArea, panel_colour::kLightGrey);
        Outline(painter, model.upperArea, panel_colour::kGrey);
    }
    for (const PanelOutline& frame : model.frameOutlines)
        Outline(painter, frame.rect, frame.colour);
    for (const PanelText& header : model.headers)
        DrawText(painter, header, PanelTextKind::Label);
    for (const PanelLine& edge : model.headerEdges)
        DrawLine(painter, edge);

    // Columns and RDA rows fill their backgrounds, so they come after the frames and cover
    // whatever they overlap.
    for (const ValueColumnModel& column : model.values)
        PaintValueColumn(painter, column);
    for (const PanelText& name : model.names)
        DrawText(painter, name, PanelTextKind::Label);
    for (const PanelText& unit : model.units)
        DrawText(painter, unit, PanelTextKind::Label);
    for (const RdaRowModel& rda : model.rda)
        PaintRdaRow(painter, rda);

    painter.restore();
}

// Layout and size hints both measure with this, so the height asked for fits the rows laid out.
int AnalysisPanelLineHeight(const QWidget& widget) { return widget.fontMetrics().lineSpacing(); }

CAnalysisPanel::CAnalysisPanel(QWidget* parent) : QWidget(parent)
{
    // The vertical policy is fixed because the height follows from the font; extra room goes to
    // the width alone.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Qt asks its factories for the interface of a class; the panel's is registered with it once.
    static const bool accessibleRegistered = [] {
        QAccessible::installFactory(&AnalysisPanelAccessible::Factory);
        return true;
    }();
    Q_UNUSED(accessibleRegistered);
    setAccessibleName(tr("Nutrient analysis"));
    setAccessibleDescription(tr("The selected food's, the meal's and the day's nutrients, with the day's "
                                "share of the recommended intake"));
}

void CAnalysisPanel::SetInput(const AnalysisPanelInput& input)
{
    m_input = input;
    // This schedules a repaint rather than painting now, so several inputs in a row can end in one
    // paint.
    update();
    // Screen readers read the cells again.
    QAccessibleEvent event(this, QAccessible::VisibleDataChanged);
    // The event is a local variable; the call deals with it before returning.
    QAccessible::updateAccessibility(&event);
}

AnalysisPanelModel CAnalysisPanel::Model() const
{
    // Built anew on each call, with nothing cached to go stale after a resize, font change or new
    // input. Callers needing several values should keep one model.
    return BuildAnalysisPanelModel(m_input,
                                   ComputeAnalysisPanelLayout(width(), height(), AnalysisPanelLineHeight(*this)));
}

void CAnalysisPanel::SetBackgroundColour(const QColor& colour)
{
    m_background = colour;
    update();
}

QSize CAnalysisPanel::sizeHint() const
{
    const int ch = AnalysisPanelLineHeight(*this);
    // With an average character 7 pixels wide this asks for 420 pixels, and the minimum below for
    // 210. Both give the same height.
    return {60 * fontMetrics().averageCharWidth(), AnalysisPanelHeight(ch)};
}

QSize CAnalysisPanel::minimumSizeHint() const
{
    return {30 * fontMetrics().averageCharWidth(), AnalysisPanelHeight(AnalysisPanelLineHeight(*this))};
}

void CAnalysisPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    // Painted first, so the colour shows wherever the model draws nothing.
    painter.fillRect(rect(), m_background);
    PaintAnalysisPanel(painter, Model());
}

}  // namespace corvane
