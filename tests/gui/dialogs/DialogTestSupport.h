#pragma once

#include "DialogTestApp.h"

#include "core/settings/Profile.h"
#include "gui/dialogs/MessageBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace corvane::testing {

// A tool dialog test: the dialog application, a fresh profile of its own in a scratch folder,
// no queued message box answers, and the lookups the dialog tests share.
class ProfileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogTestApp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                (std::string("corvane-dialog-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_path = m_dir / "corvane.INI";
        SetProfilePath(m_path);
        test_hooks::ClearMessageBoxAnswers();
        test_hooks::ClearMessageBoxLog();
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    void WriteProfile(const std::string& text) const { std::ofstream(m_path, std::ios::binary) << text; }

    std::string ReadProfile() const
    {
        std::ifstream in(m_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    template <typename T>
    static T* Find(QWidget* dialog, const char* name)
    {
        T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static QString Text(QWidget* dialog, const char* name) { return Find<QLabel>(dialog, name)->text(); }

    static void ClickOk(QDialog& dialog)
    {
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        QTest::mouseClick(ok, Qt::LeftButton);
    }

    static void Show(QDialog& dialog)
    {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    std::filesystem::path m_dir;
    std::filesystem::path m_path;
};

}  // namespace corvane::testing
