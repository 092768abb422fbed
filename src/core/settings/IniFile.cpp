#include "core/settings/IniFile.h"

#include "core/io/LeadingInteger.h"

#include "core/io/AsciiCase.h"

namespace corvane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A stray CR (a last line without LF) is trimmed like a blank.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) { return EqualsIgnoringAsciiCase(a, b); }

struct ParsedLine {
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name;
    std::string_view value;
    size_t valueOffset = 0;  // where the value starts in the line, for in-place replacement
};

ParsedLine Classify(std::string_view text)
{
    ParsedLine parsed;
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty() || trimmed.front() == ';') {
        return parsed;
    }
    if (trimmed.front() == '[') {
        const size_t close = trimmed.rfind(']');
        if (close != std::string_view::npos) {
            parsed.kind = ParsedLine::Section;
            parsed.name = Trim(trimmed.substr(1, close - 1));
            return parsed;
        }
    }
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return parsed;
    }
    parsed.name = Trim(text.substr(0, equals));
    if (parsed.name.empty()) {
        return parsed;
    }
    size_t start = equals + 1;
    while (start < text.size() && IsBlank(text[start])) {
        ++start;
    }
    parsed.kind = ParsedLine::Key;
    parsed.valueOffset = start;
    parsed.value = Trim(text.substr(start));
    return parsed;
}

bool HasLineEnd(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool IsStorableName(std::string_view name)
{
    return !name.empty() && Trim(name).size() == name.size() && !HasLineEnd(name);
}

}  // namespace

IniFile IniFile::Parse(std::string_view bytes)
{
    IniFile file;
    if (bytes.starts_with(kByteOrderMark)) {
        file.m_byteOrderMark = true;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    while (!bytes.empty()) {
        const size_t newline = bytes.find('\n');
        Line line;
        if (newline == std::string_view::npos) {
            line.text = bytes;
            bytes = {};
        } else {
            std::string_view text = bytes.substr(0, newline);
            if (text.ends_with('\r')) {
                text.remove_suffix(1);
                line.ending = "\r\n";
            } else {
                line.ending = "\n";
            }
            line.text = text;
            bytes.remove_prefix(newline + 1);
        }
        file.m_lines.push_back(std::move(line));
    }
    return file;
}

IniFile::Position IniFile::Locate(std::string_view section, std::string_view key) const
{
    Position position;
    bool inSection = false;
    bool inFirstOccurrence = false;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const ParsedLine parsed = Classify(m_lines[i].text);
        if (parsed.kind == ParsedLine::Section) {
            inSection = EqualNoCase(parsed.name, section);
            inFirstOccurrence = inSection && !position.insertAfter;
            if (inFirstOccurrence) {
                position.insertAfter = i;
            }
        } else if (parsed.kind == ParsedLine::Key && inSection) {
            if (EqualNoCase(parsed.name, key)) {
                position.key = i;
                return position;
            }
            if (inFirstOccurrence) {
                position.insertAfter = i;
            }
        }
    }
    return position;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const
{
    const Position position = Locate(Trim(section), Trim(key));
    if (!position.key) {
        return std::nullopt;
    }
    return std::string(Classify(m_lines[*position.key].text).value);
}

const std::string& IniFile::NewLineEnding() const
{
    // New lines follow the file's own convention, so a file from another system stays uniform.
    static const std::string lf = "\n";
    for (const Line& line : m_lines) {
        if (!line.ending.empty()) {
            return line.ending;
        }
    }
    return lf;
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    if (!IsStorableName(section) || !IsStorableName(key) || key.find('=') != std::string_view::npos ||
        key.front() == ';' || key.front() == '[' || HasLineEnd(value)) {
        return false;
    }
    const Position position = Locate(section, key);
    if (position.key) {
        Line& line = m_lines[*position.key];
        // Keep the user's spelling of the key and the spacing around "=".
        line.text = line.text.substr(0, Classify(line.text).valueOffset) + std::string(value);
        return true;
    }
    const std::string ending = NewLineEnding();
    if (!m_lines.empty() && m_lines.back().ending.empty()) {
        m_lines.back().ending = ending;
    }
    Line keyLine{std::string(key) + "=" + std::string(value), ending};
    if (position.insertAfter) {
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(*position.insertAfter + 1), std::move(keyLine));
        return true;
    }
    if (!m_lines.empty() && !Trim(m_lines.back().text).empty()) {
        m_lines.push_back({"", ending});
    }
    m_lines.push_back({"[" + std::string(section) + "]", ending});
    m_lines.push_back(std::move(keyLine));
    return true;
}

std::string IniFile::Serialize() const
{
    std::string bytes;
    if (m_byteOrderMark) {
        bytes += kByteOrderMark;
    }
    for (const Line& line : m_lines) {
        bytes += line.text;
        bytes += line.ending;
    }
    return bytes;
}

int16_t ParseProfileInt(std::string_view text)
{
    const LeadingInteger number = ScanLeadingInteger(text);
    const uint16_t value = number.negative ? static_cast<uint16_t>(0u - number.low16) : number.low16;
    return static_cast<int16_t>(value);
}

}  // namespace corvane
