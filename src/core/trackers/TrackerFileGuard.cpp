#include "core/trackers/TrackerFileGuard.h"

namespace corvane {

namespace {
std::string Quoted(const std::filesystem::path& file) { return "\"" + file.filename().string() + "\""; }
constexpr const char* kKept = "\nThe file is kept as it is; saving asks before replacing it.";
}  // namespace

std::string NameFileInMessage(const std::filesystem::path& file, const std::string& reason)
{
    if (reason.find(file.filename().string()) != std::string::npos) {
        return reason;
    }
    return Quoted(file) + " could not be read: " + reason;
}

void TrackerFileGuard::Opened(const std::filesystem::path& file, const DocumentResult& loaded,
                              const std::string& leftOut)
{
    m_notice.clear();
    m_question.clear();
    if (!loaded) {
        m_notice = NameFileInMessage(file, loaded.message) + kKept;
        m_question = Quoted(file) + " could not be read when the " + m_toolName +
                     " opened, so its users are not shown here.\nReplace it with the users shown here?";
    } else if (!leftOut.empty()) {
        m_notice = Quoted(file) + " could be read only in part: " + leftOut + kKept;
        m_question = Quoted(file) + " could be read only in part when the " + m_toolName + " opened: " + leftOut +
                     "\nReplace it with the users shown here?";
    }
}

std::optional<std::string> TrackerFileGuard::SaveQuestion() const
{
    if (m_question.empty()) {
        return std::nullopt;
    }
    return m_question;
}

}  // namespace corvane
