// With the German translation installed, every text the main window, a diary window and the tool
// dialogs show differs from what the same window shows in English, except for a short list of
// texts that are the same in both languages (names, units, numbers). A text that is not in the
// translation, or not passed through it, shows up here by where it is.

#include "AppFixture.h"

#include "gui/app/CommandIds.h"
#include "gui/app/Translations.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>

#include <map>
#include <set>

namespace corvane {
namespace {

using Texts = std::map<QString, QString>;  // where -> text

// Texts that read the same in German: names, units, numbers, words German shares.
bool SameInBothLanguages(const QString& text)
{
    static const std::set<QString> same = {
        QStringLiteral("Corvane"),
        QStringLiteral("OK"),
        QStringLiteral("&OK"),
        QStringLiteral("Index"),
        QStringLiteral("&Index"),
        QStringLiteral("Name"),
        QStringLiteral("&Name:"),
        QStringLiteral("Plan"),
        QStringLiteral("kcal"),
        QStringLiteral("kJ"),
        QStringLiteral("g"),
        QStringLiteral("mg"),
        QStringLiteral("kg"),
        QStringLiteral("cm"),
        QStringLiteral("lbs."),
        QStringLiteral("lb"),
        QStringLiteral("lbs/kg"),
        QStringLiteral("ft/in"),
        QStringLiteral("PDF (*.pdf)"),
        QStringLiteral("CAP"),
        QStringLiteral("NUM"),
        QStringLiteral("SCRL"),
        QStringLiteral("Ener."),
        QStringLiteral("Chol."),
        QStringLiteral("Ener. (kcal)"),
        QStringLiteral("Chol. (mg)"),
        QStringLiteral("QV1"),
        QStringLiteral("Quillet Nutrition Series"),
        QStringLiteral("&Global"),
        QStringLiteral("Global"),
        QStringLiteral("&Normal"),
        QStringLiteral("Normal"),
    };
    static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*([A-Za-z][^A-Za-z]*)?$"));
    const QString plain = QString(text).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).trimmed();
    return same.count(text) || same.count(plain) || noWords.match(plain).hasMatch() ||
           plain.startsWith(QStringLiteral("Corvane - ")) || plain.startsWith(QStringLiteral("Version ")) ||
           plain.startsWith(QLatin1Char('/'));  // a folder
}

void Add(Texts& texts, const QString& where, const QString& text)
{
    if (!text.trimmed().isEmpty())
        texts[where] = text;
}

// Every text a window shows or tells about, keyed by the class and place of its widget, so the
// same walk in both languages pairs each text with its other form.
void Collect(Texts& texts, QWidget* window, const QString& prefix)
{
    Add(texts, prefix + QStringLiteral("/title"), window->windowTitle());
    Add(texts, prefix + QStringLiteral("/whatsThis"), window->whatsThis());
    // Qt's own dialogs (the font chooser) bring Qt's translation; only their titles are ours.
    if (QString::fromLatin1(window->metaObject()->className()).startsWith(QLatin1Char('Q')))
        return;
    int index = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString where =
            QStringLiteral("%1/%2#%3").arg(prefix, QString::fromLatin1(widget->metaObject()->className())).arg(index++);
        Add(texts, where + QStringLiteral(".whatsThis"), widget->whatsThis());
        Add(texts, where + QStringLiteral(".toolTip"), widget->toolTip());
        Add(texts, where + QStringLiteral(".accessibleName"), widget->accessibleName());
        Add(texts, where + QStringLiteral(".accessibleDescription"), widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget))
            Add(texts, where + QStringLiteral(".text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Add(texts, where + QStringLiteral(".text"), button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            Add(texts, where + QStringLiteral(".title"), group->title());
        if (auto* menu = qobject_cast<QMenu*>(widget))
            Add(texts, where + QStringLiteral(".title"), menu->title());
        // Column headings; the rows are data (food names, files) and stay as they are.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            for (int c = 0; c < view->model()->columnCount(); ++c)
                Add(texts, where + QStringLiteral(".header%1").arg(c),
                    view->model()->headerData(c, Qt::Horizontal).toString());
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                Add(texts, where + QStringLiteral(".item%1").arg(i), combo->itemText(i));
        }
    }
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->objectName().isEmpty())
            continue;  // Qt's own (the line edits' and the dialogs' internals)
        const QString where = prefix + QStringLiteral("/") + action->objectName();
        Add(texts, where + QStringLiteral(".text"), action->text());
        Add(texts, where + QStringLiteral(".statusTip"), action->statusTip());
        Add(texts, where + QStringLiteral(".toolTip"), action->toolTip());
        Add(texts, where + QStringLiteral(".whatsThis"), action->whatsThis());
    }
}

class GermanWalkTest : public testing::AppFixture {
protected:
    // The main window with a diary, then each tool dialog as its command opens it (a message box
    // on the way is read and closed too).
    Texts Walk()
    {
        StartWith({}, TestOptions());
        Texts texts;
        Collect(texts, frame(), QStringLiteral("main"));
        const CommandId tools[] = {
            cmd::ToolWeightControlPlan, cmd::ToolDesirableWeight, cmd::ToolBodyMassIndex,   cmd::ToolTargetHeartRate,
            cmd::ToolWeightTracker,     cmd::ToolDietTracker,     cmd::ToolCaloricNeed,     cmd::ToolCaloricExpenditure,
            cmd::ToolDaysReport,        cmd::OptFatWarningLevel,  cmd::OptIntakePreference, cmd::OptUnits,
            cmd::OptDataFolder,         cmd::OptPersonalFoods,    cmd::HelpAbout,           cmd::ViewCaloricAnalysis,
            cmd::OptPrinterFont,
        };
        for (const CommandId id : tools) {
            int shown = 0;
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [&] {
                if (QWidget* dialog = QApplication::activeModalWidget()) {
                    Collect(texts, dialog, QStringLiteral("command%1.%2").arg(static_cast<int>(id)).arg(shown++));
                    dialog->close();
                }
            });
            closer.start(10);
            frame()->Route(id);
            closer.stop();
            EXPECT_GT(shown, 0) << "command " << static_cast<int>(id) << " showed no window";
        }
        Stop();
        return texts;
    }
};

TEST_F(GermanWalkTest, EveryTextOfTheWindowsAndToolDialogsIsTranslated)
{
    const Texts english = Walk();
    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::German, QLocale::Germany)));
    const Texts german = Walk();
    RemoveTranslations(*QCoreApplication::instance());

    EXPECT_EQ(english.size(), german.size()) << "the two walks met different windows";
    int compared = 0;
    for (const auto& [where, text] : german) {
        const auto it = english.find(where);
        if (it == english.end())
            continue;
        ++compared;
        EXPECT_TRUE(text != it->second || SameInBothLanguages(text))
            << "not translated at " << where.toStdString() << ": " << text.toStdString();
    }
    EXPECT_GT(compared, 500);
}

}  // namespace
}  // namespace corvane
