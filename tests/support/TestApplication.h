#pragma once

// The one way a test program makes its application object. Including this header registers a
// GoogleTest environment (once per program, whichever files include it) that makes the
// application before the first test and destroys it after the last, so it neither depends on which
// test runs first nor outlives Qt's own statics at exit. TestApplication() returns it.
//
//     TestApplication();                    // a test of widgets
//     TestApplication<QGuiApplication>();   // a test of painting only
//
// A test program that must prepare the process first (its own home folder) makes it in its own
// environment with MakeTestApplication() and does not include the environment's registration.

#include <QApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace corvane::testing {

template <typename App = QApplication> std::unique_ptr<App> MakeTestApplication()
{
    // The C locale: the tools take their default units from the locale, and a test means the
    // same on every developer's machine.
    qputenv("LC_ALL", "C.UTF-8");
    static int argc = 1;
    static char name[] = "corvane-test";
    static char* argv[] = {name, nullptr};
    return std::make_unique<App>(argc, argv);
}

template <typename App> class TestApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (QCoreApplication::instance() == nullptr) {
            m_app = MakeTestApplication<App>();
        }
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<App> m_app;
};

template <typename App>
inline ::testing::Environment* const
    kTestApplicationEnvironment = ::testing::AddGlobalTestEnvironment(new TestApplicationEnvironment<App>);

template <typename App = QApplication> App& TestApplication()
{
    static_cast<void>(kTestApplicationEnvironment<App>);
    return *static_cast<App*>(QCoreApplication::instance());
}

}  // namespace corvane::testing
