#pragma once

#include <QListWidget>
#include <QMenu>
#include <QPoint>

#include <string>
#include <vector>

namespace corvane {

class CFoodListModel;
struct PopupMenuItem;

// The list box of the diary view's food list and meal list: lines of "number;text" shown as
// "- text", word-wrapped to the box's width with each line as high as its text, blue, the selected
// line red. The full line is kept in Qt::UserRole, the food number in FoodRole.
class CFoodListBox : public QListWidget {
    Q_OBJECT
public:
    static constexpr int FoodRole = Qt::UserRole + 1;

    explicit CFoodListBox(QWidget* parent = nullptr);

    // Replaces every line (no selection signal is sent) and selects `selection` (-1: none).
    void SetLines(const std::vector<std::string>& lines, int selection);
    // Shows the model's lines and selection.
    void ShowModel(const CFoodListModel& model);

    // -1 when no line is selected.
    int SelectedLine() const;
    // The selected line's food number, -1 for none.
    int SelectedFood() const;

    // The sort menu, its left edge at the list's left edge and halfway down the list. Returns
    // the command of the item chosen, 0 when nothing (or a title line) was chosen.
    int ExecSortMenu(const std::vector<PopupMenuItem>& items);
    // The sorted value of the selected food, its right edge at the list's left edge and halfway
    // down; it closes on the next click. Returns the menu (deleted when closed), nullptr for no lines.
    QMenu* ShowSortedValuePopup(const std::vector<std::string>& lines);

    // Where the two pop-ups open for a menu of `menuSize`, in global coordinates.
    QPoint SortMenuPosition() const;
    QPoint SortedValuePosition(QSize menuSize) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace corvane
