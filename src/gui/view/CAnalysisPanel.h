#pragma once

#include "core/view/AnalysisPanel.h"

#include <QColor>
#include <QWidget>

class QPainter;

namespace corvane {

// Draws a built panel model. The "Information" and "Unit" columns get no background of their own:
// whatever the painter's device shows there (the view's screen colour) stays. With
// `includeUpperArea` the light grey panel behind the view's controls is drawn too, for a view
// that paints the whole surface itself.
void PaintAnalysisPanel(QPainter& painter, const AnalysisPanelModel& model, bool includeUpperArea = false);

// The panel's line height for a font: the font's height plus its external leading.
int AnalysisPanelLineHeight(const QWidget& widget);

// The analysis panel as a widget of its own: the view places it across its full width at its
// bottom, AnalysisPanelHeight(line height) high, and hands it new totals after every change.
class CAnalysisPanel : public QWidget {
    Q_OBJECT
public:
    explicit CAnalysisPanel(QWidget* parent = nullptr);

    void SetInput(const AnalysisPanelInput& input);
    const AnalysisPanelInput& Input() const { return m_input; }
    // The model for the current size; the view reads fatIndicator and chartButtonVisible from it.
    AnalysisPanelModel Model() const;

    // The view's screen colour, shown in the "Information" and "Unit" columns.
    void SetBackgroundColour(const QColor& colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AnalysisPanelInput m_input;
    QColor m_background{255, 255, 0};
};

}  // namespace corvane
