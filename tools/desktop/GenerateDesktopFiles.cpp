// Writes the installed desktop entry and MIME package from the same functions that the program
// uses to register itself per user, so the two can never disagree.
#include "core/io/DesktopFiles.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool Write(const char* path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s EXEC DESKTOP_FILE MIME_FILE\n", argv[0]);
        return 2;
    }
    const std::optional<std::string> entry = corvane::MakeDesktopEntry(argv[1]);
    if (!entry) {
        std::fprintf(stderr, "%s: the program's path cannot be written in a desktop entry\n", argv[0]);
        return 1;
    }
    return Write(argv[2], *entry) && Write(argv[3], corvane::MakeMimePackage()) ? 0 : 1;
}
