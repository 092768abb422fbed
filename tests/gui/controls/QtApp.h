#pragma once

#include "support/TestApplication.h"

namespace corvane::testing_support {

// The test program's QApplication (see support/TestApplication.h).
inline QApplication& App() { return corvane::testing::TestApplication(); }

// Derive from this first so the application exists before any widget base is constructed.
struct AppFirst {
    AppFirst() { App(); }
};

}  // namespace corvane::testing_support
