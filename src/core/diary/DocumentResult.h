#pragma once

#include "core/io/AtomicFile.h"
#include "core/io/Translatable.h"

#include <filesystem>
#include <string>

namespace corvane {

// Why loading or saving a file failed, chosen so that each kind has one message for the user.
enum class DocumentErrorKind {
    None,
    NotFound,   // missing file or bad path
    BadFormat,  // not one of our files, or damaged
    AccessDenied,
    DiskFull,
    ReadWrite,  // any other error of the operating system
    Failed,     // anything else (out of memory and the like)
};

// The outcome of a load or save. `message` is the complete text to show the user, as it stands
// (the not-found message has three lines separated by '\n'); empty on success.
struct DocumentResult {
    DocumentErrorKind kind = DocumentErrorKind::None;
    std::string message;
    TextTemplate shown;  // the same message as a template and its arguments, for the GUI to translate
    explicit operator bool() const { return kind == DocumentErrorKind::None; }
};

enum class FileOperation { Load, Save };

// The user's message for a failure of the given kind, naming `path` where the message does.
DocumentResult MakeDocumentError(DocumentErrorKind kind, FileOperation operation, const std::filesystem::path& path);

// Maps the result of ReadWholeFile / WriteFileAtomically; success maps to success.
DocumentResult FromFileResult(const FileResult& result, FileOperation operation, const std::filesystem::path& path);

// "Unexpected file format."
DocumentResult BadFormat();

}  // namespace corvane
