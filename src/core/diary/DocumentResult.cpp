#include "core/diary/DocumentResult.h"

namespace corvane {

namespace {

std::string Substitute(std::string text, const std::string& value)
{
    if (auto at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

std::string MessageFor(DocumentErrorKind kind, FileOperation operation, const std::string& path)
{
    const bool loading = operation == FileOperation::Load;
    switch (kind) {
    case DocumentErrorKind::None:
        return {};
    case DocumentErrorKind::NotFound:
        return path + "\nCannot find this file.\nPlease verify that the correct path and file name are given.";
    case DocumentErrorKind::BadFormat:
        return "Unexpected file format.";
    case DocumentErrorKind::AccessDenied:
        return Substitute(loading ? "Unable to read from %1, it is opened by someone else."
                                  : "Unable to write to %1, it is read-only or opened by someone else.",
                          path);
    case DocumentErrorKind::DiskFull:
        return "Destination disk drive is full.";
    case DocumentErrorKind::ReadWrite:
        return Substitute(loading ? "An unexpected error occured while reading %1."
                                  : "An unexpected error occured while writing %1.",
                          path);
    case DocumentErrorKind::Failed:
        break;
    }
    return loading ? "Failed to open document." : "Failed to save document.";
}

}  // namespace

DocumentResult MakeDocumentError(DocumentErrorKind kind, FileOperation operation,
                                 const std::filesystem::path& path)
{
    return {kind, MessageFor(kind, operation, path.string())};
}

DocumentResult FromFileResult(const FileResult& result, FileOperation operation,
                              const std::filesystem::path& path)
{
    switch (result.kind) {
    case FileErrorKind::None:
        return {};
    case FileErrorKind::NotFound:
        return MakeDocumentError(DocumentErrorKind::NotFound, operation, path);
    case FileErrorKind::AccessDenied:
        return MakeDocumentError(DocumentErrorKind::AccessDenied, operation, path);
    case FileErrorKind::DiskFull:
        return MakeDocumentError(DocumentErrorKind::DiskFull, operation, path);
    case FileErrorKind::Refused:
        // A FIFO, a device or a huge file is not one of our files.
        return BadFormat();
    case FileErrorKind::Other:
        break;
    }
    return MakeDocumentError(DocumentErrorKind::ReadWrite, operation, path);
}

DocumentResult BadFormat()
{
    return {DocumentErrorKind::BadFormat, "Unexpected file format."};
}

}  // namespace corvane
