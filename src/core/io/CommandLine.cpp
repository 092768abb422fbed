#include "core/io/CommandLine.h"

namespace corvane {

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
               (text[1] == 'e' || text[1] == 'E')) {
        action.kind = CommandLineAction::Kind::WaitForRequest;
    } else {
        action.kind = CommandLineAction::Kind::OpenFile;
        action.fileName = std::move(text);
    }
    return action;
}

}  // namespace corvane
