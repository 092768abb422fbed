/*
 * Turns presses, held arrows, keys and wheel turns into the two spin events. These inputs all end
 * in Spin(), which raises the event and leaves the value to the bound handlers. A press sets
 * m_pressed and starts the repeat timer; each tick spins the same arrow until StopRepeat() clears
 * both. ArrowRect() is the one source of the geometry, so painting and hit testing agree. Keys and
 * wheel of an attached field come in through eventFilter() and share the handling, and the wheel
 * remainder, with the button's own.
 */
#include "gui/controls/CSpinButton.h"

#include "gui/controls/ControlEvents.h"
#include "render/ColorRef.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>

namespace corvane {

CSpinButton::CSpinButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("Spin button"));
    setAccessibleDescription(tr("Up and Down keys change the value"));
    m_repeatTimer.setSingleShot(false);
    connect(&m_repeatTimer, &QTimer::timeout, this, &CSpinButton::Repeat);
}

void CSpinButton::SetNumProperty(std::string_view name, long value)
{
    if (PropertyIs(name, "Delay")) {
        m_delay = static_cast<int>(std::clamp(value, 10L, 60000L));
        // A running repeat takes the new delay at once, but the first pause of 300 ms is left to
        // run out; Repeat() then picks the delay up. A repeat interval of exactly 300 looks like
        // that pause, so there the change waits for the next tick.
        if (m_repeatTimer.isActive() && m_repeatTimer.interval() != InitialRepeatPause())
            m_repeatTimer.setInterval(m_delay);
    } else if (PropertyIs(name, "SpinOrientation")) {
        m_orientation = value == 1 ? 1 : 0;
        // The size hints swap width and height with the orientation, so the layout has to ask
        // again.
        updateGeometry();
    } else if (PropertyIs(name, "BorderThickness")) {
        m_borderThickness = static_cast<int>(std::clamp(value, 0L, 8L));
    } else if (PropertyIs(name, "TdThickness")) {
        m_tdThickness = static_cast<int>(std::clamp(value, 0L, 8L));
    } else if (PropertyIs(name, "ForeColor")) {
        m_foreColor = ColorFromColorRef(static_cast<std::uint32_t>(value));
    } else {
        return;
    }
    // Reached for known names only; an unknown one returned above without a repaint.
    update();
}

long CSpinButton::GetNumProperty(std::string_view name) const
{
    if (PropertyIs(name, "Delay"))
        return m_delay;
    if (PropertyIs(name, "SpinOrientation"))
        return m_orientation;
    if (PropertyIs(name, "BorderThickness"))
        return m_borderThickness;
    if (PropertyIs(name, "TdThickness"))
        return m_tdThickness;
    // While no colour is set, the palette colour that paintEvent() uses is reported.
    if (PropertyIs(name, "ForeColor"))
        return m_foreColor.isValid() ? static_cast<long>(ColorRefFromColor(m_foreColor))
                                     : static_cast<long>(ColorRefFromColor(palette().color(QPalette::ButtonText)));
    return 0;
}

void CSpinButton::AttachBuddy(QWidget* buddy)
{
    // From now on the field's events pass through eventFilter() before the field sees them.
    if (buddy)
        buddy->installEventFilter(this);
}

QSize CSpinButton::sizeHint() const { return m_orientation == 1 ? QSize(34, 20) : QSize(18, 26); }

QSize CSpinButton::minimumSizeHint() const { return m_orientation == 1 ? QSize(20, 12) : QSize(12, 16); }

CSpinButton::Arrow CSpinButton::ArrowAt(const QPoint& pos) const
{
    if (ArrowRect(Arrow::Up).contains(pos))
        return Arrow::Up;
    if (ArrowRect(Arrow::Down).contains(pos))
        return Arrow::Down;
    return Arrow::None;
}

// The second half takes the odd pixel: a height of 27 gives 13 to the upper arrow and 14 to the
// lower, so no row is left without an arrow. Side by side, Down is on the left.
QRect CSpinButton::ArrowRect(Arrow arrow) const
{
    const QRect r = rect();
    if (m_orientation == 1) {
        const int half = r.width() / 2;
        return arrow == Arrow::Down ? QRect(0, 0, half, r.height()) : QRect(half, 0, r.width() - half, r.height());
    }
    const int half = r.height() / 2;
    return arrow == Arrow::Up ? QRect(0, 0, r.width(), half) : QRect(0, half, r.width(), r.height() - half);
}

void CSpinButton::Spin(Arrow arrow)
{
    if (!isEnabled())
        return;
    // The dialogs bind their steps to these events by control identifier (ControlEvents.h).
    if (arrow == Arrow::Up) {
        RaiseEvent(kSpinUp);
    } else if (arrow == Arrow::Down) {
        RaiseEvent(kSpinDown);
    }
}

void CSpinButton::Repeat()
{
    // A handler that opened a message box takes the mouse release with it: stop rather than
    // spin on unseen.
    QWidget* modal = QApplication::activeModalWidget();
    // Only a modal window other than the button's own ends the repeat; a button inside a modal
    // dialog goes on repeating.
    if (m_pressed == Arrow::None || !isVisible() || !isEnabled() || (modal && modal != window())) {
        StopRepeat();
        return;
    }
    // The first tick ends the initial pause and changes to the short interval: with a delay of 100
    // the events come at about 0, 300, 400 and 500 ms.
    if (m_repeatTimer.interval() != m_delay)
        m_repeatTimer.setInterval(m_delay);
    Spin(m_pressed);
}

// Ends a held press on release, loss of focus, disabling or a refused tick. It may be called with
// nothing pressed and then asks for no repaint.
void CSpinButton::StopRepeat()
{
    m_repeatTimer.stop();
    if (m_pressed != Arrow::None) {
        m_pressed = Arrow::None;
        update();
    }
}

void CSpinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const Arrow arrow = ArrowAt(event->position().toPoint());
    if (arrow == Arrow::None)
        return;
    m_pressed = arrow;
    update();
    m_repeatTimer.start(InitialRepeatPause());
    // Raised last, when the pressed state and the timer are set: a handler that disables the
    // button at its limit gets both undone through changeEvent(). Raised earlier, the event would
    // be followed by the start of a repeat for a disabled button.
    Spin(arrow);
}

void CSpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        StopRepeat();
    else
        QWidget::mouseReleaseEvent(event);
}

// Tells whether the key was used, so that callers pass other keys on. A key held down repeats
// through the system's own key repeat, not through m_repeatTimer.
bool CSpinButton::HandleKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        Spin(Arrow::Up);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Left:
        Spin(Arrow::Down);
        return true;
    default:
        return false;
    }
}

bool CSpinButton::HandleWheel(QWheelEvent* event)
{
    // A usual wheel notch is 120, but fine wheels and touchpads send less, so parts are added up.
    // Three turns of 50 make 150: one Up, and 30 stay for the next turn. The remainder is reduced
    // before Spin(), so a handler that lets further wheel events in does not count the same notch
    // twice.
    m_wheelRemainder += event->angleDelta().y();
    while (m_wheelRemainder >= 120) {
        m_wheelRemainder -= 120;
        Spin(Arrow::Up);
    }
    while (m_wheelRemainder <= -120) {
        m_wheelRemainder += 120;
        Spin(Arrow::Down);
    }
    // True even when no full notch was reached, so a field with the filter does not scroll on the
    // part already counted here.
    return true;
}

void CSpinButton::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event))
        QWidget::keyPressEvent(event);
}

void CSpinButton::wheelEvent(QWheelEvent* event)
{
    HandleWheel(event);
    event->accept();
}

void CSpinButton::focusOutEvent(QFocusEvent* event)
{
    // Without the focus the button may miss the release, and the arrow would stay pressed.
    StopRepeat();
    QWidget::focusOutEvent(event);
}

void CSpinButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        StopRepeat();
    QWidget::changeEvent(event);
}

bool CSpinButton::eventFilter(QObject* watched, QEvent* event)
{
    // Left and Right stay with the buddy's text cursor; only Up and Down step the value.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            // Combinations with Alt or Ctrl go on to the field, which may have its own use for
            // them.
            if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
                return false;
            return HandleKey(key);
        }
    } else if (event->type() == QEvent::Wheel) {
        return HandleWheel(static_cast<QWheelEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

void CSpinButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPalette& pal = palette();
    const QColor face = pal.color(QPalette::Button);
    const QColor light = face.lighter(140);
    const QColor dark = face.darker(160);
    const QColor border = pal.color(QPalette::Shadow);
    QColor arrowColor = m_foreColor.isValid() ? m_foreColor : pal.color(QPalette::ButtonText);
    // The disabled look wins over a "ForeColor" that was set.
    if (!isEnabled())
        arrowColor = pal.color(QPalette::Disabled, QPalette::ButtonText);

    for (Arrow arrow : {Arrow::Up, Arrow::Down}) {
        QRect r = ArrowRect(arrow);
        p.setPen(Qt::NoPen);
        // The border is a filled rectangle that the smaller face then covers, which leaves a frame
        // of the wanted width.
        if (m_borderThickness > 0) {
            p.setBrush(border);
            p.drawRect(r);
            r.adjust(m_borderThickness, m_borderThickness, -m_borderThickness, -m_borderThickness);
        }
        const bool sunken = m_pressed == arrow;
        p.setBrush(sunken ? face.darker(110) : face);
        p.drawRect(r);
        // The bevel: light on the top-left, dark on the bottom-right (reversed while pressed).
        for (int i = 0; i < m_tdThickness && r.width() > 2 && r.height() > 2; ++i) {
            // Each pass draws a ring one pixel wide and moves inwards; the loop stops early once
            // the face is down to 2 pixels, so a thick bevel cannot turn the rectangle inside out.
            p.setPen(sunken ? dark : light);
            p.drawLine(r.left(), r.top(), r.right(), r.top());
            p.drawLine(r.left(), r.top(), r.left(), r.bottom());
            p.setPen(sunken ? light : dark);
            p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            p.drawLine(r.right(), r.top(), r.right(), r.bottom());
            r.adjust(1, 1, -1, -1);
        }
        // A pressed arrow moves one pixel right and down with its face.
        const QPointF c = QRectF(r).center() + (sunken ? QPointF(1, 1) : QPointF(0, 0));
        // As large as the face allows: the arrow runs 1.7 s along its direction and 2 s across.
        const qreal along = m_orientation == 1 ? r.width() : r.height();
        const qreal across = m_orientation == 1 ? r.height() : r.width();
        // At the default 18 by 26 the upper half is 18 by 13; border and bevel leave 12 by 7. So s
        // is the smaller of 12 * 0.35 = 4.2 and 7 * 0.8 / 1.7 = 3.3, and the height decides. The
        // floor of 1.5 keeps an arrow visible on tiny faces.
        const qreal s = std::max<qreal>(1.5, std::min(across * 0.35, along * 0.8 / 1.7));
        QPainterPath tri;
        if (m_orientation == 1) {
            const qreal dir = arrow == Arrow::Up ? 1 : -1;
            tri.moveTo(c.x() + dir * s, c.y());
            tri.lineTo(c.x() - dir * s * 0.7, c.y() - s);
            tri.lineTo(c.x() - dir * s * 0.7, c.y() + s);
        } else {
            // The tip lies s from the centre and the base 0.7 s behind it. y grows downwards, so
            // Up is negative here.
            const qreal dir = arrow == Arrow::Up ? -1 : 1;
            tri.moveTo(c.x(), c.y() + dir * s);
            tri.lineTo(c.x() - s, c.y() - dir * s * 0.7);
            tri.lineTo(c.x() + s, c.y() - dir * s * 0.7);
        }
        tri.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(arrowColor);
        p.drawPath(tri);
    }
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(pal.color(QPalette::Highlight));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The pen draws one pixel beyond the rectangle's size, so without the -1 the right and
        // bottom lines would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace corvane
