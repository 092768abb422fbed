/*
 * Makes one text cell ready for a CSV row.
 */
#include "core/io/Csv.h"

namespace corvane {

std::string CsvTextCell(std::string_view text)
{
    std::string cell;
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
        cell += '\'';
    }
    cell += text;
    // Tested after the formula mark is added, so that the mark ends up inside the quotes: =A,B
    // becomes "'=A,B".
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        return cell;
    }
    std::string quoted = "\"";
    for (char c : cell) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

}  // namespace corvane
