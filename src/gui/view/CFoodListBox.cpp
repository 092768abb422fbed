#include "gui/view/CFoodListBox.h"

#include "core/view/FoodListModel.h"

#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>

namespace corvane {

namespace {

constexpr int kTextIndent = 2;
const QColor kLineColor(0, 0, 255);
const QColor kSelectedLineColor(255, 0, 0);

constexpr int TextFlags() { return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap; }

// Draws the line itself: transparent background, blue or red text, a focus rectangle around the
// current line while the box has the focus.
class FoodLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        painter->save();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->setPen(selected ? kSelectedLineColor : kLineColor);
        painter->setFont(option.font);
        const QRect textRect = option.rect.adjusted(kTextIndent, 0, 0, 0);
        painter->drawText(textRect, TextFlags(), index.data(Qt::DisplayRole).toString());
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            painter->setPen(QPen(option.palette.color(QPalette::WindowText), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* view = qobject_cast<const QAbstractItemView*>(parent());
        const int width = std::max(1, (view != nullptr ? view->viewport()->width() : option.rect.width()) -
                                          kTextIndent);
        const QFontMetrics metrics(option.font);
        const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 1 << 20), TextFlags(),
                                                  index.data(Qt::DisplayRole).toString());
        return {width + kTextIndent, std::max(bounds.height(), metrics.height())};
    }
};

}  // namespace

CFoodListBox::CFoodListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new FoodLineDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(true);
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    // The background shows through the lines; only the text marks the selection.
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, Qt::transparent);
    setPalette(colours);
}

void CFoodListBox::SetLines(const std::vector<std::string>& lines, int selection)
{
    const QSignalBlocker blocker(this);
    setUpdatesEnabled(false);
    clear();
    for (const std::string& line : lines) {
        auto* item = new QListWidgetItem(QString::fromStdString(GetListLineDisplayText(line)));
        item->setData(Qt::UserRole, QString::fromStdString(line));
        const auto food = ParseListLineFood(line);
        item->setData(FoodRole, food ? static_cast<int>(*food) : -1);
        addItem(item);
    }
    if (selection >= 0 && selection < count()) {
        setCurrentRow(selection);
    }
    setUpdatesEnabled(true);
}

void CFoodListBox::ShowModel(const CFoodListModel& model)
{
    std::vector<std::string> lines;
    lines.reserve(model.Lines().size());
    for (const FoodListLine& line : model.Lines()) lines.push_back(line.text);
    SetLines(lines, model.Selection());
}

int CFoodListBox::SelectedLine() const
{
    const QListWidgetItem* item = currentItem();
    return item != nullptr && item->isSelected() ? row(item) : -1;
}

int CFoodListBox::SelectedFood() const
{
    const QListWidgetItem* item = currentItem();
    return item != nullptr && item->isSelected() ? item->data(FoodRole).toInt() : -1;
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
        QAction* action = menu->addAction(QString::fromStdString(item.text));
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

QMenu* CFoodListBox::ShowSortedValuePopup(const std::vector<std::string>& lines)
{
    if (lines.empty()) return nullptr;
    std::vector<PopupMenuItem> items;
    for (const std::string& line : lines) items.push_back({line, kInertValueCommand});
    QMenu* menu = MakeMenu(this, items);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(SortedValuePosition(menu->sizeHint()));
    return menu;
}

void CFoodListBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    // Line heights follow the wrapped text, which follows the width.
    if (event->size().width() != event->oldSize().width()) doItemsLayout();
}

}  // namespace corvane
