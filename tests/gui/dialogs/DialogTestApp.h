#pragma once

#include "support/TestApplication.h"

namespace corvane::testing {

// The one QApplication of the dialog tests (see support/TestApplication.h).
inline QApplication& DialogTestApp() { return TestApplication(); }

}  // namespace corvane::testing
