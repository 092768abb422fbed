#pragma once

#include <string>
#include <vector>

namespace corvane {

// What the program does with its command line at start.
struct CommandLineAction {
    enum class Kind {
        NewDocument,     // no arguments: a new untitled diary
        WaitForRequest,  // "-e" / "/E" ...: started by the desktop, open nothing
        OpenFile,        // anything else: open `fileName`
    };
    Kind kind = Kind::NewDocument;
    std::string fileName;

    // Program options ("--name" or "--name VALUE"), taken out before the file name is formed.
    bool showVersion = false;  // --version: print the version and stop
    bool showHelp = false;     // --help: print the usage and stop
    std::string dataDir;       // --data-dir PATH (or --data-dir=PATH): the data folder
    // Measuring aids: --quit-after-first-paint ends the program once its first window is painted;
    // --open FILE (repeatable) opens each FILE, the first as `fileName`, the others in `moreFiles`.
    bool quitAfterFirstPaint = false;
    std::vector<std::string> moreFiles;
};

// The usage text printed by --help.
std::string CommandLineHelp(const std::string& programName);

// The whole argument text is one file name: the arguments (without the program name) are joined
// with single blanks, so a path with blanks needs no quoting. A text whose first character is a
// minus sign or a slash and whose second is "e" or "E" means "wait for an open request", except
// an absolute path (a slash in its first word after the leading one), which is a file name.
// The program options of CommandLineAction are recognised by their exact names only, so any
// other text still reaches the file name as before.
CommandLineAction ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace corvane
