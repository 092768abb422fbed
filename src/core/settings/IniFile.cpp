/*
 * Splits a profile's bytes into classified lines, looks keys up among them, edits or inserts
 * single lines, and joins them again. Each line keeps its raw text and its own line end, and
 * Classify records where name and value lie in that text. Find and Set both go through Locate, so
 * they agree on which occurrence of a key counts. A change of a line's text has to pass through
 * SetText, or the recorded offsets no longer fit it.
 */
#include "core/settings/IniFile.h"

#include "core/io/LeadingInteger.h"

#include "core/io/AsciiCase.h"

#include <algorithm>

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

bool HasLineEnd(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool IsStorableName(std::string_view name)
{
    // A name with blank edges is refused because Classify trims names, so the stored key would
    // never match it again.
    return !name.empty() && Trim(name).size() == name.size() && !HasLineEnd(name);
}

}  // namespace

IniFile::Line::Line(std::string lineText, std::string lineEnding)
    : text(std::move(lineText)), ending(std::move(lineEnding))
{
    Classify();
}

void IniFile::Line::SetText(std::string lineText)
{
    text = std::move(lineText);
    Classify();
}

void IniFile::Line::Classify()
{
    kind = Kind::Other;
    nameStart = nameLength = valueOffset = valueLength = 0;
    const std::string_view line = text;
    // Trim only narrows a view, so its result still points into `text` and the pointer difference
    // is an index. Offsets stay valid when the vector moves its lines, where stored views could
    // dangle.
    const auto offset = [&](std::string_view part) { return static_cast<size_t>(part.data() - line.data()); };
    const auto setName = [&](std::string_view name) {
        nameStart = offset(name);
        nameLength = name.size();
    };
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';') {
        return;
    }
    if (trimmed.front() == '[') {
        // The last "]" closes the name, so "[a]b]" names "a]b". Without a "]" the line goes on to
        // the key test, and "[x=1" becomes a key named "[x".
        const size_t close = trimmed.rfind(']');
        if (close != std::string_view::npos) {
            kind = Kind::Section;
            setName(Trim(trimmed.substr(1, close - 1)));
            return;
        }
    }
    // The first "=" divides the line, so "a=b=c" has the value "b=c".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    const std::string_view name = Trim(line.substr(0, equals));
    if (name.empty()) {
        return;
    }
    // Measured on the untrimmed line, so that Set can keep all that comes before the value. In "
    // Age = 42 " the value starts at 7 with length 2; with nothing after "=" it starts at the
    // line's end with length 0.
    size_t start = equals + 1;
    while (start < line.size() && IsBlank(line[start])) {
        ++start;
    }
    kind = Kind::Key;
    setName(name);
    valueOffset = start;
    const std::string_view value = Trim(line.substr(start));
    valueLength = value.size();
}

IniFile IniFile::Parse(std::string_view bytes)
{
    IniFile file;
    // The mark is taken off first, since otherwise a header on the first line would not begin with
    // "[".
    if (bytes.starts_with(kByteOrderMark)) {
        file.m_byteOrderMark = true;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    file.m_lines.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    while (!bytes.empty()) {
        const size_t newline = bytes.find('\n');
        if (newline == std::string_view::npos) {
            file.m_lines.emplace_back(std::string(bytes), std::string());
            break;
        }
        std::string_view text = bytes.substr(0, newline);
        const bool crlf = text.ends_with('\r');
        if (crlf) {
            text.remove_suffix(1);
        }
        file.m_lines.emplace_back(std::string(text), crlf ? "\r\n" : "\n");
        bytes.remove_prefix(newline + 1);
    }
    return file;
}

IniFile::Position IniFile::Locate(std::string_view section, std::string_view key) const
{
    Position position;
    bool inSection = false;
    // Keys are searched in every section of that name, but a new key goes into the first one only.
    // With [A] x=1, [B], [A] y=2, looking for y finds the last line, while a missing z belongs
    // after x=1.
    bool inFirstOccurrence = false;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == Kind::Section) {
            inSection = EqualNoCase(line.Name(), section);
            inFirstOccurrence = inSection && !position.insertAfter;
            if (inFirstOccurrence) {
                position.insertAfter = i;
            }
        } else if (line.kind == Kind::Key && inSection) {
            if (EqualNoCase(line.Name(), key)) {
                position.key = i;
                return position;
            }
            // Comments and blank lines do not move the insertion point, so a new key lands
            // directly below the section's last key.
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
    return std::string(m_lines[*position.key].Value());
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
        // Everything up to the value's offset is kept and the rest replaced, blanks after the old
        // value included: "Age = 42 " set to 43 becomes "Age = 43".
        Line& line = m_lines[*position.key];
        // Keep the user's spelling of the key and the spacing around "=".
        line.SetText(line.text.substr(0, line.valueOffset) + std::string(value));
        return true;
    }
    // Copied, because NewLineEnding may return a reference into m_lines, which the insertions
    // below can move.
    const std::string ending = NewLineEnding();
    // A last line without an end gets one first, or the added line would run on in it.
    if (!m_lines.empty() && m_lines.back().ending.empty()) {
        m_lines.back().ending = ending;
    }
    Line keyLine{std::string(key) + "=" + std::string(value), ending};
    if (position.insertAfter) {
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(*position.insertAfter + 1), std::move(keyLine));
        return true;
    }
    // A new section is set off by one blank line, unless the file is empty or already ends in a
    // blank one.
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
    // Negation is done unsigned and wraps modulo 2^16: "-1" gives 65535, read as -1 by the final
    // cast, and "-70000" gives -4464.
    const uint16_t value = number.negative ? static_cast<uint16_t>(0u - number.low16) : number.low16;
    return static_cast<int16_t>(value);
}

}  // namespace corvane
