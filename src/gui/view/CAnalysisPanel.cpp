#include "gui/view/CAnalysisPanel.h"

#include <QPaintEvent>
#include <QPainter>

namespace corvane {

void PaintAnalysisPanel(QPainter&, const AnalysisPanelModel&, bool) {}

int AnalysisPanelLineHeight(const QWidget& widget) { return widget.fontMetrics().lineSpacing(); }

CAnalysisPanel::CAnalysisPanel(QWidget* parent) : QWidget(parent) {}

void CAnalysisPanel::SetInput(const AnalysisPanelInput& input)
{
    m_input = input;
    update();
}

AnalysisPanelModel CAnalysisPanel::Model() const
{
    return BuildAnalysisPanelModel(
        m_input, ComputeAnalysisPanelLayout(width(), height(), AnalysisPanelLineHeight(*this)));
}

void CAnalysisPanel::SetBackgroundColour(const QColor& colour)
{
    m_background = colour;
    update();
}

QSize CAnalysisPanel::sizeHint() const
{
    return {640, AnalysisPanelHeight(AnalysisPanelLineHeight(*this))};
}

QSize CAnalysisPanel::minimumSizeHint() const { return sizeHint(); }

void CAnalysisPanel::paintEvent(QPaintEvent*) {}

}  // namespace corvane
