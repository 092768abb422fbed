#pragma once

#include <string>
#include <string_view>

namespace corvane {

// Food names are UTF-8. What is not valid UTF-8 (a file saved in an old code page) passes
// through byte by byte, unchanged, and counts as part of a word.

// The text in lower case, as the name search compares it: A-Z and the capital letters of the
// Latin, Greek and Cyrillic ranges. "CAFÉ" gives "café".
std::string LowerText(std::string_view text);

// Lower case without accents, Latin letters spelled with plain letters: "Café" gives "cafe",
// "Straße" "strasse", "Œuf" "oeuf".
std::string FoldText(std::string_view text);

// The words of the text, folded and joined by single spaces: words are runs of letters and
// digits, so "Chicken, roasted, breast" gives "chicken roasted breast" and "3.3%" gives "3 3".
std::string FoldedWords(std::string_view text);
// The same, appended to `out`.
void AppendFoldedWords(std::string_view text, std::string& out);

}  // namespace corvane
