#pragma once

#include "core/diary/DocumentResult.h"

#include <filesystem>
#include <optional>
#include <string>

namespace corvane {

// `reason` (why a file could not be read) with the file's name in it.
std::string NameFileInMessage(const std::filesystem::path& file, const std::string& reason);

// Both trackers treat a file they could not read whole alike: the user is told once, with the
// file's name, and the file is kept as it is until the user agrees to replace it when saving.
class TrackerFileGuard {
public:
    // `toolName` as the dialog's caption gives it ("Weight Tracker").
    explicit TrackerFileGuard(std::string toolName) : m_toolName(std::move(toolName)) {}

    // How loading `file` went; `leftOut` says what a file read in part left out (empty when it
    // was read whole). A missing file is no problem.
    void Opened(const std::filesystem::path& file, const DocumentResult& loaded, const std::string& leftOut = {});
    // What to tell the user once the dialog is on screen; empty when the file was read whole.
    const std::string& OpenNotice() const { return m_notice; }
    // The question to ask before a save replaces the file; none when it may simply be written.
    std::optional<std::string> SaveQuestion() const;
    // The same two texts as templates, for the GUI to translate.
    const TextTemplate& OpenNoticeShown() const { return m_noticeShown; }
    const TextTemplate& SaveQuestionShown() const { return m_questionShown; }
    void Saved()
    {
        m_question.clear();
        m_questionShown = {};
    }

private:
    std::string m_toolName;
    std::string m_notice;
    std::string m_question;
    TextTemplate m_noticeShown;
    TextTemplate m_questionShown;
};

}  // namespace corvane
