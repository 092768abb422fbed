#include "gui/view/CFoodListBox.h"

#include "core/diary/CMeal.h"
#include "core/food/FoodCatalog.h"
#include "core/view/FoodListModel.h"
#include "gui/view/CFoodLineModel.h"
#include "gui/controls/CoreText.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QPixmapCache>
#include <QStaticText>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvane {

namespace {

constexpr int kTextIndent = 2;
const QColor kLineColor(0, 0, 255);
const QColor kSelectedLineColor(255, 0, 0);

constexpr int TextFlags() { return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap; }

// Draws the line itself: transparent background, blue or red text, a focus rectangle around the
// current line while the box has the focus. A line of one text line is drawn from its laid-out
// glyphs, kept for the few hundred texts last drawn, so scrolling and repainting a long meal list
// does not lay out the same text again; a wrapped line is laid out as it is drawn.
class FoodLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->setPen(selected ? kSelectedLineColor : kLineColor);
        painter->setFont(option.font);
        const QRect textRect = option.rect.adjusted(kTextIndent, 0, 0, 0);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (option.rect.height() <= option.fontMetrics.height()) {
            painter->drawStaticText(textRect.topLeft(), StaticText(text, option.font));
        } else {
            painter->drawText(textRect, TextFlags(), text);
        }
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            painter->setPen(QPen(option.palette.color(QPalette::WindowText), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    const QStaticText& StaticText(const QString& text, const QFont& font) const
    {
        if (font != m_font || m_texts.size() > kKeptTexts) {
            m_texts.clear();
            m_font = font;
        }
        auto found = m_texts.find(text);
        if (found == m_texts.end()) {
            QStaticText laidOut(text);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.prepare(QTransform(), font);
            found = m_texts.insert(text, laidOut);
        }
        return *found;
    }

    static constexpr qsizetype kKeptTexts = 2000;
    mutable QFont m_font;
    mutable QHash<QString, QStaticText> m_texts;
};

// A scroll bar over tens of thousands of lines: adding one moves its handle by less than a pixel,
// so it repaints only when the handle or an arrow's state would look different.
class LongListScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override
    {
        if (change != SliderRangeChange && change != SliderValueChange) {
            QScrollBar::sliderChange(change);
            return;
        }
        // A new range comes with a new value: judge the look once both are set.
        if (m_checkPending)
            return;
        m_checkPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_checkPending = false;
                if (!(CurrentLook() == m_painted))
                    update();
            },
            Qt::QueuedConnection);
    }

    // Drawn once per look and size, then copied: the style's scroll bar takes longer to draw than
    // the lines beside it. While the pointer is on it, the style draws hover and press itself.
    void paintEvent(QPaintEvent* event) override
    {
        m_painted = CurrentLook();
        if (underMouse() || isSliderDown()) {
            QScrollBar::paintEvent(event);
            return;
        }
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        const qreal ratio = devicePixelRatioF();
        const QString key = QStringLiteral("corvane-scrollbar-%1x%2@%3-%4-%5-%6-%7-%8")
                                .arg(width())
                                .arg(height())
                                .arg(ratio)
                                .arg(static_cast<int>(option.state))
                                .arg(m_painted.handle.top())
                                .arg(m_painted.handle.height())
                                .arg(QString::number(palette().cacheKey()) + style()->name())
                                .arg(int(m_painted.atStart) * 2 + int(m_painted.atEnd));
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = QPixmap((QSizeF(size()) * ratio).toSize());
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            for (const QRect& strip : Strips(ratio)) {
                QImage part((QSizeF(strip.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
                part.setDevicePixelRatio(ratio);
                part.fill(Qt::transparent);
                QPainter partPainter(&part);
                partPainter.translate(-strip.topLeft());
                style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &partPainter, this);
                partPainter.end();
                painter.drawImage(strip.topLeft(), part);
            }
            painter.end();
            QPixmapCache::insert(key, picture);
        }
        QPainter(this).drawPixmap(0, 0, picture);
    }

private:
    // The picture is drawn in strips: Qt hands a fill of more than about 96 rows to a pool of
    // threads, and starting and waking them costs more than drawing this narrow picture (2 ms of
    // the program's start). Each strip is an image of its own, so that no clipping the style
    // sets can reach past it. At a fractional pixel ratio strips would not meet on whole pixels:
    // then the picture is one strip.
    QList<QRect> Strips(qreal ratio) const
    {
        constexpr int kStripRows = 64;
        const int rows = ratio == std::floor(ratio) ? std::max(1, kStripRows / static_cast<int>(ratio)) : height();
        QList<QRect> strips;
        for (int top = 0; top < height(); top += rows)
            strips.append(QRect(0, top, width(), std::min(rows, height() - top)));
        return strips;
    }

    struct Look {
        QRect handle;
        bool atStart = false;
        bool atEnd = false;
        bool enabled = false;
        bool operator==(const Look&) const = default;
    };

    Look CurrentLook() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
                value() == minimum(), value() == maximum(), minimum() < maximum()};
    }

    Look m_painted;
    bool m_checkPending = false;
};

}  // namespace

// ---- Line heights ---------------------------------------------------------------------------

void CFoodListBox::LineMeasure::SetFont(const QFont& font)
{
    m_font = font;
    // Each character's advance is asked for when a text first has it: food names use few of them.
    m_advances.fill(-1);
    m_lineHeight = std::max(1, QFontMetrics(font).height());
    m_measured.clear();
    ForgetFoods();
}

void CFoodListBox::LineMeasure::SetWidth(int width)
{
    if (width == m_width)
        return;
    m_width = width;
    m_measured.clear();
    ForgetFoods();
}

qreal CFoodListBox::LineMeasure::AdvanceSum(const QString& text)
{
    // The characters' own advances leave out kerning, which in these fonts only narrows a line.
    qreal width = 0;
    for (const QChar c : text) {
        if (c.unicode() > 255)
            return -1;
        qreal& advance = m_advances[c.unicode()];
        if (advance < 0)
            advance = QFontMetricsF(m_font).horizontalAdvance(c);
        width += advance;
    }
    return width;
}

int CFoodListBox::LineMeasure::Height(const QString& text)
{
    const qreal sum = AdvanceSum(text);
    if (sum >= 0 && sum + 1 <= m_width)
        return m_lineHeight;
    auto found = m_measured.constFind(text);
    if (found != m_measured.constEnd())
        return *found;
    // Only a line close to the width is shaped to see whether it fits; a wider one is laid out
    // wrapped, as it is drawn.
    int height = m_lineHeight;
    const bool close = sum >= 0 && sum <= m_width * 1.03 + 2;
    if (!close || QFontMetricsF(m_font).horizontalAdvance(text) + 1 > m_width) {
        const QRect bounds =
            QFontMetrics(m_font).boundingRect(QRect(0, 0, std::max(1, m_width), 1 << 20), TextFlags(), text);
        height = std::max(bounds.height(), m_lineHeight);
    }
    m_measured.insert(text, height);
    return height;
}

// ---- The box --------------------------------------------------------------------------------

CFoodListBox::CFoodListBox(FoodCatalog& foods, QWidget* parent)
    : QAbstractItemView(parent), m_lines(new CFoodLineModel(foods, this))
{
    setVerticalScrollBar(new LongListScrollBar(Qt::Vertical, this));
    setModel(m_lines);
    setItemDelegate(new FoodLineDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The background shows through the lines; only the text marks the selection. The lines' blue
    // and red are fixed, so the background is too: white, readable under a dark desktop palette.
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, Qt::transparent);
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    m_measure.SetFont(font());
    // The scroll range follows once the model has let the rows go.
    connect(m_lines, &QAbstractItemModel::rowsRemoved, this, &CFoodListBox::AfterRowsRemoved);
}

void CFoodListBox::SetLines(const std::vector<std::string>& lines, int selection)
{
    std::vector<FoodListLine> own;
    own.reserve(lines.size());
    for (const std::string& line : lines) {
        const auto food = ParseListLineFood(line);
        own.push_back({food ? *food : static_cast<int16_t>(-1), line});
    }
    const QSignalBlocker blocker(this);
    m_lines->ShowOwnLines(std::move(own));
    SelectRowQuietly(selection);
}

void CFoodListBox::ShowModel(const CFoodListModel& model)
{
    const QSignalBlocker blocker(this);
    m_lines->ShowLines(&model.Lines());
    SelectRowQuietly(model.Selection());
}

void CFoodListBox::ShowMeal(const CMeal& meal, int selection)
{
    const QSignalBlocker blocker(this);
    m_lines->ShowMeal(&meal);
    SelectRowQuietly(selection);
}

void CFoodListBox::EntriesInserted(int first, int count, int selection)
{
    const QSignalBlocker blocker(this);
    m_lines->EntriesInserted(first, count);
    SelectRowQuietly(selection);
}

void CFoodListBox::EntriesRemoved(int first, int count, int selection)
{
    const QSignalBlocker blocker(this);
    m_lines->EntriesRemoved(first, count);
    SelectRowQuietly(selection);
}

void CFoodListBox::SelectRowQuietly(int row)
{
    if (row >= 0 && row < count()) {
        selectionModel()->setCurrentIndex(m_lines->index(row), QItemSelectionModel::ClearAndSelect);
    } else {
        selectionModel()->clear();
    }
}

int CFoodListBox::count() const { return m_lines->rowCount(); }

void CFoodListBox::setCurrentRow(int row)
{
    if (row >= 0 && row < count()) {
        setCurrentIndex(m_lines->index(row));
    } else {
        selectionModel()->clear();
    }
}

int CFoodListBox::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

int CFoodListBox::SelectedLine() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

int CFoodListBox::SelectedFood() const
{
    const int line = SelectedLine();
    return line >= 0 ? m_lines->FoodAt(line) : -1;
}

QPoint CFoodListBox::SortMenuPosition() const { return mapToGlobal(QPoint(0, height() / 2)); }

QPoint CFoodListBox::SortedValuePosition(QSize menuSize) const
{
    return mapToGlobal(QPoint(0, height() / 2)) - QPoint(menuSize.width(), 0);
}

namespace {

QMenu* MakeMenu(QWidget* parent, const std::vector<PopupMenuItem>& items)
{
    auto* menu = new QMenu(parent);
    for (const PopupMenuItem& item : items) {
        QAction* action = menu->addAction(CoreText(item.text));
        action->setData(item.command);
    }
    return menu;
}

}  // namespace

int CFoodListBox::ExecSortMenu(const std::vector<PopupMenuItem>& items)
{
    QMenu* menu = MakeMenu(this, items);
    const QAction* chosen = menu->exec(SortMenuPosition());
    const int command = chosen != nullptr ? chosen->data().toInt() : 0;
    delete menu;
    return command == kInertValueCommand ? 0 : command;
}

namespace {

// The sorted value beside the food list. Unlike a menu it takes neither the mouse nor the
// keyboard, so the arrow keys keep moving through the list and a double click still eats; any
// mouse press closes it and goes on to where it was aimed.
// A line "Energy:" names a nutrient (a marked text of the core) before its colon; the value line
// is a number and its unit.
QString PopupLineText(const std::string& line)
{
    if (!line.empty() && line.back() == ':')
        return CoreText(line.substr(0, line.size() - 1)) + QLatin1Char(':');
    return QString::fromStdString(line);
}

class SortedValuePopup : public QFrame {
public:
    SortedValuePopup(const std::vector<std::string>& lines, QAbstractItemView* list)
        : QFrame(list, Qt::ToolTip | Qt::FramelessWindowHint), m_list(list)
    {
        setObjectName(QStringLiteral("sortedValuePopup"));
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 3, 6, 3);
        layout->setSpacing(0);
        for (const std::string& line : lines)
            layout->addWidget(new QLabel(PopupLineText(line), this));
        // The value belongs to the selected line of the list as it is now.
        connect(list->model(), &QAbstractItemModel::modelReset, this, &QWidget::close);
        connect(list->model(), &QAbstractItemModel::rowsRemoved, this, &QWidget::close);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (EndsTheValue(watched, event))
            close();
        return QFrame::eventFilter(watched, event);
    }

private:
    // Any click, a key meant for something else than the list, a menu or dialog taking over,
    // or the list going away ends the pop-up; nothing of it is swallowed.
    bool EndsTheValue(QObject* watched, QEvent* event) const
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ApplicationDeactivate:
            return true;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            return watched != m_list;
        case QEvent::Show: {
            const auto* widget = qobject_cast<const QWidget*>(watched);
            return widget != nullptr && widget->isWindow() && widget != this && widget->windowType() != Qt::ToolTip;
        }
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowDeactivate: {
            const auto* widget = qobject_cast<const QWidget*>(watched);
            return widget != nullptr && (widget == m_list || widget->isAncestorOf(m_list));
        }
        default:
            return false;
        }
    }

    QAbstractItemView* m_list;
};

}  // namespace

QWidget* CFoodListBox::ShowSortedValuePopup(const std::vector<std::string>& lines)
{
    // A new value replaces the one shown.
    for (QWidget* shown : findChildren<SortedValuePopup*>(QString(), Qt::FindDirectChildrenOnly))
        shown->close();
    if (lines.empty())
        return nullptr;
    auto* popup = new SortedValuePopup(lines, this);
    popup->adjustSize();
    popup->move(SortedValuePosition(popup->size()));
    popup->show();
    return popup;
}

// ---- Layout ---------------------------------------------------------------------------------

int CFoodListBox::TextWidth() const { return std::max(1, viewport()->width() - kTextIndent); }

void CFoodListBox::InvalidateLayout()
{
    m_layoutValid = false;
    // Laid out before the next paint, or at once when someone asks where a line is.
    scheduleDelayedItemsLayout();
}

void CFoodListBox::EnsureLayout() const
{
    if (!m_layoutValid)
        LayOut();
}

int CFoodListBox::RowHeight(int row) const
{
    const int food = m_lines->MealFoodAt(row);
    if (food < 0)
        return m_measure.Height(m_lines->DisplayTextAt(row));
    return m_measure.FoodHeight(food, [this, row] { return m_lines->DisplayTextAt(row); });
}

void CFoodListBox::LayOut() const
{
    const PersonalFoodOperation personalFoods(m_lines->foods().Personal());
    m_measure.SetWidth(TextWidth());
    if (const uint64_t version = m_lines->TextVersion(); version != m_textVersion) {
        m_measure.ForgetFoods();
        m_textVersion = version;
    }
    const int rows = count();
    m_tops.resize(static_cast<size_t>(rows) + 1);
    int y = 0;
    for (int row = 0; row < rows; ++row) {
        m_tops[static_cast<size_t>(row)] = y;
        y += RowHeight(row);
    }
    m_tops[static_cast<size_t>(rows)] = y;
    m_layoutValid = true;
}

void CFoodListBox::doItemsLayout()
{
    if (m_linesPainted)
        EnsureLayout();
    QAbstractItemView::doItemsLayout();  // updates the scroll bar and the viewport
}

int CFoodListBox::RowAtY(int y) const
{
    EnsureLayout();
    if (y < 0 || y >= m_tops.back())
        return -1;
    const auto after = std::upper_bound(m_tops.begin(), m_tops.end(), y);
    return static_cast<int>(after - m_tops.begin()) - 1;
}

int CFoodListBox::verticalOffset() const { return verticalScrollBar()->value(); }

QRect CFoodListBox::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != m_lines)
        return {};
    EnsureLayout();
    const auto row = static_cast<size_t>(index.row());
    if (row + 1 >= m_tops.size())
        return {};
    return {0, m_tops[row] - verticalOffset(), viewport()->width(), m_tops[row + 1] - m_tops[row]};
}

QModelIndex CFoodListBox::indexAt(const QPoint& point) const
{
    const int row = RowAtY(point.y() + verticalOffset());
    return row >= 0 ? m_lines->index(row) : QModelIndex();
}

void CFoodListBox::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Unshown, the box has a stand-in width at which long lines wrap many times over: where the
    // line lies is worked out once the box is shown at its own width.
    if (!isVisible()) {
        m_pendingScroll = index;
        m_pendingScrollHint = hint;
        return;
    }
    m_pendingScroll = QPersistentModelIndex();
    // The first line at the top is in view whatever its height: no need to measure the lines.
    if (index.row() == 0 && verticalOffset() == 0 && (hint == EnsureVisible || hint == PositionAtTop))
        return;
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    const int viewHeight = viewport()->height();
    const int top = rect.top() + verticalOffset();
    int offset = verticalOffset();
    switch (hint) {
    case PositionAtTop:
        offset = top;
        break;
    case PositionAtBottom:
        offset = top + rect.height() - viewHeight;
        break;
    case PositionAtCenter:
        offset = top + rect.height() / 2 - viewHeight / 2;
        break;
    case EnsureVisible:
        if (rect.top() < 0) {
            offset = top;
        } else if (rect.bottom() >= viewHeight) {
            offset = std::min(top, top + rect.height() - viewHeight);
        }
        break;
    }
    updateGeometries();
    verticalScrollBar()->setValue(offset);
}

QModelIndex CFoodListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int rows = count();
    if (rows == 0)
        return {};
    const int current = currentRow();
    int row = current;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        row = current < 0 ? 0 : std::max(0, current - 1);
        break;
    case MoveDown:
    case MoveNext:
        row = current < 0 ? 0 : std::min(rows - 1, current + 1);
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    case MovePageUp:
    case MovePageDown: {
        EnsureLayout();
        const int from = current < 0 ? 0 : m_tops[static_cast<size_t>(current)];
        const int step = std::max(1, viewport()->height() - m_measure.LineHeight());
        const int y = action == MovePageUp ? std::max(0, from - step) : std::min(m_tops.back() - 1, from + step);
        row = std::max(0, RowAtY(y));
        break;
    }
    default:
        break;
    }
    return m_lines->index(std::clamp(row, 0, rows - 1));
}

void CFoodListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect content = rect.normalized().translated(0, verticalOffset());
    const int first = RowAtY(std::max(0, content.top()));
    if (first < 0)
        return;
    int last = RowAtY(content.bottom());
    if (last < 0)
        last = count() - 1;
    selectionModel()->select(QItemSelection(m_lines->index(first), m_lines->index(last)), command);
}

QRegion CFoodListBox::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid())
            continue;
        const QRect top = visualRect(range.topLeft());
        const QRect bottom = visualRect(range.bottomRight());
        region += top.united(bottom).intersected(viewport()->rect());
    }
    return region;
}

void CFoodListBox::updateGeometries()
{
    // Until the lines are first painted, they are measured when they are: a window being shown
    // passes through several widths, and measuring a long day's lines at each costs more than
    // the rest of opening it. Where a line lies is still worked out at once when asked for.
    if (m_layoutValid || m_linesPainted)
        SetScrollRange();
    QAbstractItemView::updateGeometries();
}

void CFoodListBox::SetScrollRange()
{
    EnsureLayout();
    const int viewHeight = viewport()->height();
    verticalScrollBar()->setSingleStep(m_measure.LineHeight());
    verticalScrollBar()->setPageStep(viewHeight);
    verticalScrollBar()->setRange(0, std::max(0, m_tops.back() - viewHeight));
}

void CFoodListBox::paintEvent(QPaintEvent* event)
{
    const PersonalFoodOperation personalFoods(m_lines->foods().Personal());
    if (!m_linesPainted) {
        // The scroll bar is painted after the lines, so it shows their height at this width.
        m_linesPainted = true;
        SetScrollRange();
    }
    EnsureLayout();
    QPainter painter(viewport());
    const int offset = verticalOffset();
    const QRect area = event->rect();
    const QModelIndex current = currentIndex();
    const bool focused = hasFocus();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State baseState = option.state;
    for (int row = std::max(0, RowAtY(area.top() + offset)); row < count(); ++row) {
        const int top = m_tops[static_cast<size_t>(row)] - offset;
        if (top > area.bottom())
            break;
        const QModelIndex index = m_lines->index(row);
        option.rect =
            QRect(0, top, viewport()->width(), m_tops[static_cast<size_t>(row) + 1] - m_tops[static_cast<size_t>(row)]);
        option.state = baseState;
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (focused && index == current)
            option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void CFoodListBox::resizeEvent(QResizeEvent* event)
{
    // Line heights follow the wrapped text, which follows the width.
    if (event->size().width() != event->oldSize().width())
        m_layoutValid = false;
    QAbstractItemView::resizeEvent(event);
}

void CFoodListBox::showEvent(QShowEvent* event)
{
    QAbstractItemView::showEvent(event);
    if (m_pendingScroll.isValid())
        scrollTo(m_pendingScroll, m_pendingScrollHint);
}

void CFoodListBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_measure.SetFont(font());
        InvalidateLayout();
    }
    QAbstractItemView::changeEvent(event);
}

// ---- Changes of the lines -------------------------------------------------------------------

void CFoodListBox::reset()
{
    QAbstractItemView::reset();
    InvalidateLayout();
}

void CFoodListBox::rowsInserted(const QModelIndex& parent, int start, int end)
{
    if (m_layoutValid && m_measure.Width() == TextWidth() && m_lines->TextVersion() == m_textVersion) {
        // Only the new lines are measured; the lines below move down by their height.
        std::vector<int> heights;
        int added = 0;
        for (int row = start; row <= end; ++row) {
            heights.push_back(RowHeight(row));
            added += heights.back();
        }
        const auto at = static_cast<size_t>(start);
        const int top = m_tops[at];
        m_tops.insert(m_tops.begin() + static_cast<std::ptrdiff_t>(at), heights.size(), 0);
        int y = top;
        for (size_t i = 0; i < heights.size(); ++i) {
            m_tops[at + i] = y;
            y += heights[i];
        }
        for (size_t i = at + heights.size(); i < m_tops.size(); ++i)
            m_tops[i] += added;
    } else {
        m_layoutValid = false;
    }
    QAbstractItemView::rowsInserted(parent, start, end);
    updateGeometries();
    viewport()->update();
}

void CFoodListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    if (m_layoutValid && end + 1 < static_cast<int>(m_tops.size())) {
        const int removed = m_tops[static_cast<size_t>(end) + 1] - m_tops[static_cast<size_t>(start)];
        m_removedStrip = QRect(0, m_tops[static_cast<size_t>(start)] - verticalOffset(), viewport()->width(), removed);
        m_tops.erase(m_tops.begin() + start, m_tops.begin() + end + 1);
        for (size_t i = static_cast<size_t>(start); i < m_tops.size(); ++i)
            m_tops[i] -= removed;
    } else {
        m_layoutValid = false;
    }
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void CFoodListBox::AfterRowsRemoved()
{
    const int offset = verticalOffset();
    updateGeometries();
    const QRect strip = std::exchange(m_removedStrip, QRect());
    const int viewHeight = viewport()->height();
    if (offset != verticalOffset() || !strip.isValid() || strip.top() < 0) {
        viewport()->update();
    } else if (strip.top() < viewHeight) {
        // The lines below move up over the removed ones; only the end of the view is drawn anew.
        viewport()->scroll(0, -strip.height(), QRect(0, strip.top(), viewport()->width(), viewHeight - strip.top()));
    }
}

void CFoodListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    m_layoutValid = false;
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    updateGeometries();
    viewport()->update();
}

void CFoodListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    emit LineSelectionChanged();
}

void CFoodListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QAbstractItemView::currentChanged(current, previous);
    emit currentRowChanged(current.isValid() ? current.row() : -1);
}

}  // namespace corvane
