#include "core/diary/CVelDoc.h"

#include "core/diary/DiaryFile.h"

namespace corvane {

void CVelDoc::SetPathName(const std::filesystem::path& path)
{
    m_path = path;
    m_title = path.filename().string();
}

std::string CVelDoc::GetPromptName() const
{
    return m_path.empty() ? std::string("Untitled") : m_path.string();
}

DocumentResult CVelDoc::OnOpenDocument(const std::filesystem::path& path)
{
    CDay loaded;
    DocumentResult result = LoadDiaryFile(path, loaded);
    if (result) {
        SwapMeals(loaded);
        SetPathName(path);
        m_modified = false;
    }
    return result;
}

DocumentResult CVelDoc::OnSaveDocument(const std::filesystem::path& path)
{
    DocumentResult result = SaveDiaryFile(path, *this);
    if (result) {
        SetPathName(path);
        m_modified = false;
    }
    return result;
}

void CVelDoc::OnNewDocument()
{
    RemoveAll();
    m_modified = false;
    m_path.clear();
    m_title.clear();
}

}  // namespace corvane
