#pragma once

#include <QApplication>

namespace corvane::testing_support {

// The test program's QApplication, made by the environment in QtApp.cpp before the first test
// and destroyed after the last (a static one would outlive Qt's own statics and crash at exit).
inline QApplication& App()
{
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

// Derive from this first so the application exists before any widget base is constructed.
struct AppFirst {
    AppFirst() { App(); }
};

}  // namespace corvane::testing_support
