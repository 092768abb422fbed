#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// An initialization file held as its lines, so that changing one value rewrites that value and
// nothing else: comments, blank lines, other sections, their order and every line end stay as the
// user (or another system) left them.
//
// Reading rules, as profile files have always had them:
// - "[name]" opens a section; the name is what lies between "[" and the last "]", trimmed.
// - "key=value" inside a section is a key; key and value are trimmed of blanks and tabs.
// - Lines starting with ";" are comments; other lines and keys before any section are ignored.
// - Section and key names compare without regard to case (ASCII letters).
// - A section may appear more than once; the first matching key in any of them wins.
// - LF and CR LF both end a line; a UTF-8 byte order mark at the start is kept and skipped.
class IniFile {
public:
    // Never fails: any bytes give a file whose unreadable lines are simply not keys.
    static IniFile Parse(std::string_view bytes);

    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // Replaces the value of an existing key in place, or adds the key at the end of its section,
    // or adds the section at the end of the file. Returns false (and changes nothing) for a name
    // or value that cannot be stored in a line-based file: one holding a line end, an empty or
    // blank-edged name, a key holding "=" or starting with ";" or "[".
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // The file's bytes; Serialize(Parse(b)) == b for every b.
    std::string Serialize() const;

private:
    // What a line holds, worked out once when the line is read or written rather than on every
    // lookup (the profile is asked for a value on every paint).
    enum class Kind : uint8_t { Other, Section, Key };
    struct Line {
        Line(std::string text, std::string ending);
        void SetText(std::string text);

        std::string text;    // without its line end
        std::string ending;  // "\n", "\r\n" or "" for a last line without one
        Kind kind = Kind::Other;
        // The section's or key's name, and a key's value, as offsets into `text`.
        size_t nameStart = 0;
        size_t nameLength = 0;
        size_t valueOffset = 0;  // where the value starts, for in-place replacement
        size_t valueLength = 0;

        std::string_view Name() const { return std::string_view(text).substr(nameStart, nameLength); }
        std::string_view Value() const { return std::string_view(text).substr(valueOffset, valueLength); }

    private:
        void Classify();
    };

    // Index of the line holding the key's first occurrence, or of the line after which a new
    // key of that section belongs (the section's header when it has no keys yet).
    struct Position {
        std::optional<size_t> key;
        std::optional<size_t> insertAfter;
    };
    Position Locate(std::string_view section, std::string_view key) const;
    const std::string& NewLineEnding() const;

    bool m_byteOrderMark = false;
    std::vector<Line> m_lines;
};

// Integer reading of a profile value: leading blanks and tabs, an optional "+" or "-", then
// decimal digits up to the first non-digit (none give 0); the number is kept modulo 2^16 and read
// as signed 16-bit, so "65535" and "-1" are the same value and "70000" gives 4464.
int16_t ParseProfileInt(std::string_view text);

}  // namespace corvane
