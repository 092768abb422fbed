#pragma once

// The program's printer: Print Setup changes it, every printout uses it. Header only, so the view
// and the dialogs reach it without linking the application.

#include <QPrinter>

namespace corvane {

inline QPrinter& AppPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

}  // namespace corvane
