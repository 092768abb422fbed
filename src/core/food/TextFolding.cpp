/*
 * Turns UTF-8 text into forms in which spellings can be compared: lower case only, lower case
 * without accents, or just the folded words. A code point outside ASCII is decoded, looked up by
 * binary search in one or two sorted tables and encoded again, while a byte that does not decode
 * is copied as it is.
 */
#include "core/food/TextFolding.h"

#include <algorithm>
#include <cstdint>

namespace corvane {

namespace {

// Lower finds a row by binary search, so the table has to ascend by code.
struct LowerCaseEntry {
    char32_t code;
    char32_t lower;
};

// Looked up by the code after lowering, and in ascending order as well; a spelling may be longer
// than one letter.
struct PlainSpellingEntry {
    char32_t code;
    const char* spelling;
};

#include "core/food/TextFoldingTable.inc"

// Above 0x10FFFF, the largest code point, so no decoded character can equal it.
constexpr char32_t kNotDecoded = 0xFFFFFFFF;

// One code point from the front of `text`; an invalid or cut-off sequence gives kNotDecoded
// and a length of 1, so that byte passes unchanged.
char32_t Decode(std::string_view text, size_t& length)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    length = 1;
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t code = 0;
    // The lead byte's top bits tell how many bytes follow, and its low bits begin the code. C3 89
    // gives 3, then (3 << 6) | 9 = 0xC9, which is "É".
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return kNotDecoded;
    }
    if (text.size() <= static_cast<size_t>(extra))
        return kNotDecoded;
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80)
            return kNotDecoded;
        code = (code << 6) | (next & 0x3F);
    }
    // The smallest code that needs each number of extra bytes. A longer encoding than necessary is
    // refused: C0 80 would give 0, which is below 0x80.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return kNotDecoded;
    length = static_cast<size_t>(extra) + 1;
    return code;
}

void Encode(char32_t code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A code without a row in the table comes back unchanged. Callers deal with kNotDecoded
// beforehand, since it is no character that could be encoded again.
char32_t Lower(char32_t code)
{
    if (code >= 'A' && code <= 'Z')
        return code - 'A' + 'a';
    if (code < 0xC0)
        return code;
    const auto* end = std::end(kLowerCase);
    const auto* found = std::lower_bound(std::begin(kLowerCase), end, code,
                                         [](const LowerCaseEntry& e, char32_t c) { return e.code < c; });
    return found != end && found->code == code ? found->lower : code;
}

const char* PlainSpelling(char32_t lower)
{
    if (lower < 0xDF)
        return nullptr;
    const auto* end = std::end(kPlainSpelling);
    const auto* found = std::lower_bound(std::begin(kPlainSpelling), end, lower,
                                         [](const PlainSpellingEntry& e, char32_t c) { return e.code < c; });
    return found != end && found->code == lower ? found->spelling : nullptr;
}

// Punctuation, symbols and spaces outside ASCII separate words like ASCII punctuation does.
bool IsSeparator(char32_t code)
{
    if (code < 0x80) {
        return !((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'));
    }
    if (code == kNotDecoded)
        return false;
    if (code <= 0xBF)
        return code != 0xAA && code != 0xB5 && code != 0xBA;  // ª µ º are letters
    // 0xD7 and 0xF7 are × and ÷, which stand among the accented letters.
    return code == 0xD7 || code == 0xF7 || (code >= 0x2000 && code <= 0x2BFF) || (code >= 0x3000 && code <= 0x303F) ||
           (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF01 && code <= 0xFF0F) ||
           (code >= 0xFF1A && code <= 0xFF20) || (code >= 0xFFF0 && code <= 0xFFFF);
}

// Appends what one code point (or undecodable byte) of `text` becomes.
template <typename Append> void ForEachCode(std::string_view text, Append&& append)
{
    // Decode gives a length of at least 1, so the loop moves on even at a bad byte.
    while (!text.empty()) {
        size_t length = 1;
        const char32_t code = Decode(text, length);
        append(code, text.substr(0, length));
        text.remove_prefix(length);
    }
}

void AppendFolded(char32_t code, std::string_view bytes, std::string& out)
{
    if (code == kNotDecoded) {
        out += bytes;
        return;
    }
    // Accents typed or stored as combining marks ("e" followed by U+0301) go like precomposed ones.
    if (code >= 0x0300 && code <= 0x036F)
        return;
    // Lowered before the spelling is looked up, so one row serves both cases: "Œ" becomes "œ",
    // then "oe".
    const char32_t lower = Lower(code);
    if (const char* plain = PlainSpelling(lower)) {
        out += plain;
    } else {
        Encode(lower, out);
    }
}

}  // namespace

// Looks up no plain spellings and drops no combining marks, so accented letters stay distinct from
// plain ones.
std::string LowerText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        size_t length = 1;
        if (byte < 0x80) {
            out += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
        } else if (const char32_t code = Decode(text, length); code == kNotDecoded) {
            out += text.front();
        } else {
            Encode(Lower(code), out);
        }
        text.remove_prefix(length);
    }
    return out;
}

// Keeps spaces and punctuation; AppendFoldedWords is the one that drops them.
std::string FoldText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    ForEachCode(text, [&](char32_t code, std::string_view bytes) { AppendFolded(code, bytes, out); });
    return out;
}

void AppendFoldedWords(std::string_view text, std::string& out)
{
    // What `out` held before is no word of this text, so no space is put after it. FoodWordIndex
    // relies on this to lay names end to end.
    const size_t start = out.size();
    bool inWord = false;
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        size_t length = 1;
        // Names are mostly ASCII: their letters need no decoding or table.
        const char32_t code = byte < 0x80 ? byte : Decode(text, length);
        if (IsSeparator(code)) {
            // The space is written only when another word begins, so separators at the start or
            // end of the text leave nothing.
            inWord = false;
        } else {
            if (!inWord && out.size() > start)
                out += ' ';
            inWord = true;
            if (code < 0x80) {
                out += static_cast<char>(code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code);
            } else {
                AppendFolded(code, text.substr(0, length), out);
            }
        }
        text.remove_prefix(length);
    }
}

std::string FoldedWords(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendFoldedWords(text, out);
    return out;
}

}  // namespace corvane
