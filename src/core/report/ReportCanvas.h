#pragma once

#include <string_view>

namespace corvane {

// What a printed report needs of the page it is laid out on: the printer's resolution and
// printable area, the height of a line and the width of a text in the report font, and a few
// drawing operations. The printer and PDF writer implement it with QPainter; tests use fixed
// metrics, so where every line falls is checked without a printer. All values are device units;
// y grows downwards; texts are UTF-8.
class ReportCanvas {
public:
    virtual ~ReportCanvas() = default;

    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;
    virtual int PrintableWidth() const = 0;
    virtual int PrintableHeight() const = 0;
    // The font's text height plus its external leading.
    virtual int LineHeight() const = 0;
    virtual int TextWidth(std::string_view text) const = 0;

    // A text whose line starts at (x, top).
    virtual void DrawText(int x, int top, std::string_view text) = 0;
    // A text right-aligned in the rectangle, vertically centred.
    virtual void DrawTextRight(int left, int top, int right, int bottom, std::string_view text) = 0;
    virtual void FillBlack(int left, int top, int right, int bottom) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // Ends the page and starts the next; false when the device cannot go on.
    virtual bool NewPage() = 0;
};

}  // namespace corvane
