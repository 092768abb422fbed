#pragma once

// Pieces the calculator dialogs share: the sunken right-aligned value fields, their spin buttons
// and the dialog frame.

#include "gui/controls/CoreText.h"

#include <QString>

#include <optional>
#include <string>

class QDialog;
class QDialogButtonBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace corvane {

class CSpinButton;

// Caption, colours and frame of a tool dialog (no context help button).
void PrepareToolDialog(QDialog* dialog, const QString& caption);

// A right-aligned static value, wide enough for `widest` (its text before the dialog fills it in).
QLabel* MakeValueField(QWidget* parent, const QString& widest, const QString& objectName, int controlId);

// A spin button with its dialog identifier; it takes the focus, so the keyboard spins it too.
CSpinButton* MakeSpin(QWidget* parent, int controlId, const QString& objectName, const QString& accessibleName);

// The OK button row of a tool dialog: "OK", the default button, accepting the dialog.
QDialogButtonBox* MakeOkButtons(QDialog* dialog);

// A radio button carrying its dialog identifier.
QRadioButton* MakeRadio(QWidget* parent, const QString& text, const QString& objectName, int controlId);

// Before a tracker replaces a file it could not read whole: asks `question` (none: nothing to ask)
// with No as the default; true when the file may be written.
bool AgreeToReplaceFile(QWidget* owner, const std::optional<std::string>& question, const TextTemplate& shown);

// Shows `notice` (none when empty) in front of `dialog` once it is on screen.
void ShowNoticeWhenShown(QDialog* dialog, const std::string& notice, const TextTemplate& shown);

// A model's text as shown: its marked texts translated, numbers and names as they are.
inline QString ToQString(const std::string& text) { return CoreText(text); }

}  // namespace corvane
