#pragma once

#include "core/io/CommandLine.h"
#include "gui/app/CDiaryWindow.h"
#include "gui/app/CMainFrame.h"
#include "gui/app/CVelApp.h"
#include "gui/app/FileDialogs.h"
#include "gui/dialogs/MessageBox.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corvane::testing {

// One run of the application per test, in a folder of its own, with the message boxes and file
// dialogs answered from the tests' queues; every answer queued must have been asked for.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_hooks::ClearMessageBoxAnswers();
        test_hooks::ClearMessageBoxLog();
        test_hooks::ClearFileDialogAnswers();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        if (m_app)
            Stop();
        EXPECT_EQ(test_hooks::PendingMessageBoxAnswers(), 0) << "a message box that was expected did not come";
        EXPECT_EQ(test_hooks::PendingFileDialogAnswers(), 0);
    }

    CVelApp::Options TestOptions(bool listen = false) const
    {
        CVelApp::Options options;
        options.listen = listen;
        options.registerDesktop = false;
        options.serverName = m_dir.filePath("instance");
        options.startFolder = m_dir.path();  // never the test's own working folder
        return options;
    }
    CVelApp& StartWith(const std::vector<std::string>& arguments, const CVelApp::Options& options)
    {
        m_app = std::make_unique<CVelApp>(options);
        EXPECT_TRUE(m_app->InitInstance(ParseCommandLine(arguments)));
        return *m_app;
    }
    // Whatever a test left modified closes without questions.
    void Stop()
    {
        for (CDiaryWindow* window : frame()->DiaryWindows())
            window->document().SetModifiedFlag(false);
        m_app.reset();
    }

    CMainFrame* frame() const { return m_app->mainFrame(); }

    QTemporaryDir m_dir;
    std::unique_ptr<CVelApp> m_app;
};

}  // namespace corvane::testing
