#pragma once

// A spin button: two arrows that raise "SPINUP" and "SPINDOWN". Holding an arrow down repeats
// the event every "Delay" milliseconds after a first pause of InitialRepeatPause(), like a key
// held down. With the focus, the Up/Down keys (Right/Left too) and the mouse wheel spin it.
// AttachBuddy() makes the value field beside it answer the same keys.
//
// Properties (numbers):
//   "Delay"            repeat interval in milliseconds (default 100, at least 10)
//   "SpinOrientation"  0: arrows above each other (up on top), 1: side by side (up on the right)
//   "BorderThickness"  width of the outer border in pixels (0 to 8, default 1)
//   "TdThickness"      width of the 3-D bevel in pixels (0 to 8, default 2)
//   "ForeColor"        colour of the arrows as a 0x00BBGGRR colour value

#include "gui/controls/CCustomControl.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace corvane {

class CSpinButton : public QWidget, public CCustomControl {
    Q_OBJECT
public:
    explicit CSpinButton(QWidget* parent = nullptr);

    void SetNumProperty(std::string_view name, long value) override;
    long GetNumProperty(std::string_view name) const override;

    // The value field the spin button steps: its Up/Down keys and wheel spin this button.
    void AttachBuddy(QWidget* buddy);

    int Delay() const { return m_delay; }
    static constexpr int InitialRepeatPause() { return 300; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Arrow { None, Up, Down };

    Arrow ArrowAt(const QPoint& pos) const;
    QRect ArrowRect(Arrow arrow) const;
    void Spin(Arrow arrow);
    bool HandleKey(QKeyEvent* event);
    bool HandleWheel(QWheelEvent* event);
    void StopRepeat();
    void Repeat();

    int m_delay = 100;
    int m_orientation = 0;
    int m_borderThickness = 1;
    int m_tdThickness = 2;
    QColor m_foreColor;  // invalid: the palette's button text
    Arrow m_pressed = Arrow::None;
    QTimer m_repeatTimer;
    int m_wheelRemainder = 0;
};

}  // namespace corvane
