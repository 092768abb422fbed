#pragma once

#include <QIcon>
#include <QString>

namespace corvane {

// An icon drawn from an SVG file, read when it is first drawn and then drawn from what was read.
// It draws the same pixels as QIcon(file); QIcon(file) reads every file once when it is made, to
// see that it is valid, and again for every size it draws: the toolbar's icons took the start
// that much longer.
QIcon SvgIcon(const QString& file);

}  // namespace corvane
