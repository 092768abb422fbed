/*
 * Turns the program's arguments into one action: start a new diary, wait for a request, or open
 * files. ParseCommandLine first takes out the options it knows, then joins whatever is left with
 * blanks into one text. That text decides the action, and the first --open file takes its place
 * when it is empty.
 */
#include "core/io/CommandLine.h"

#include <string_view>

namespace corvane {

namespace {

// Here a leading slash also starts every absolute path ("/etc/day.qvd", "/export/...", as a file
// manager passes them): a slash-e text is the switch only while its first word has no further slash.
bool IsAbsolutePath(const std::string& text)
{
    if (text[0] != '/')
        return false;
    // With no blank, wordEnd is npos and any later slash makes a path: "/etc/day.qvd" has one at
    // 4. In "/e /tmp/x" the word ends at 2, before the slash at 3, so it stays the switch.
    const std::size_t wordEnd = text.find(' ');
    return text.find('/', 1) < wordEnd;
}

constexpr std::string_view kDataDirOption = "--data-dir";
constexpr std::string_view kDataDirAssignment = "--data-dir=";

// Takes a program option out of the arguments; false when `argument` is none.
bool TakeOption(const std::string& argument, CommandLineAction& action)
{
    // An option that carries its value in the next argument is left to ParseCommandLine, which can
    // step past it. "--data-dir=" with nothing after it is not taken and becomes part of the file
    // text.
    if (argument == "--version")
        action.showVersion = true;
    else if (argument == "--help")
        action.showHelp = true;
    else if (argument == "--quit-after-first-paint")
        action.quitAfterFirstPaint = true;
    else if (argument.starts_with(kDataDirAssignment) && argument.size() > kDataDirAssignment.size())
        action.dataDir = argument.substr(kDataDirAssignment.size());
    else
        return false;
    return true;
}

}  // namespace

std::string CommandLineHelp(const std::string& programName)
{
    return "Usage: " + programName +
           " [options] [FILE]\n"
           "Keeps a diary of what you eat. FILE is a diary (.qvd) to open; with no FILE the program\n"
           "starts on a new diary. \"-e\" starts it without a window for a file, waiting for one.\n"
           "\n"
           "Options:\n"
           "  --data-dir PATH          keep personal foods, trackers and dated days in PATH instead\n"
           "                           of $CORVANE_DATA_DIR or ~/.local/share/corvane\n"
           "  --help                   show this text and stop\n"
           "  --version                show the version and stop\n"
           "\n"
           "Measuring aids (for the benchmarks):\n"
           "  --quit-after-first-paint quit once the main window and the first diary window are painted,\n"
           "                           printing when (\"first paint at MS ms\", the monotonic clock)\n"
           "  --open FILE              open FILE (may be given more than once)\n"
           "\n"
           "Qt's own options (-style, -stylesheet, -platform ...) work as in every Qt program.\n";
}

CommandLineAction ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLineAction action;
    std::string text;
    std::vector<std::string> opened;
    bool first = true;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (TakeOption(argument, action))
            continue;
        // As the last argument, "--open" has no value and falls through to the file text; the same
        // goes for "--data-dir" below.
        if (argument == "--open" && i + 1 < arguments.size()) {
            opened.push_back(arguments[++i]);
            continue;
        }
        if (argument == kDataDirOption && i + 1 < arguments.size()) {
            action.dataDir = arguments[++i];
            continue;
        }
        // The flag, rather than text.empty(), decides on the blank, so an empty first argument
        // still gets one after it and the joined text keeps its blanks.
        if (!first)
            text += ' ';
        text += argument;
        first = false;
    }

    // "--open a --open b" gives a as the file name and b in moreFiles. With a plain file name c as
    // well, c is the file name and both a and b go to moreFiles.
    if (text.empty() && !opened.empty()) {
        text = opened.front();
        opened.erase(opened.begin());
    }
    action.moreFiles = std::move(opened);
    if (text.empty()) {
        action.kind = CommandLineAction::Kind::NewDocument;
    } else if (text.size() >= 2 && (text[0] == '-' || text[0] == '/') && (text[1] == 'e' || text[1] == 'E') &&
               !IsAbsolutePath(text)) {
        action.kind = CommandLineAction::Kind::WaitForRequest;
    } else {
        action.kind = CommandLineAction::Kind::OpenFile;
        action.fileName = std::move(text);
    }
    return action;
}

}  // namespace corvane
