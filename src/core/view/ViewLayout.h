#pragma once

// Where the diary view's controls go, from the view's size and its font, and which pictures its
// picture buttons show on a given screen.

#include <cstdint>

namespace corvane {

// left, top, right, bottom in view pixels (right and bottom exclusive).
struct ViewRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const ViewRect&) const = default;
};

struct ViewPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ViewPoint&) const = default;
};

struct ViewMetrics {
    int width = 0;       // W: the view's client area
    int height = 0;      // H
    int charWidth = 0;   // cw: average character width of the view's font
    int lineHeight = 0;  // ch: character height plus external leading
    int iconWidth = 32;  // system icon cell
    int iconHeight = 32;
    int screenHeight = 768;  // the whole screen, for the small-screen rule
};

struct ViewLayout {
    int h = 0;   // ch / 2: the gap
    int eh = 0;  // 3 ch / 2: an edit field's height
    int bh = 0;  // 2 ch: a push button's height
    int bw = 0;  // 9 cw: a push button's width ("Amt. OK" and two more characters)

    // Drop-down lists: the bottom is where the opened list ends.
    ViewRect mealSelector;
    ViewRect groupSelector;
    ViewRect searchField;
    ViewRect searchButton;
    ViewRect mealList;
    ViewRect foodList;
    ViewRect deleteButton;
    ViewRect amountOkButton;
    ViewRect amountField;
    ViewRect eatButton;

    // Top-left corners of the picture buttons' cells.
    ViewPoint fatIndicatorCell;
    ViewPoint chartButtonCell;
    ViewPoint normalGlobalCell;  // the Normal and Global buttons
    ViewPoint reverseLocalCell;  // the Reverse and Local buttons
    ViewPoint sortAscendingCell;
    ViewPoint sortDescendingCell;

    ViewRect upperArea;   // the light grey area behind the controls
    int panelTop = 0;     // the analysis panel's columns run from here ...
    int panelBottom = 0;  // ... to here
};

// A screen lower than this gets the flatter order pictures and lower sort buttons.
inline constexpr int kSmallScreenHeight = 480;
// A screen higher than this gets the solid sort triangles.
inline constexpr int kLargeScreenHeight = 600;

ViewLayout ComputeViewLayout(const ViewMetrics& metrics);

// Bitmap numbers of the picture buttons for a screen.
struct ViewPictures {
    int fatBelow = 134;
    int fatAtOrAbove = 135;
    int chart = 139;
    int sortAscendingIdle = 140;
    int sortDescendingIdle = 141;
    int sortAscendingSorted = 145;
    int sortDescendingSorted = 144;
    int reverseInactive = 153;
    int reverseActive = 154;
    int normalInactive = 155;
    int normalActive = 156;
    int global = 162;
    int local = 163;
    bool operator==(const ViewPictures&) const = default;
};

ViewPictures ChooseViewPictures(bool monochrome, int screenHeight);

}  // namespace corvane
