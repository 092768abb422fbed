#pragma once

// Waiting for the event loop in GoogleTest tests. QTRY_VERIFY and friends report to QTestLib,
// which a GoogleTest run never looks at: a condition that never came true would pass silently.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

namespace corvane::testing {

// Runs the event loop until `condition` holds or `timeoutMs` passed; whether it holds.
template <typename Condition> bool WaitUntil(Condition condition, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

}  // namespace corvane::testing
