#include "core/view/AnalysisPanel.h"

namespace corvane {

const char* GetPanelColumnTitle(int) { return ""; }
AnalysisPanelLayout ComputeAnalysisPanelLayout(int, int, int) { return {}; }
int AnalysisPanelHeight(int lineHeight) { return 9 * lineHeight + lineHeight / 2; }
AnalysisPanelModel BuildAnalysisPanelModel(const AnalysisPanelInput&, const AnalysisPanelLayout& layout)
{
    AnalysisPanelModel model;
    model.layout = layout;
    return model;
}
AnalysisPanelInput MakeAnalysisPanelInput() { return {}; }

}  // namespace corvane
