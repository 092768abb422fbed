#pragma once

#include <QApplication>

namespace corvane::testing_support {

// One QApplication for the whole test program.
inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "test_controls";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Derive from this first so the application exists before any widget base is constructed.
struct AppFirst {
    AppFirst() { App(); }
};

}  // namespace corvane::testing_support
