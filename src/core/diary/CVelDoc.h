#pragma once

#include "core/diary/CDay.h"
#include "core/diary/DocumentResult.h"

#include <filesystem>
#include <string>

namespace corvane {

// The data of one open diary document: six meals, the modified flag, the file path and the title.
// The window side wraps it; edits of the diary view go through meal() and set the flag.
class CVelDoc : public CDay {
public:
    CVelDoc() = default;

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // Empty for a document never saved.
    const std::filesystem::path& GetPathName() const { return m_path; }
    // Also sets the title to the file name.
    void SetPathName(const std::filesystem::path& path);
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }

    // The path for the "Save Changes to %1?" question: the path, or "Untitled".
    std::string GetPromptName() const;

    // Replaces the meals by the file's. On success: path and title set, not modified. On failure
    // the document is exactly as before and the result carries the message to show.
    DocumentResult OnOpenDocument(const std::filesystem::path& path);

    // Writes the whole file anew, atomically. On success: path and title set, not modified. On
    // failure the document and the old file are unchanged.
    DocumentResult OnSaveDocument(const std::filesystem::path& path);

    // Back to a new, empty, unmodified document with no path.
    void OnNewDocument();

private:
    bool m_modified = false;
    std::filesystem::path m_path;
    std::string m_title;
};

}  // namespace corvane
