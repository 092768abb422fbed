#pragma once

#include <QGuiApplication>

namespace corvane::testing {

// The one QGuiApplication of the render tests (whichever test asks first creates it).
inline void EnsureRenderTestApp()
{
    if (QCoreApplication::instance()) {
        return;
    }
    static int argc = 1;
    static char name[] = "test_render";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace corvane::testing
