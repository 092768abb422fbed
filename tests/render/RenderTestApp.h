#pragma once

#include "support/TestApplication.h"

namespace corvane::testing {

// The one QGuiApplication of the render tests (see support/TestApplication.h).
inline void EnsureRenderTestApp() { TestApplication<QGuiApplication>(); }

}  // namespace corvane::testing
