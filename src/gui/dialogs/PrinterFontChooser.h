#pragma once

// "Choose Printer &Font ...": picks the report font every printout of this run uses.

#include <QFont>

#include <optional>

class QFontDialog;
class QPrinter;
class QWidget;

namespace corvane {

class ReportFont;

inline constexpr const char* kNoPrinterDefaults =
    QT_TRANSLATE_NOOP("corvane::core", "Cannot get printer device defaults.");
inline constexpr const char* kNoPrinterContext =
    QT_TRANSLATE_NOOP("corvane::core", "Cannot get printer device context.");

// Shows the font chooser for `printer` (the program's printer) and makes the confirmed font
// `report` (the program's report font), scaled from the screen to the printer. Cancel changes nothing. Returns true when a
// font was chosen.
// The chooser starts on the current report font (or the default a first print would make), and a
// font confirmed unchanged stays exactly as it was.
bool ChoosePrinterFont(QWidget* owner, QPrinter* printer, ReportFont& report);

// The chooser as the report needs it: no effects (strike-out, underline) offered.
void PrepareReportFontDialog(QFontDialog& dialog);

// Shorthands over TestDialogStandIns() (gui/controls/DialogStandIns.h).
namespace test_hooks {
// Queues the font chooser's next answer (nothing: Cancel); the chooser is then not shown.
void PushFontDialogAnswer(std::optional<QFont> answer);
void ClearFontDialogAnswers();
}  // namespace test_hooks

}  // namespace corvane
