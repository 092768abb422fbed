#include "core/view/ViewLayout.h"

#include <algorithm>

namespace corvane {

ViewLayout ComputeViewLayout(const ViewMetrics& m)
{
    ViewLayout l;
    const int W = m.width;
    const int H = m.height;
    const int ch = m.lineHeight;
    const int h = ch / 2;
    const int eh = 3 * ch / 2;
    const int bh = 2 * ch;
    const int bw = 9 * m.charWidth;
    l.h = h;
    l.eh = eh;
    l.bh = bh;
    l.bw = bw;

    const int leftRight = W / 2 - 2 * h - bw;  // right edge of the meal side
    const int rightLeft = W / 2 + h;           // left edge of the food side
    const int rightRight = W - 2 * h - bw;
    const int listTop = 2 * h + eh;
    const int listBottom = H - 9 * ch - 2 * h - h / 2;

    l.mealSelector = {h, h, leftRight, 9 * ch};
    l.groupSelector = {rightLeft, h, rightRight, 32 * ch};
    l.searchField = {rightLeft, h, rightRight, h + eh};
    l.searchButton = {W - h - bw, h, W - h, h + eh};
    l.mealList = {h, listTop, leftRight, listBottom};
    l.foodList = {rightLeft, listTop, rightRight, listBottom};

    const int buttonLeft = W / 2 - h - bw;
    l.deleteButton = {buttonLeft, listTop, buttonLeft + bw, listTop + bh};
    l.amountOkButton = {buttonLeft, listBottom - bh, buttonLeft + bw, listBottom};
    l.amountField = {buttonLeft, l.amountOkButton.top - h - eh, buttonLeft + bw, l.amountOkButton.top - h};
    l.eatButton = {W - h - bw, listTop, W - h, listTop + bh};

    // Two pictures side by side start at the right column's left edge, unless a narrow font
    // makes that column narrower than two pictures: then they end at the right margin instead
    // of being cut off by the window's edge.
    const int pairLeft = std::min(l.eatButton.left, W - h - 2 * m.iconWidth);

    l.fatIndicatorCell = {l.deleteButton.left, l.deleteButton.bottom + h};
    if (l.fatIndicatorCell.y + m.iconHeight >= l.amountField.top) {
        // No room between Delete and the amount field: the indicators go beside the food list.
        l.fatIndicatorCell = {pairLeft, l.foodList.bottom - 2 * (m.iconHeight + 2) + h / 2};
    }
    l.chartButtonCell = {l.fatIndicatorCell.x + m.iconWidth, l.fatIndicatorCell.y};

    l.normalGlobalCell = {pairLeft, l.groupSelector.top};
    l.reverseLocalCell = {pairLeft + m.iconWidth, l.groupSelector.top};

    int sortBottom = l.amountOkButton.bottom;
    if (m.screenHeight < kSmallScreenHeight) {
        sortBottom += h / 3;
    }
    l.sortAscendingCell = {pairLeft, sortBottom - m.iconHeight};
    l.sortDescendingCell = {pairLeft + m.iconWidth, sortBottom - m.iconHeight};

    l.panelTop = H - 9 * ch - h;
    l.panelBottom = H - h;
    l.upperArea = {0, 0, W, l.panelTop - h / 2};
    return l;
}

ViewPictures ChooseViewPictures(bool monochrome, int screenHeight)
{
    ViewPictures p;
    if (monochrome) {
        p.fatBelow = 137;
        p.fatAtOrAbove = 138;
    }
    if (screenHeight > kLargeScreenHeight) {
        p.sortAscendingIdle = 142;
        p.sortDescendingIdle = 143;
        p.sortAscendingSorted = 146;
        p.sortDescendingSorted = 147;
    }
    if (screenHeight < kSmallScreenHeight) {
        p.reverseInactive = 157;
        p.reverseActive = 158;
        p.normalActive = 159;
        p.normalInactive = 160;
    }
    return p;
}

}  // namespace corvane
