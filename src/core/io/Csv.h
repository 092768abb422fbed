#pragma once

#include <string>
#include <string_view>

namespace corvane {

// One text cell of a CSV row: quoted when it holds a comma, a quote or a line end (quotes
// doubled). Text that a spreadsheet would take as a formula (starting with =, +, -, @, a tab or
// a carriage return) gets a leading single quote, so that a food named "=HYPERLINK(...)" stays
// text. Numbers are written as they are, not through this.
std::string CsvTextCell(std::string_view text);

}  // namespace corvane
