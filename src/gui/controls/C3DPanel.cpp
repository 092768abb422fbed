/*
 * Keeps a gauge's values and draws it from them. A known property is stored, then the accessible
 * text is refreshed and a repaint is scheduled; an unknown name leaves before either. paintEvent
 * only reads the stored values and works inwards: bevel, background, bar, text.
 */
#include "gui/controls/C3DPanel.h"

#include "render/ColorRef.h"

#include <QPainter>

#include <algorithm>

namespace corvane {

C3DPanel::C3DPanel(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Gives the panel its accessible name and "0%" before any property is set.
    UpdateAccessibleText();
}

void C3DPanel::SetNumProperty(std::string_view name, long value)
{
    // Numbers are clamped while still long, before they are narrowed to int: a percentage of 40000
    // is stored as 32767, and -5 as 0.
    if (PropertyIs(name, "FloodColor"))
        m_floodColor = ColorFromColorRef(static_cast<std::uint32_t>(value));
    else if (PropertyIs(name, "FloodPercent"))
        m_floodPercent = static_cast<int>(std::clamp(value, 0L, kMaxPercent));
    else if (PropertyIs(name, "FloodShowPct"))
        m_showPercent = value != 0;
    else if (PropertyIs(name, "BevelWidth"))
        m_bevelWidth = static_cast<int>(std::clamp(value, 0L, 8L));
    else
        return;
    UpdateAccessibleText();
    update();
}

void C3DPanel::SetTextProperty(std::string_view name, const QString& text)
{
    if (!PropertyIs(name, "Caption"))
        return;
    m_caption = text;
    UpdateAccessibleText();
    update();
}

long C3DPanel::GetNumProperty(std::string_view name) const
{
    if (PropertyIs(name, "FloodColor"))
        return static_cast<long>(ColorRefFromColor(m_floodColor));
    if (PropertyIs(name, "FloodPercent"))
        return m_floodPercent;
    if (PropertyIs(name, "FloodShowPct"))
        return m_showPercent ? 1 : 0;
    if (PropertyIs(name, "BevelWidth"))
        return m_bevelWidth;
    return 0;
}

// With a font height of 16 and a bevel of 2 the height is 16 + 4 + 8 = 28.
QSize C3DPanel::sizeHint() const { return QSize(160, fontMetrics().height() + 2 * m_bevelWidth + 8); }

void C3DPanel::UpdateAccessibleText()
{
    setAccessibleName(m_caption.isEmpty() ? tr("Gauge") : m_caption);
    setAccessibleDescription(QStringLiteral("%1%").arg(m_floodPercent));
    setToolTip(QStringLiteral("%1%").arg(m_floodPercent));
}

void C3DPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    QRect r = rect();
    const QColor face = pal.color(QPalette::Button);
    // Sunken bevel: dark on the top-left, light on the bottom-right.
    for (int i = 0; i < m_bevelWidth && r.width() > 2 && r.height() > 2; ++i) {
        p.setPen(face.darker(150));
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        // Drawn after the dark lines, so the light colour takes the corners they share.
        p.setPen(face.lighter(130));
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
    p.fillRect(r, pal.color(QPalette::Base));
    // An inner width of 156 at 50 % gives a bar of 78. The division rounds down, so 1 % of a width
    // below 100 gives 0 and no bar is drawn.
    QRect bar = r;
    // Beyond 100 % the bar stops at the frame; the text still says how far beyond.
    bar.setWidth(r.width() * std::min(m_floodPercent, 100) / 100);
    if (bar.width() > 0)
        p.fillRect(bar, m_floodColor);

    const QString text = m_showPercent ? QStringLiteral("%1%").arg(m_floodPercent) : m_caption;
    if (text.isEmpty())
        return;
    // The text takes the colour that reads best on whatever lies under its centre.
    const bool overBar = bar.contains(r.center());
    const QColor under = overBar ? m_floodColor : pal.color(QPalette::Base);
    // Weighted brightness from 0 to 255. The default blue gives 114 * 255 / 1000 = 29 and takes
    // white text; yellow gives 225 and takes black.
    const int luma = (299 * under.red() + 587 * under.green() + 114 * under.blue()) / 1000;
    const QColor ink = luma > 140 ? QColor(0, 0, 0) : QColor(255, 255, 255);
    // Off the bar the palette's own text colour is used, since it is made to go with the Base
    // background.
    p.setPen(overBar ? ink : pal.color(QPalette::Text));
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, text);
}

}  // namespace corvane
