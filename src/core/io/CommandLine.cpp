#include "core/io/CommandLine.h"

namespace corvane {

namespace {

// Here a leading slash also starts every absolute path ("/etc/day.qvd", "/export/...", as a file
// manager passes them): a slash-e text is the switch only while its first word has no further slash.
bool IsAbsolutePath(const std::string& text)
{
    if (text[0] != '/')
        return false;
    const std::size_t wordEnd = text.find(' ');
    return text.find('/', 1) < wordEnd;
}

}  // namespace

CommandLineAction ParseCommandLine(const std::vector<std::string>& arguments)
{
    std::string text;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += arguments[i];
    }

    CommandLineAction action;
    if (text.empty()) {
        action.kind = CommandLineAction::Kind::NewDocument;
    } else if (text.size() >= 2 && (text[0] == '-' || text[0] == '/') &&
               (text[1] == 'e' || text[1] == 'E') && !IsAbsolutePath(text)) {
        action.kind = CommandLineAction::Kind::WaitForRequest;
    } else {
        action.kind = CommandLineAction::Kind::OpenFile;
        action.fileName = std::move(text);
    }
    return action;
}

}  // namespace corvane
