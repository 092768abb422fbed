#pragma once

// One step of a diary window's undo history: an edit of its document, made by redo() and taken
// back by undo(), both through the document's Apply so the view and the totals follow.

#include "core/diary/DiaryEdit.h"

#include <QUndoCommand>

namespace corvane {

class CVelDoc;

class CDiaryEditCommand : public QUndoCommand {
public:
    CDiaryEditCommand(CVelDoc& document, DiaryEdit edit);

    void redo() override;
    void undo() override;

    const DiaryEdit& edit() const { return m_edit; }

private:
    CVelDoc& m_document;
    DiaryEdit m_edit;
};

}  // namespace corvane
