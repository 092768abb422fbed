/*
 * Turns the failure of a load or save into the text the user sees. FromFileResult maps a file
 * error to a document error, and MakeDocumentError picks the template for it and composes the
 * plain message from that same template, so both forms agree. BadFormat depends on neither path
 * nor operation and fills its result directly.
 */
#include "core/diary/DocumentResult.h"

namespace corvane {

namespace {

// Each text is a whole literal inside QT_TRANSLATE_NOOP, because Qt's extraction tool collects
// literals and not texts put together at run time. Loading and saving therefore have separate
// sentences instead of one with a word exchanged.
TextTemplate MessageFor(DocumentErrorKind kind, FileOperation operation, const std::string& path)
{
    const bool loading = operation == FileOperation::Load;
    switch (kind) {
    case DocumentErrorKind::None:
        return {};
    case DocumentErrorKind::NotFound:
        return MakeTextTemplate(
            QT_TRANSLATE_NOOP(
                "corvane::core",
                "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."),
            {path});
    case DocumentErrorKind::BadFormat:
        return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "Unexpected file format."));
    case DocumentErrorKind::AccessDenied:
        return MakeTextTemplate(
            loading ? QT_TRANSLATE_NOOP("corvane::core", "Unable to read from %1, it is opened by someone else.")
                    : QT_TRANSLATE_NOOP("corvane::core",
                                        "Unable to write to %1, it is read-only or opened by someone else."),
            {path});
    case DocumentErrorKind::DiskFull:
        return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "Destination disk drive is full."));
    case DocumentErrorKind::ReadWrite:
        return MakeTextTemplate(
            loading ? QT_TRANSLATE_NOOP("corvane::core", "An unexpected error occured while reading %1.")
                    : QT_TRANSLATE_NOOP("corvane::core", "An unexpected error occured while writing %1."),
            {path});
    // Goes on to the general message below, which also serves a value outside the enum.
    case DocumentErrorKind::Failed:
        break;
    }
    return MakeTextTemplate(loading ? QT_TRANSLATE_NOOP("corvane::core", "Failed to open document.")
                                    : QT_TRANSLATE_NOOP("corvane::core", "Failed to save document."));
}

}  // namespace

DocumentResult MakeDocumentError(DocumentErrorKind kind, FileOperation operation, const std::filesystem::path& path)
{
    TextTemplate shown = MessageFor(kind, operation, path.string());
    // Composed before the template is moved into the result, since it may be empty afterwards.
    std::string message = Compose(shown);
    return {kind, std::move(message), std::move(shown)};
}

DocumentResult FromFileResult(const FileResult& result, FileOperation operation, const std::filesystem::path& path)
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
    // Becomes ReadWrite below, the kind for system errors that have no message of their own.
    case FileErrorKind::Other:
        break;
    }
    return MakeDocumentError(DocumentErrorKind::ReadWrite, operation, path);
}

// The text is the one MessageFor gives for this kind; change both together, or the wording would
// depend on which function made the error.
DocumentResult BadFormat()
{
    return {DocumentErrorKind::BadFormat, "Unexpected file format.",
            MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "Unexpected file format."))};
}

}  // namespace corvane
