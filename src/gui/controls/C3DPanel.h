#pragma once

// A sunken panel with a fill bar, used as a gauge: the bar runs from the left edge over
// "FloodPercent" of the width in "FloodColor"; the percentage is written in the middle.
//
// Properties:
//   "FloodColor"    number, a 0x00BBGGRR colour value (default blue)
//   "FloodPercent"  number, 0 to 32767; the bar stops at 100, the text shows the value
//   "FloodShowPct"  number, 0 hides the percentage text (default 1)
//   "BevelWidth"    number, 0 to 8 pixels (default 2)
//   "Caption"       text shown when the percentage is hidden

#include "gui/controls/CCustomControl.h"

#include <QColor>
#include <QWidget>

namespace corvane {

class C3DPanel : public QWidget, public CCustomControl {
    Q_OBJECT
public:
    explicit C3DPanel(QWidget* parent = nullptr);

    void SetNumProperty(std::string_view name, long value) override;
    void SetTextProperty(std::string_view name, const QString& text) override;
    long GetNumProperty(std::string_view name) const override;

    int FloodPercent() const { return m_floodPercent; }
    QColor FloodColor() const { return m_floodColor; }

    QSize sizeHint() const override;

    static constexpr long kMaxPercent = 32767;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateAccessibleText();

    QColor m_floodColor{0, 0, 255};
    int m_floodPercent = 0;
    bool m_showPercent = true;
    int m_bevelWidth = 2;
    QString m_caption;
};

}  // namespace corvane
