/*
 * Builds the desktop entry and the MIME package as text and edits a default-application list, with
 * no file access of its own. MakeDesktopEntry puts the executable through QuoteExecArgument first
 * and gives up when that does. AddDefaultApplication scans the list once for an existing default
 * and for the place of a new entry, then writes a copy with the entry added.
 */
#include "core/io/DesktopFiles.h"

#include "core/io/Utf8.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace corvane {

// Escapes in two layers, argument first and string value second, so the order matters. The path
// /a$b becomes "/a\$b", quotes included, and then "/a\\$b" in the returned value; a single
// backslash ends up as four.
std::optional<std::string> QuoteExecArgument(std::string_view argument)
{
    // Without the cast, a signed char would make bytes from 0x80 up negative, and names with
    // accents would be refused as control characters.
    if (!IsValidUtf8(argument) || std::any_of(argument.begin(), argument.end(),
                                              [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return std::nullopt;
    // Reserved characters make quoting necessary; inside quotes ", `, $ and \ are escaped.
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    // An empty argument needs the quotes to be visible at all. A percent sign does not call for
    // them: 50% becomes 50%% unquoted.
    const bool needsQuotes = argument.empty() || argument.find_first_of(reserved) != std::string_view::npos;
    std::string out;
    if (needsQuotes)
        out += '"';
    for (const char c : argument) {
        if (c == '%') {
            out += "%%";  // a literal percent sign, not a field code
            continue;
        }
        if (needsQuotes && (c == '"' || c == '`' || c == '$' || c == '\\'))
            out += '\\';
        out += c;
    }
    if (needsQuotes)
        out += '"';
    // The Exec value itself is a string value: its backslashes are escaped once more.
    std::string value;
    for (const char c : out) {
        if (c == '\\')
            value += '\\';
        value += c;
    }
    return value;
}

std::optional<std::string> MakeDesktopEntry(std::string_view executable)
{
    const std::optional<std::string> exec = QuoteExecArgument(executable);
    if (!exec)
        return std::nullopt;
    std::ostringstream out;
    // %f is added outside the quoted argument, where it stays a field code, while a percent sign
    // in the path has been doubled.
    out << "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.0\n"
           "Name=Corvane\n"
           "GenericName=Nutrition Diary\n"
           "Comment=Keep a diary of what you eat and compare it with what you need\n"
        << "Exec=" << *exec << " %f\n"
        << "Icon=" << kAppIconName << "\n"
        << "MimeType=" << kDiaryMimeType << ";\n"
        << "Categories=Utility;\n"
           "Keywords=diet;calories;nutrition;food;weight;\n"
        << "StartupWMClass=" << kWindowClass << "\n"
        << "Terminal=false\n";
    return out.str();
}

std::string MakeMimePackage()
{
    std::ostringstream out;
    // The constants go in without XML escaping, so they must hold no &, < or double quote.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        << "  <mime-type type=\"" << kDiaryMimeType << "\">\n"
        << "    <comment>" << kDiaryMimeComment << "</comment>\n"
        << "    <icon name=\"" << kDiaryIconName
        << "\"/>\n"
        // Above the default weight: the system's mime.types gives ".qvd" to another program.
        << "    <glob pattern=\"*.qvd\" weight=\"80\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
    return out.str();
}

namespace {

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> AddDefaultApplication(std::string_view mimeapps, std::string_view mimeType,
                                                 std::string_view desktopId)
{
    constexpr std::string_view section = "[Default Applications]";
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < mimeapps.size();) {
        const std::size_t end = mimeapps.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(mimeapps.substr(start));
            break;
        }
        lines.push_back(mimeapps.substr(start, end - start));
        start = end + 1;
    }

    bool inSection = false;
    std::ptrdiff_t sectionLine = -1;
    std::ptrdiff_t sectionEnd = -1;  // line after the section's last non-empty line
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = Trim(lines[i]);
        // If the section occurs twice, both are searched for a default, and the later one takes
        // the new entry.
        if (line.starts_with('[')) {
            inSection = line == section;
            if (inSection) {
                sectionLine = static_cast<std::ptrdiff_t>(i);
                sectionEnd = sectionLine + 1;
            }
            continue;
        }
        // Comment lines do not move sectionEnd either, so a comment after the last key stays below
        // the new entry.
        if (!inSection || line.empty() || line.starts_with('#'))
            continue;
        sectionEnd = static_cast<std::ptrdiff_t>(i) + 1;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        // A key with nothing after its equals sign does not count as a default.
        if (Trim(line.substr(0, equals)) == mimeType && !Trim(line.substr(equals + 1)).empty())
            return std::nullopt;
    }

    const std::string entry = std::string(mimeType) + "=" + std::string(desktopId) + ";";
    std::string out;
    if (sectionLine < 0) {
        out.assign(mimeapps);
        if (!out.empty() && out.back() != '\n')
            out += '\n';
        if (!out.empty())
            out += '\n';
        out += std::string(section) + "\n" + entry + "\n";
        return out;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (static_cast<std::ptrdiff_t>(i) == sectionEnd)
            out += entry + "\n";
        out.append(lines[i]);
        if (i + 1 < lines.size() || mimeapps.ends_with('\n'))
            out += '\n';
    }
    // A section that runs to the end of the text has sectionEnd equal to the line count, an index
    // the loop does not reach.
    if (sectionEnd >= static_cast<std::ptrdiff_t>(lines.size())) {
        if (!out.empty() && out.back() != '\n')
            out += '\n';
        out += entry + "\n";
    }
    return out;
}

}  // namespace corvane
