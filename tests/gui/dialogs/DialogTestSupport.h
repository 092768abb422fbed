#pragma once

#include "support/TemporaryProfile.h"
#include "DialogTestApp.h"

#include "core/settings/Profile.h"
#include "gui/dialogs/MessageBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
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
        test_hooks::ClearMessageBoxAnswers();
        test_hooks::ClearMessageBoxLog();
    }

    void WriteProfile(const std::string& text) const { m_profile.Write(text); }
    std::string ReadProfile() const { return m_profile.Read(); }

    template <typename T> static T* Find(QWidget* dialog, const char* name)
    {
        T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // A static value or a field that takes typed input.
    static QString Text(QWidget* dialog, const char* name)
    {
        if (auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name)))
            return edit->text();
        return Find<QLabel>(dialog, name)->text();
    }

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

    TemporaryProfile m_profile;
    const std::filesystem::path& m_dir = m_profile.folder();
    const std::filesystem::path& m_path = m_profile.path();
};

}  // namespace corvane::testing
