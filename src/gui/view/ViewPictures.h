#pragma once

// The pictures of the diary view's picture buttons, drawn in code by their bitmap numbers
// (134 .. 163): fat indicators, chart button, sort triangles, group order and search buttons.

#include <QPixmap>

namespace corvane {

// A null pixmap for a number that is no picture of the view.
QPixmap MakeViewPicture(int id);

}  // namespace corvane
