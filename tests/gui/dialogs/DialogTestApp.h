#pragma once

#include <QApplication>

namespace corvane::testing {

// The one QApplication of the dialog tests (whichever test file asks first creates it).
inline QApplication& DialogTestApp()
{
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *running;
    }
    static int argc = 1;
    static char name[] = "test_dialogs";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

}  // namespace corvane::testing
