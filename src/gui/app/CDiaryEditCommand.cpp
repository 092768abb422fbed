#include "gui/app/CDiaryEditCommand.h"
#include "gui/controls/CoreText.h"

#include "core/diary/CVelDoc.h"

namespace corvane {

CDiaryEditCommand::CDiaryEditCommand(CVelDoc& document, DiaryEdit edit)
    : QUndoCommand(CoreText(edit.name)), m_document(document), m_edit(std::move(edit))
{}

void CDiaryEditCommand::redo()
{
    // The stack only runs commands in order, so an edit always fits; one that did not would
    // change nothing and is dropped from the history.
    if (!m_document.Apply(m_edit))
        setObsolete(true);
}

void CDiaryEditCommand::undo()
{
    if (!m_document.Apply(Inverse(m_edit)))
        setObsolete(true);
}

}  // namespace corvane
