/*
 * Builds the edit that takes another back, from a copy, so that meal, position, entries and name
 * carry over.
 */
#include "core/diary/DiaryEdit.h"

#include <utility>

namespace corvane {

DiaryEdit Inverse(const DiaryEdit& edit)
{
    DiaryEdit inverse = edit;
    switch (edit.kind) {
    case DiaryEdit::Kind::Insert:
        inverse.kind = DiaryEdit::Kind::Remove;
        break;
    case DiaryEdit::Kind::Remove:
        inverse.kind = DiaryEdit::Kind::Insert;
        break;
    case DiaryEdit::Kind::SetAmount:
        std::swap(inverse.oldAmount, inverse.newAmount);
        break;
    }
    std::swap(inverse.selectedBefore, inverse.selectedAfter);
    // Not restored by a second call: inverting twice gives the first edit without this mark.
    inverse.eaten = false;
    return inverse;
}

}  // namespace corvane
