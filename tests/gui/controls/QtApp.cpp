/*
 * Registers a GoogleTest global environment that creates a QApplication before the first test runs
 * and destroys it after the last, since Qt widgets need an application object to exist.
 */
#include "gui/controls/QtApp.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvane::testing_support {
namespace {

class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so both
        // are static.
        static int argc = 1;
        static char name[] = "test_controls";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace
}  // namespace corvane::testing_support
