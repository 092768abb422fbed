#include "core/io/CommandLine.h"
#include "gui/app/CMainFrame.h"
#include "gui/app/CVelApp.h"
#include "gui/dialogs/MessageBox.h"

#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace corvane {
namespace {

// Every interface below `root`, depth first.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit, int depth = 0)
{
    if (!root || depth > 40)
        return;
    visit(root);
    for (int i = 0; i < root->childCount(); ++i)
        Walk(root->child(i), visit, depth + 1);
}

// A screen reader walking the main window with a new diary finds every control of the diary by
// its name, each with a description, and reads the analysis panel's values cell by cell.
TEST(Accessibility, TheMainWindowsControlsHaveNamesAndThePanelIsReadable)
{
    test_hooks::ClearMessageBoxAnswers();
    QTemporaryDir dir;
    CVelApp::Options options;
    options.listen = false;
    options.registerDesktop = false;
    options.serverName = dir.filePath(QStringLiteral("instance"));
    auto app = std::make_unique<CVelApp>(options);
    ASSERT_TRUE(app->InitInstance(ParseCommandLine({})));
    QWidget* window = app->mainFrame();
    window->show();
    QApplication::processEvents();

    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(root, nullptr);
    std::set<QString> names;
    QStringList unnamedControls;
    QStringList undescribed;
    QString energyDayTotal;
    Walk(root, [&](QAccessibleInterface* node) {
        const QString name = node->text(QAccessible::Name);
        names.insert(name);
        auto* widget = qobject_cast<QWidget*>(node->object());
        // On Linux Qt names a combo box by its current text and gives its own name through
        // the label relation; what the program set is the widget's accessible name.
        if (widget && !widget->accessibleName().isEmpty())
            names.insert(widget->accessibleName());
        const bool control = widget && widget->isVisible() && widget->focusPolicy() != Qt::NoFocus &&
                             widget->window() == window && widget != window;
        if (control && name.isEmpty())
            unnamedControls << widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName();
        if (control && node->text(QAccessible::Description).isEmpty() && widget->parentWidget() &&
            widget->parentWidget()->objectName() == QLatin1String("CVelView"))
            undescribed << widget->objectName();
        if (name == QLatin1String("Day Total, Energy"))
            energyDayTotal = node->text(QAccessible::Value);
    });
    EXPECT_TRUE(unnamedControls.isEmpty()) << unnamedControls.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(undescribed.isEmpty()) << undescribed.join(QStringLiteral(", ")).toStdString();
    for (const char* expected :
         {"Meal", "Food group", "Foods of the meal", "Foods to choose from", "Delete", "I Eat", "Amount in grams",
          "Amt. OK", "Search text", "Global", "Local", "Normal", "Reverse", "Sort ascending", "Sort descending",
          "Nutrient analysis", "Meal Total, Protein", "% RDA, Cholesterol"})
        EXPECT_TRUE(names.count(QString::fromLatin1(expected))) << expected;
    EXPECT_EQ(energyDayTotal, QStringLiteral("0"));
    app.reset();
}

}  // namespace
}  // namespace corvane
