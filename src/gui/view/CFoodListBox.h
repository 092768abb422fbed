#pragma once

#include "gui/view/CFoodLineModel.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHash>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPoint>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

class CFoodListModel;
class CMeal;
struct PopupMenuItem;

// The list box of the diary view's food list and meal list: lines of "number;text" shown as
// "- text", word-wrapped to the box's width with each line as high as its text, blue, the selected
// line red. A view over a CFoodLineModel: lists of tens of thousands of lines cost one row each,
// a line's height is measured only when its text may not fit one line, and adding or removing
// an entry moves the lines below it instead of laying out the list again.
class CFoodListBox : public QAbstractItemView {
    Q_OBJECT
public:
    static constexpr int FoodRole = CFoodLineModel::FoodRole;

    // The lines of meals name their foods as `foods` has them.
    explicit CFoodListBox(FoodCatalog& foods, QWidget* parent = nullptr);

    // Replaces every line (no selection signal is sent) and selects `selection` (-1: none).
    void SetLines(const std::vector<std::string>& lines, int selection);
    // Shows the model's lines and selection; the model must outlive their showing.
    void ShowModel(const CFoodListModel& model);
    // Shows the entries of `meal` (which must outlive its showing) and selects `selection`.
    void ShowMeal(const CMeal& meal, int selection);
    // The shown meal gained or lost `count` entries at `first`; selects `selection` afterwards.
    void EntriesInserted(int first, int count, int selection);
    void EntriesRemoved(int first, int count, int selection);

    CFoodLineModel* lineModel() const { return m_lines; }
    int count() const;
    // Makes `row` current and selected as a click would (-1: none), sending the selection signal.
    void setCurrentRow(int row);
    int currentRow() const;

    // -1 when no line is selected.
    int SelectedLine() const;
    // The selected line's food number, -1 for none.
    int SelectedFood() const;

    // The sort menu, its left edge at the list's left edge and halfway down the list. Returns
    // the command of the item chosen, 0 when nothing (or a title line) was chosen.
    int ExecSortMenu(const std::vector<PopupMenuItem>& items);
    // The sorted value of the selected food, its right edge at the list's left edge and halfway
    // down, in place of the one shown before; it closes on the next click and takes neither mouse
    // nor keyboard. Returns the pop-up (deleted when closed), nullptr for no lines.
    QWidget* ShowSortedValuePopup(const std::vector<std::string>& lines);

    // Where the two pop-ups open for a menu of `menuSize`, in global coordinates.
    QPoint SortMenuPosition() const;
    QPoint SortedValuePosition(QSize menuSize) const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;

signals:
    // The selected line changed through the user (or setCurrentRow), not through filling.
    void LineSelectionChanged();
    void currentRowChanged(int row);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    void reset() override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // Heights of "- text" at the box's width: one line unless the text may be wider than the box,
    // then measured once per text and width.
    class LineMeasure {
    public:
        void SetFont(const QFont& font);
        void SetWidth(int width);
        int Height(const QString& text);
        // A meal line's text is its food's: its height is kept per food until the width, the
        // font or the texts change.
        template <typename TextOf> int FoodHeight(int food, TextOf text)
        {
            if (m_foodHeights.empty())
                m_foodHeights.assign(65536, 0);
            uint16_t& height = m_foodHeights[static_cast<uint16_t>(food)];
            if (height == 0)
                height = static_cast<uint16_t>(std::min(Height(text()), 65535));
            return height;
        }
        void ForgetFoods() { m_foodHeights.clear(); }
        int LineHeight() const { return m_lineHeight; }
        int Width() const { return m_width; }

    private:
        qreal AdvanceSum(const QString& text);  // -1 for a text beyond Latin-1

        QFont m_font;
        std::array<qreal, 256> m_advances{};  // -1: not asked for yet
        int m_lineHeight = 1;
        int m_width = -1;
        QHash<QString, int> m_measured;
        std::vector<uint16_t> m_foodHeights;  // by food number; 0: not measured yet
    };

    void SelectRowQuietly(int row);
    void AfterRowsRemoved();
    // Lays out every line when the width or the lines changed wholesale.
    void EnsureLayout() const;
    void LayOut() const;
    void InvalidateLayout();
    void SetScrollRange();
    int RowAtY(int y) const;  // content coordinates; -1 past the last line
    int TextWidth() const;
    int RowHeight(int row) const;

    CFoodLineModel* m_lines = nullptr;
    mutable LineMeasure m_measure;
    mutable std::vector<int> m_tops;  // line r spans [m_tops[r], m_tops[r + 1]) in content pixels
    mutable bool m_layoutValid = false;
    bool m_linesPainted = false;  // until then, a new width is measured when the lines are painted
    QRect m_removedStrip;         // where the rows being removed were shown, in viewport coordinates
    // A line to scroll to asked for before the box was shown, when its width was not yet its own.
    QPersistentModelIndex m_pendingScroll;
    ScrollHint m_pendingScrollHint = EnsureVisible;
    mutable uint64_t m_textVersion = 0;  // of the line model's texts the heights were taken from
};

}  // namespace corvane
