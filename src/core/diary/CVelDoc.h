#pragma once

#include "core/diary/CDay.h"
#include "core/diary/DiaryEdit.h"
#include "core/diary/DocumentResult.h"
#include "core/io/FileLock.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

// Told of every change of a document's meals, after it was made, in the order of AddObserver.
class CDiaryObserver {
public:
    virtual void OnDiaryEdited(const DiaryEdit& edit) = 0;
    // The meals were replaced as a whole (reloaded from the file).
    virtual void OnDiaryReplaced() = 0;

protected:
    ~CDiaryObserver() = default;
};

// Takes the edits of a window before they are made: the undo history, which then makes them
// with Apply (and takes them back with Apply of the inverse).
class CDiaryEditRecorder {
public:
    virtual void Record(const DiaryEdit& edit) = 0;

protected:
    ~CDiaryEditRecorder() = default;
};

// The data of one open diary document: six meals, the modified flag, the file path and the title.
// The window side wraps it; edits of the diary view go through Edit, so that the undo history,
// the view's totals and the modified flag follow every change.
class CVelDoc : public CDay {
public:
    CVelDoc() = default;
    CVelDoc(const CVelDoc&) = delete;
    CVelDoc& operator=(const CVelDoc&) = delete;

    // An edit of the user's: handed to the recorder when there is one, made at once otherwise.
    void Edit(const DiaryEdit& edit);
    // Makes the change, sets the modified flag and tells the observers. An edit that does not fit
    // the meals as they are (a bad position, other entries or amounts) changes nothing: false.
    bool Apply(const DiaryEdit& edit);
    void SetEditRecorder(CDiaryEditRecorder* recorder) { m_recorder = recorder; }
    void AddObserver(CDiaryObserver* observer);
    void RemoveObserver(CDiaryObserver* observer);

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
    // Save over the document's own file, but only while it is still the version last read or
    // written (see IsChangedOnDisk): otherwise nothing is written and `changedOnDisk` is set. The
    // check and the write are made under the file's lock, so no change slips in between.
    DocumentResult SaveUnlessChanged(bool& changedOnDisk);

    // Back to a new, empty, unmodified document with no path.
    void OnNewDocument();

    // The file as it was when this document last read or wrote it; whether it has changed since
    // (another program saved over it, or it is gone). False for a document never saved.
    const FileStamp& fileStamp() const { return m_stamp; }
    // For a document restored from a recovery copy: the file as the lost run had it.
    void SetFileStamp(const FileStamp& stamp) { m_stamp = stamp; }
    bool IsChangedOnDisk() const;
    // Reads the file again under the same path; on success not modified, observers told.
    DocumentResult Reload();

private:
    DocumentResult Save(const std::filesystem::path& path, bool unlessChanged, bool& changedOnDisk);

    std::vector<CDiaryObserver*> m_observers;
    CDiaryEditRecorder* m_recorder = nullptr;
    FileStamp m_stamp;
    bool m_modified = false;
    std::filesystem::path m_path;
    std::string m_title;
};

}  // namespace corvane
