#include "gui/view/CPictureButton.h"

#include "gui/view/ViewPictures.h"

#include <QPainter>

namespace corvane {

CPictureButton::CPictureButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    if (!caption.isEmpty()) {
        setShortcut(QKeySequence::mnemonic(caption));
        QString plain = caption;
        plain.remove(QLatin1Char('&'));
        setAccessibleName(plain);
        setToolTip(plain);
    }
    // No tab stop and no focus from a click: the keyboard stays in the list or field in use.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void CPictureButton::SetPicture(int bitmapId)
{
    if (bitmapId == m_bitmapId) {
        return;
    }
    m_bitmapId = bitmapId;
    m_pixmap = MakeViewPicture(bitmapId);
    setFixedSize(m_pixmap.size());
    update();
}

QSize CPictureButton::sizeHint() const { return m_pixmap.size(); }

void CPictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Pressed: the picture moves down and right by a pixel, the usual feedback of a button.
    const QPoint offset = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    painter.drawPixmap(offset, m_pixmap);
}

}  // namespace corvane
