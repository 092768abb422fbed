/*
 * Keeps one open diary in step with its file, its recorder and its observers. An edit enters
 * through Edit and goes to the recorder when one is set, otherwise straight to Apply, which checks
 * it against the meals, changes them and tells the observers. Loading and saving move the path,
 * title, modified flag and file stamp together, and only once the file operation has succeeded.
 * The stamp is later compared with the file to notice that something else wrote to it.
 */
#include "core/diary/CVelDoc.h"

#include "core/diary/DiaryFile.h"

#include <algorithm>

namespace corvane {

namespace {

// Checks the whole edit before Apply touches a meal, so an edit is made completely or not at all.
// In a meal of 3 entries, Insert takes positions 0 to 3 and SetAmount 0 to 2; removing 2 entries
// fits at 1 (1 + 2 = 3) but not at 2.
bool Fits(const CDay& day, const DiaryEdit& edit)
{
    if (edit.meal < 0 || edit.meal >= kMealCount) {
        return false;
    }
    const CMeal& meal = day.meal(edit.meal);
    const auto count = static_cast<int>(edit.entries.size());
    switch (edit.kind) {
    case DiaryEdit::Kind::Insert:
        return edit.position >= 0 && edit.position <= meal.GetCount();
    case DiaryEdit::Kind::Remove:
        if (edit.position < 0 || edit.position + count > meal.GetCount()) {
            return false;
        }
        // The inverse puts back edit.entries, so these must equal what is really taken out.
        for (int i = 0; i < count; ++i) {
            if (!(meal.GetAt(edit.position + i) == edit.entries[static_cast<size_t>(i)])) {
                return false;
            }
        }
        return true;
    case DiaryEdit::Kind::SetAmount:
        return edit.position >= 0 && edit.position < meal.GetCount() &&
               meal.GetAt(edit.position).amount() == edit.oldAmount;
    }
    return false;
}

}  // namespace

void CVelDoc::Edit(const DiaryEdit& edit)
{
    if (m_recorder != nullptr) {
        m_recorder->Record(edit);
    } else {
        Apply(edit);
    }
}

bool CVelDoc::Apply(const DiaryEdit& edit)
{
    if (!Fits(*this, edit)) {
        return false;
    }
    CMeal& target = meal(edit.meal);
    switch (edit.kind) {
    case DiaryEdit::Kind::Insert: {
        CMeal inserted;
        for (const CFood& entry : edit.entries) {
            inserted.Add(entry.food(), entry.amount());
        }
        target.InsertAt(edit.position, inserted);
        break;
    }
    case DiaryEdit::Kind::Remove:
        // Later entries move up after each removal, so the position stays the same: taking out
        // entries 1 and 2 removes position 1 twice.
        for (size_t i = 0; i < edit.entries.size(); ++i) {
            target.RemoveAt(edit.position);
        }
        break;
    case DiaryEdit::Kind::SetAmount:
        target.GetAt(edit.position).SetAmount(edit.newAmount);
        break;
    }
    // Set before the observers are told, so that IsModified is already true in their calls.
    m_modified = true;
    // A copy: an observer may stop observing while it is told.
    const std::vector<CDiaryObserver*> observers = m_observers;
    for (CDiaryObserver* observer : observers) {
        observer->OnDiaryEdited(edit);
    }
    return true;
}

void CVelDoc::AddObserver(CDiaryObserver* observer) { m_observers.push_back(observer); }

void CVelDoc::RemoveObserver(CDiaryObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void CVelDoc::SetPathName(const std::filesystem::path& path)
{
    m_path = path;
    m_title = path.filename().string();
}

std::string CVelDoc::GetPromptName() const { return m_path.empty() ? std::string("Untitled") : m_path.string(); }

DocumentResult CVelDoc::OnOpenDocument(const std::filesystem::path& path)
{
    CDay loaded;
    // Taken before reading: if the file is written in between, the older stamp makes
    // IsChangedOnDisk report it.
    const FileStamp stamp = GetFileStamp(path);
    DocumentResult result = LoadDiaryFile(path, loaded);
    if (result) {
        SwapMeals(loaded);
        SetPathName(path);
        m_modified = false;
        m_stamp = stamp;
    }
    return result;
}

DocumentResult CVelDoc::OnSaveDocument(const std::filesystem::path& path)
{
    bool changed = false;
    return Save(path, false, changed);
}

DocumentResult CVelDoc::SaveUnlessChanged(bool& changedOnDisk) { return Save(m_path, true, changedOnDisk); }

DocumentResult CVelDoc::Save(const std::filesystem::path& path, bool unlessChanged, bool& changedOnDisk)
{
    // corvane-cli and other runs of the program take the same lock for their read-modify-write.
    const FileLock lock(path);
    changedOnDisk = unlessChanged && IsChangedOnDisk();
    if (changedOnDisk) {
        // This result reads as success although nothing was written, so a caller has to look at
        // changedOnDisk too.
        return {};
    }
    lock.RemoveStaleTemporaries();
    DocumentResult result = SaveDiaryFile(path, *this);
    if (result) {
        SetPathName(path);
        m_modified = false;
        // Taken again under the lock, so that our own write does not count as a change from
        // outside.
        m_stamp = GetFileStamp(path);
    }
    return result;
}

void CVelDoc::OnNewDocument()
{
    RemoveAll();
    m_modified = false;
    m_path.clear();
    m_title.clear();
    m_stamp = {};
}

bool CVelDoc::IsChangedOnDisk() const
{
    if (m_path.empty() || !m_stamp.exists) {
        return false;
    }
    // A file that is gone is simply written again.
    const FileStamp now = GetFileStamp(m_path);
    return now.exists && !(now == m_stamp);
}

DocumentResult CVelDoc::Reload()
{
    // A copy, because OnOpenDocument takes the path by reference and sets m_path from it.
    const std::filesystem::path path = m_path;
    DocumentResult result = OnOpenDocument(path);
    if (result) {
        const std::vector<CDiaryObserver*> observers = m_observers;
        for (CDiaryObserver* observer : observers) {
            observer->OnDiaryReplaced();
        }
    }
    return result;
}

}  // namespace corvane
