/*
 * Words what the user is told when a tracker file could not be read, or only in part, and the
 * question to put before that file is replaced. Opened takes the load result and prepares both
 * texts, as templates for translation and as composed strings; SaveQuestion later hands out the
 * question, or nothing when the load was complete.
 */
#include "core/trackers/TrackerFileGuard.h"

namespace corvane {

namespace {
std::string Quoted(const std::filesystem::path& file) { return "\"" + file.filename().string() + "\""; }
}  // namespace

// Adds the file's name only when the reason lacks it, so the message does not name the file twice.
std::string NameFileInMessage(const std::filesystem::path& file, const std::string& reason)
{
    if (reason.find(file.filename().string()) != std::string::npos) {
        return reason;
    }
    return Quoted(file) + " could not be read: " + reason;
}

// A failed load takes precedence over `leftOut`, which counts only when loading succeeded.
void TrackerFileGuard::Opened(const std::filesystem::path& file, const DocumentResult& loaded,
                              const std::string& leftOut)
{
    // Cleared first, so a complete load after a failed one leaves neither notice nor question
    // behind.
    m_noticeShown = {};
    m_questionShown = {};
    // The reason and the tool's name are marked texts; the file's name is not.
    if (!loaded) {
        if (loaded.message.find(file.filename().string()) != std::string::npos) {
            m_noticeShown = MakeTextTemplate(
                QT_TRANSLATE_NOOP("corvane::core", "%1\nThe file is kept as it is; saving asks before replacing it."),
                {loaded.message});
            // Bit n marks argument n + 1: here bit 0 marks %1, the reason, while 1u << 1 further
            // down marks %2.
            m_noticeShown.markedArgs = 1u;
        } else {
            m_noticeShown = MakeTextTemplate(
                QT_TRANSLATE_NOOP(
                    "corvane::core",
                    "%1 could not be read: %2\nThe file is kept as it is; saving asks before replacing it."),
                {Quoted(file), loaded.message});
            m_noticeShown.markedArgs = 1u << 1;
        }
        m_questionShown = MakeTextTemplate(
            QT_TRANSLATE_NOOP("corvane::core", "%1 could not be read when the %2 opened, so its users are not "
                                               "shown here.\nReplace it with the users shown here?"),
            {Quoted(file), m_toolName});
        m_questionShown.markedArgs = 1u << 1;
    } else if (!leftOut.empty()) {
        m_noticeShown = MakeTextTemplate(
            QT_TRANSLATE_NOOP(
                "corvane::core",
                "%1 could be read only in part: %2\nThe file is kept as it is; saving asks before replacing it."),
            {Quoted(file), leftOut});
        m_questionShown = MakeTextTemplate(
            QT_TRANSLATE_NOOP(
                "corvane::core",
                "%1 could be read only in part when the %2 opened: %3\nReplace it with the users shown here?"),
            {Quoted(file), m_toolName, leftOut});
        m_questionShown.markedArgs = 1u << 1;
    }
    m_notice = Compose(m_noticeShown);
    m_question = Compose(m_questionShown);
}

// An empty question means that the file may be replaced without asking.
std::optional<std::string> TrackerFileGuard::SaveQuestion() const
{
    if (m_question.empty()) {
        return std::nullopt;
    }
    return m_question;
}

}  // namespace corvane
