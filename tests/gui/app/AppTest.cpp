/*
 * Runs the whole application in-process, on one QApplication shared by the executable, and drives
 * it by commands, key presses, drops, socket requests and direct calls. Most tests write files
 * into their own temporary folder, start the program with arguments, act through the main frame,
 * and then look at windows, files and the profile. Message boxes and file dialogs take queued
 * answers, which have to be pushed before the action that asks. Other dialogs run modally, so a
 * zero timer is set first and works on the dialog from inside its own event loop. The profile
 * lives as long as the executable, so a value stored by one test is seen by the next unless it is
 * put back.
 */
#include "support/TestApplication.h"
#include "core/diary/CVelDoc.h"
#include "gui/app/AppFixture.h"
#include "core/diary/DiaryFile.h"
#include "core/food/PersonalFoodDatabase.h"
#include "core/io/CommandLine.h"
#include "core/io/OpenRequest.h"
#include "core/settings/Profile.h"
#include "core/calc/RecommendedIntake.h"
#include "gui/view/CAnalysisPanel.h"
#include "gui/app/CDiaryWindow.h"
#include "gui/app/CInstanceChannel.h"
#include "gui/app/CMainFrame.h"
#include "gui/app/CVelApp.h"
#include "gui/app/CommandIds.h"
#include "gui/app/CommandRouter.h"
#include "gui/app/CommandTable.h"
#include "gui/app/CDataFolderDlg.h"
#include "gui/dialogs/CDietTrackerDlg.h"
#include "gui/dialogs/CFatWarningDlg.h"
#include "gui/view/CPictureButton.h"
#include "gui/app/CUnitsDlg.h"
#include "gui/dialogs/CGoToDayDlg.h"
#include "gui/dialogs/CPersonalFoodsDlg.h"
#include "gui/dialogs/CSaveMealAsFoodDlg.h"
#include "gui/dialogs/CWeightControlPlanDlg.h"
#include "gui/dialogs/CWeightTrackerDlg.h"
#include "core/settings/ProfileKeys.h"
#include "core/io/DesktopFiles.h"
#include "gui/app/DesktopIntegration.h"
#include "gui/app/FileDialogs.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/view/CFoodListBox.h"
#include "gui/view/CVelView.h"
#include "support/NutrientValues.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QMdiArea>
#include <QMenuBar>
#include <QDialog>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMimeData>
#include <QStatusBar>
#include <QRegularExpression>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QHelpEvent>
#include <QTest>
#include <QWhatsThis>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QCalendarWidget>
#include <QTextCharFormat>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <sys/stat.h>
#include <tuple>

namespace corvane {
namespace {

// One QApplication for the whole executable, with home and data folders of its own so that no
// test writes into the real home.
class GuiEnvironment : public ::testing::Environment {
public:
    // Runs once before the first test. The variables are set before the QApplication and the
    // profile are made, because both may take their paths from the environment at that point.
    void SetUp() override
    {
        m_home = std::make_unique<QTemporaryDir>();
        const QString home = m_home->path();
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_DATA_HOME", (home + "/data").toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + "/config").toUtf8());
        qputenv("CORVANE_PROFILE", (home + "/corvane.INI").toUtf8());
        m_app = testing::MakeTestApplication();
        // Must come after CORVANE_PROFILE is set, so that the default path names the file in the
        // temporary home.
        Profile profile(DefaultProfilePath("corvane"));
        // The first-run questions of a diary window are answered already, so no dialog waits.
        for (const auto& [section, key, value] : {std::tuple{"Caloric Need", "Age", "35"},
                                                  {"Caloric Need", "Ideal Weight", "150"},
                                                  {"Caloric Need", "Activity", "5"},
                                                  {"NIP", "F1", "1800"},
                                                  {"NIP", "T1", "2200"},
                                                  {"CalExp", "Current Weight", "150"}})
            profile.WriteString(section, key, value);
    }
    void TearDown() override
    {
        // The application goes before the folder, so nothing it still writes while shutting down
        // finds its home removed.
        m_app.reset();
        m_home.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QApplication> m_app;
};

// GoogleTest takes ownership of the environment and deletes it. The static initialiser registers
// it before the tests are run; the pointer itself is only there to make the call happen.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

QByteArray ExampleDiaryBytes()
{
    // Breakfast: food 5 (28 g) and food 98 (50 g); the other meals empty.
    const unsigned char bytes[] = {0x02, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 0x43, 0x46, 0x6F,
                                   0x6F, 0x64, 0x05, 0x00, 0x1C, 0x00, 0x01, 0x80, 0x62, 0x00, 0x32,
                                   0x00, 0,    0,    0,    0,    0,    0,    0,    0,    0,    0};
    // The size is passed because the data holds zero bytes; built from the pointer alone, the
    // array would end at the first of them.
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class AppTest : public testing::AppFixture {
protected:
    // The profile every run of the program in these tests uses ($CORVANE_PROFILE), as a test sees it.
    Profile m_profile{DefaultProfilePath("corvane")};

    // Replaces m_app, but the new application is built before the old one is destroyed. A test
    // that starts twice therefore resets m_app first, or the two would live side by side for a
    // moment.
    CVelApp& Start(const std::vector<std::string>& arguments, bool listen = false)
    {
        return StartWith(arguments, TestOptions(listen));
    }

    // Puts a file into the test's folder and returns its full path. An existing file is replaced,
    // and a name with a subfolder needs that folder to be there. The file is closed when the
    // function returns, so the bytes are on disk before the caller uses the path.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Titles in menu bar order with their "&" marks, so a comparison also covers the mnemonics.
    QStringList MenuTitles() const
    {
        QStringList titles;
        for (QAction* action : frame()->menuBar()->actions())
            titles.append(action->text());
        return titles;
    }
};

TEST_F(AppTest, NoArgumentsOpenQV1InAMaximizedWindow)
{
    Start({});
    ASSERT_EQ(frame()->DiaryWindows().size(), 1);
    EXPECT_EQ(frame()->DiaryWindows().first()->DocumentTitle(), "QV1");
    EXPECT_TRUE(frame()->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(frame()->windowTitle(), "Corvane - QV1");
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Edit", "&View", "&Tools", "&Options", "&Window", "&Help"}));

    // Untitled diaries are numbered upwards within a run, so the second one is QV2 although QV1 is
    // still open.
    m_app->OnFileNew();
    EXPECT_EQ(frame()->windowTitle(), "Corvane - QV2");
}

TEST_F(AppTest, WaitArgumentsOpenNothing)
{
    for (const char* argument : {"-e", "/E"}) {
        Start({argument});
        EXPECT_TRUE(frame()->DiaryWindows().isEmpty()) << argument;
        EXPECT_EQ(frame()->windowTitle(), "Corvane");
        EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&View", "&Tools", "&Help"}));
        // Ends this run before the loop starts the next one.
        m_app.reset();
    }
}

TEST_F(AppTest, FileArgumentOpensTheFileAndTitlesTheWindow)
{
    const QString path = WriteFile("monday.qvd", ExampleDiaryBytes());
    Start({path.toStdString()});
    ASSERT_EQ(frame()->DiaryWindows().size(), 1);
    CDiaryWindow* window = frame()->DiaryWindows().first();
    EXPECT_TRUE(window->DocumentTitle().startsWith("monday"));
    EXPECT_EQ(frame()->windowTitle(), "Corvane - " + window->DocumentTitle());
    EXPECT_EQ(window->document().meal(0).GetCount(), 2);
    EXPECT_EQ(frame()->RecentFiles().value(0), path);

    // The diary view shows the breakfast.
    auto* view = window->diaryView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->mealList()->count(), 2);
    // The list's user data starts with the food number and a semicolon; row 1 is the second
    // breakfast entry, food 98.
    EXPECT_TRUE(view->mealList()->model()->index(1, 0).data(Qt::UserRole).toString().startsWith("98;"));

    // Opening it again shows the same window.
    EXPECT_EQ(m_app->OpenDocumentFile(QFile::encodeName(path).toStdString()), window);
    EXPECT_EQ(frame()->DiaryWindows().size(), 1);
}

TEST_F(AppTest, AFileThatCannotBeReadIsReportedAndOpensNoWindow)
{
    // Only the first 20 bytes are kept, so the file breaks off inside its entries: it can be
    // opened, but not read to the end as a diary.
    const QString damaged = WriteFile("damaged.qvd", ExampleDiaryBytes().left(20));
    for (const QString& path : {damaged, m_dir.filePath("missing.qvd")}) {
        // Queued before Start, since the box comes up while the command line is handled. TearDown
        // also fails the test if an answer is left over.
        test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
        Start({path.toStdString()});
        EXPECT_TRUE(frame()->DiaryWindows().isEmpty());
        EXPECT_EQ(test_hooks::LastMessageBoxCaption(), "Quillet Nutrition Series");
        m_app.reset();
    }
    // The log is cleared in SetUp and not by a new start, so it holds one message from each of the
    // two runs, in order.
    const QStringList log = test_hooks::MessageBoxLog();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], "Unexpected file format.");
    EXPECT_TRUE(log[1].contains("Cannot find this file.")) << log[1].toStdString();
}

// Opening a FIFO or a device as a diary neither hangs nor brings the program down: a message,
// and the windows that are open stay open.
TEST_F(AppTest, AFifoOrADeviceIsReportedAndTheOpenDiariesStay)
{
    const QString fifo = m_dir.filePath("fifo.qvd");
    // Opening a FIFO for reading normally blocks until a writer turns up, and /dev/zero never
    // reaches an end. Either would hang a plain read of the whole file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Start({});
    for (const QString& path : {fifo, QStringLiteral("/dev/zero")}) {
        test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
        EXPECT_EQ(m_app->OpenDocumentFile(QFile::encodeName(path).toStdString()), nullptr);
        EXPECT_EQ(test_hooks::LastMessageBoxText(), "Unexpected file format.");
    }
    EXPECT_EQ(frame()->DiaryWindows().size(), 1);
}

// A file name is bytes that need not be UTF-8 (a name from an old Latin-1 system): it opens from
// the command line, a dropped file, the recent list and an open request, and saves under itself.
TEST_F(AppTest, FileNamesThatAreNotUtf8OpenAndSaveUnderThemselves)
{
    const std::string folder = QFile::encodeName(m_dir.path()).toStdString();
    // The byte 0xE9 starts a three-byte sequence in UTF-8, but a full stop follows it, so the name
    // cannot be decoded and encoded again without loss.
    const std::string latin1 = folder + "/caf\xe9.qvd";
    std::ofstream(latin1, std::ios::binary) << ExampleDiaryBytes().toStdString();
    // Finds the window by comparing the raw bytes of the path. A path that went through a lossy
    // text conversion on any of the four routes would not match, and the result would be null.
    const auto windowOf = [&] {
        for (CDiaryWindow* window : frame()->DiaryWindows())
            if (window->document().GetPathName() == latin1)
                return window;
        return static_cast<CDiaryWindow*>(nullptr);
    };
    const auto closeIt = [&] {
        windowOf()->close();
        // Closing may only schedule the window's deletion. Delivering the deferred deletes here
        // makes sure it is gone, so that the next route has to open the file anew and cannot just
        // find the old window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(windowOf(), nullptr);
    };

    Start({latin1}, /*listen=*/true);
    ASSERT_NE(windowOf(), nullptr) << "command line";
    EXPECT_EQ(windowOf()->document().meal(0).GetCount(), 2);
    EXPECT_TRUE(windowOf()->DoSave());
    // EF BF BD is the UTF-8 form of the replacement character, which a lossy conversion puts in
    // place of the bad byte.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find("\xef\xbf\xbd"), std::string::npos) << "saved under another name";
    ASSERT_FALSE(m_app->recentFiles().GetEntries().empty());
    EXPECT_EQ(m_app->recentFiles().GetEntries().front(), latin1);

    closeIt();
    m_app->OnCommand(cmd::FileMru1);
    ASSERT_NE(windowOf(), nullptr) << "recent list";

    closeIt();
    QMimeData data;
    // Written as raw URI list text with the byte percent-encoded as %E9, because building the URL
    // from a QString would already need the name as text.
    data.setData("text/uri-list", "file://" + QByteArray::fromStdString(latin1).toPercentEncoding("/") + "\r\n");
    const QPoint centre = frame()->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame(), &enter);
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame(), &drop);
    ASSERT_NE(windowOf(), nullptr) << "dropped";

    closeIt();
    ASSERT_TRUE(CInstanceChannel::SendOpenRequest(m_dir.filePath("instance"), QByteArray::fromStdString(latin1)));
    // The request arrives through a local socket, so the event loop has to run before the window
    // can appear.
    EXPECT_TRUE(testing::WaitUntil([&] { return windowOf() != nullptr; })) << "open request";
}

// A personal food file renumbered by hand since the last start is said once.
TEST_F(AppTest, RenumberedPersonalFoodsAreSaidOnceAtStart)
{
    // The first line of the file is personal food 961. The first start remembers which name
    // belongs to the number.
    WriteFile("userfood.txt", "\"Granny lasagne\",350,600\n");
    Start({"--data-dir", m_dir.path().toStdString()});
    EXPECT_TRUE(test_hooks::MessageBoxLog().isEmpty());  // first seen: remembered
    m_app.reset();

    // The new first line takes number 961 and pushes the lasagne to 962, so diaries that hold 961
    // would now mean tea.
    WriteFile("userfood.txt", "\"Green tea\",240,2\n\"Granny lasagne\",350,600\n");
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    Start({"--data-dir", m_dir.path().toStdString()});
    ASSERT_EQ(test_hooks::MessageBoxLog().size(), 1);
    EXPECT_TRUE(test_hooks::LastMessageBoxText().startsWith("Personal food 961 has another name"));
    m_app.reset();
    Start({"--data-dir", m_dir.path().toStdString()});
    // The log still holds the one message of the second start; a repeated warning would make it
    // two, and no answer is queued for it.
    EXPECT_EQ(test_hooks::MessageBoxLog().size(), 1);  // not again
    m_app.reset();
}

// A personal food file that is there but cannot be read is said once, at start, with its name.
TEST_F(AppTest, AnUnreadablePersonalFoodFileIsSaidOnceAtStart)
{
    // A FIFO is there by name but is not a regular file, which sets this case apart from a folder
    // with no personal foods at all.
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir.filePath("userfood.txt")).constData(), 0600), 0);
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    Start({"--data-dir", m_dir.path().toStdString()});
    ASSERT_EQ(test_hooks::MessageBoxLog().size(), 1);
    EXPECT_EQ(test_hooks::LastMessageBoxText(),
              QStringLiteral("The personal food file %1/userfood.txt cannot be read (it is not a regular file). "
                             "Personal foods are not available.")
                  .arg(m_dir.path()));
    m_app.reset();
}

// The lines of a window's food list as the list box holds them.
QStringList FoodListLines(const CVelView& view)
{
    QStringList lines;
    for (int row = 0; row < view.foodList()->model()->rowCount(); ++row)
        lines << view.foodList()->model()->index(row, 0).data(Qt::UserRole).toString();
    return lines;
}

// Without a current row the index is invalid, its data is empty and the result is an empty string.
QString CurrentFoodListLine(const CVelView& view)
{
    return view.foodList()->currentIndex().data(Qt::UserRole).toString();
}

// A personal food deleted or renamed in Options > Personal Foods, or added by Save Meal as
// Personal Food, shows in every window's list at once, as searching again would show it.
TEST_F(AppTest, EveryWindowsFoodListFollowsTheChangedPersonalFoods)
{
    // The lines become foods 961, 962 and 963 in this order. Two contain "rice" and one does not,
    // so a change to each kind can be told apart in the search results.
    WriteFile("userfood.txt", "\"Rice cake\",9,35,1,7,0,0,0\n\"Apple crumble\",100,250,3,35,11,4,20\n"
                              "\"Rice pudding\",150,180,5,30,4,2,15\n");
    Start({"--data-dir", m_dir.path().toStdString()});
    m_app->OnFileNew();
    ASSERT_EQ(frame()->DiaryWindows().size(), 2);
    CVelView& searched = *frame()->DiaryWindows()[0]->diaryView();
    CVelView& listed = *frame()->DiaryWindows()[1]->diaryView();
    // The two windows show different kinds of list: this one the hits of a search, the other the
    // whole personal food database. Both must be refreshed, each in its own way.
    ASSERT_TRUE(searched.OnCommand(cmd::OptSearchFoodByName));
    searched.searchField()->setText(QStringLiteral("rice"));
    QTest::mouseClick(searched.globalButton(), Qt::LeftButton);
    const QStringList found = FoodListLines(searched);
    ASSERT_TRUE(found.contains("961;Rice cake"));
    // Selected so that the test can see whether the selection stays with the food when a row above
    // it goes away.
    searched.foodList()->setCurrentRow(static_cast<int>(found.indexOf("963;Rice pudding")));
    ASSERT_TRUE(listed.OnCommand(cmd::OptPersonalFoodDatabase));
    listed.foodList()->setCurrentRow(1);

    // Route does not return until the modal dialog closes, so the work on the dialog has to be
    // queued beforehand. The timer fires in the dialog's own event loop, when it is the active
    // modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CPersonalFoodsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->DeleteFood(0));
        // Index 1 is still the apple crumble, because a deleted food keeps its place and its
        // number; otherwise 962 and 963 would move down and diaries would point to other foods.
        EXPECT_TRUE(dialog->EditFood(1, {"Apple tart", test::NutrientValues({100, 250, 3, 35, 11, 4, 20})}));
        // Leaving with reject does not take the two changes back: they are made as soon as each
        // call succeeds.
        dialog->reject();
    });
    frame()->Route(cmd::OptPersonalFoods);
    // Derived from the list found earlier, so the built-in foods with "rice" in their names need
    // not be spelled out. Only the deleted food drops out.
    QStringList expected = found;
    expected.removeAll("961;Rice cake");
    EXPECT_EQ(FoodListLines(searched), expected);
    // The pudding moved up one row, so keeping the row number instead of the food would have
    // selected something else or nothing.
    EXPECT_EQ(CurrentFoodListLine(searched), "963;Rice pudding");
    EXPECT_EQ(FoodListLines(listed), (QStringList{"961;(deleted)", "962;Apple tart", "963;Rice pudding"}));
    EXPECT_EQ(CurrentFoodListLine(listed), "962;Apple tart");

    // A meal saved as a personal food from one window is listed by the other's search at once.
    QTest::mouseClick(listed.eatButton(), Qt::LeftButton);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CSaveMealAsFoodDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->nameField()->setText(QStringLiteral("Rice tart breakfast"));
        dialog->accept();
    });
    ASSERT_TRUE(listed.OnCommand(cmd::EditSaveMealAsFood));
    // The new food gets the next free number, 964, not the deleted 961, and its name matches the
    // search still in force.
    EXPECT_EQ(FoodListLines(searched), expected + QStringList{"964;Rice tart breakfast"});
    EXPECT_EQ(CurrentFoodListLine(searched), "963;Rice pudding");
    EXPECT_EQ(FoodListLines(listed).size(), 4);
}

// Requests that fail while a message box is up wait for it to close, then show in one box: no
// stack of nested boxes, however many come.
TEST_F(AppTest, FailedOpenRequestsShowOneBoxAtATime)
{
    Start({"-e"}, /*listen=*/true);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(CInstanceChannel::SendOpenRequest(m_dir.filePath("instance"),
                                                      QFile::encodeName(m_dir.filePath("missing%1.qvd").arg(i))));
    // The watcher polls every 20 ms while the event loop runs and keeps the largest number of
    // visible message boxes it saw at one moment.
    int mostAtOnce = 0;
    QStringList shown;
    QElapsedTimer clock;
    clock.start();
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QList<QMessageBox*> boxes;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                boxes.append(box);
        mostAtOnce = std::max(mostAtOnce, int(boxes.size()));
        // Each box stays up a while, so that the other requests arrive while it is shown.
        if (clock.elapsed() > 400 && !boxes.isEmpty()) {
            shown.append(boxes.last()->text());
            boxes.last()->accept();
            clock.restart();
        }
    });
    watcher.start(20);
    // Counts the failures over all the texts, not the boxes, so the wait ends when each of the six
    // missing files has been reported, however they were grouped.
    ASSERT_TRUE(testing::WaitUntil(
        [&] { return shown.join(QString()).count(QStringLiteral("Cannot find this file.")) == 6; }, 10000));
    // Leaves time for a surplus box to appear before the number of boxes is checked.
    QTest::qWait(500);
    watcher.stop();
    EXPECT_EQ(mostAtOnce, 1);
    // One box for what failed first and a second one that gathers everything that failed while it
    // was up, for example one file and then five.
    EXPECT_EQ(shown.size(), 2) << shown.join("|").toStdString();
}

TEST_F(AppTest, MessageBoxesCarryTheCaptionAndTheDialogColours)
{
    Start({"-e"});
    QString caption;
    QColor background;
    QColor text;
    int width = 0;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        caption = box->windowTitle();
        background = box->palette().color(box->backgroundRole());
        // Qt gives the text label of a QMessageBox this object name; the text colour has to be
        // read there because the label has a palette role of its own.
        if (const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            text = label->palette().color(label->foregroundRole());
        width = box->width();
        // Return presses the default button, which closes the box and lets the call below return
        // Ok.
        QTest::keyClick(box, Qt::Key_Return);
    });
    // No answer is queued here, so a real box is shown and its looks can be examined.
    EXPECT_EQ(MessageBox(frame(), "Hello"), QMessageBox::Ok);
    EXPECT_EQ(caption, "Quillet Nutrition Series");
    // Wide enough for the window manager to show the whole caption beside its buttons.
    QFont bold = frame()->font();
    bold.setBold(true);
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(caption) + 4 * QFontMetrics(bold).height());
    EXPECT_EQ(background, QColor(0xff, 0xff, 0xff)) << background.name().toStdString();
    EXPECT_EQ(text, QColor(0x00, 0x00, 0xff)) << text.name().toStdString();
}

TEST_F(AppTest, SaveChangesPromptOnClose)
{
    Start({});
    CDiaryWindow* window = frame()->DiaryWindows().first();
    window->document().meal(2).Add(98, 50);
    window->document().SetModifiedFlag();

    // Cancel keeps the window.
    test_hooks::PushMessageBoxAnswer(QMessageBox::Cancel);
    // Route may report the command as handled although the user cancelled, so the condition joins
    // its result with the window list: it fails only if the diary really went away.
    EXPECT_FALSE(frame()->Route(cmd::FileClose) && frame()->DiaryWindows().isEmpty());
    EXPECT_EQ(test_hooks::LastMessageBoxText(), "Save Changes to Untitled?");
    ASSERT_EQ(frame()->DiaryWindows().size(), 1);

    // Yes saves (asking for a name first), then closes.
    const QString path = m_dir.filePath("lunch");
    test_hooks::PushMessageBoxAnswer(QMessageBox::Yes);
    // The name is given without an extension; the checks below expect the file with ".qvd" added,
    // both on disk and in the recent list.
    test_hooks::PushFileDialogAnswer(path);
    frame()->Route(cmd::FileClose);
    QApplication::processEvents();
    EXPECT_TRUE(frame()->DiaryWindows().isEmpty());
    QFile saved(path + ".qvd");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.size(), 2 * 5 + 2 + 15);  // five empty meals, lunch's count, one entry
    EXPECT_EQ(frame()->RecentFiles().value(0), path + ".qvd");

    // No discards.
    CDiaryWindow* other = m_app->OpenDocumentFile(QFile::encodeName(path + ".qvd").toStdString());
    ASSERT_NE(other, nullptr);
    other->document().meal(2).RemoveAll();
    other->document().SetModifiedFlag();
    test_hooks::PushMessageBoxAnswer(QMessageBox::No);
    frame()->Route(cmd::FileClose);
    QApplication::processEvents();
    EXPECT_TRUE(frame()->DiaryWindows().isEmpty());
    EXPECT_EQ(test_hooks::LastMessageBoxText(), "Save Changes to " + path + ".qvd?");
    // Still 2 x 5 + 2 + 15 = 27 bytes. Had the emptied diary been saved, six empty meals would
    // have left 12.
    EXPECT_EQ(QFileInfo(path + ".qvd").size(), 27);
}

TEST_F(AppTest, ExitAsksForEveryModifiedDocumentAndCancelStopsIt)
{
    Start({});
    m_app->OnFileNew();
    for (CDiaryWindow* window : frame()->DiaryWindows())
        window->document().SetModifiedFlag();

    // The answers are used in order: the first diary is discarded and closes, the cancel at the
    // second stops the exit. One window is therefore left, and the frame stays visible.
    test_hooks::PushMessageBoxAnswer(QMessageBox::No);
    test_hooks::PushMessageBoxAnswer(QMessageBox::Cancel);
    frame()->Route(cmd::AppExit);
    QApplication::processEvents();
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(frame()->DiaryWindows().size(), 1);

    test_hooks::PushMessageBoxAnswer(QMessageBox::No);
    frame()->Route(cmd::AppExit);
    QApplication::processEvents();
    EXPECT_FALSE(frame()->isVisible());
}

// Options > Units: the choice goes to the profile and to every diary view's panel at once; the
// diaries saved keep their bytes.
TEST_F(AppTest, UnitsReachThePanelAndLeaveTheFilesAlone)
{
    const QString original = WriteFile("day.qvd", ExampleDiaryBytes());
    Start({original.toStdString()});
    CDiaryWindow* window = frame()->DiaryWindows().first();
    // The panel is looked up and its cell read anew at each call, so the same lambda serves before
    // and after the change of units. Column kEnergy of row 5 holds the unit, and of row 3 the day
    // total.
    const auto unitCell = [window] {
        return PanelCellText(window->diaryView()->findChild<CAnalysisPanel*>()->Model(), 5, kEnergy);
    };
    const auto dayEnergy = [window] {
        return PanelCellText(window->diaryView()->findChild<CAnalysisPanel*>()->Model(), 3, kEnergy);
    };
    EXPECT_EQ(unitCell(), "kcalorie");
    // Kept as shown before the change: the kilojoule value below is expected to be the conversion
    // of this number.
    const std::string kcal = dayEnergy();
    ASSERT_NE(FindCommand(cmd::OptUnits), nullptr);
    EXPECT_TRUE(frame()->QueryState(cmd::OptUnits).enabled);

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CUnitsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QComboBox*>("energy")->setCurrentIndex(1);
        dialog->findChild<QComboBox*>("weight")->setCurrentIndex(1);
        dialog->findChild<QComboBox*>("height")->setCurrentIndex(1);
        dialog->accept();
    });
    frame()->Route(cmd::OptUnits);
    EXPECT_EQ(m_app->context().displayUnits(),
              (DisplayUnits{EnergyUnit::Kilojoule, WeightUnit::Kilogram, HeightUnit::Centimetre}));
    EXPECT_EQ(m_profile.GetString("Units", "Energy", ""), "kJ");
    EXPECT_EQ(unitCell(), "kjoule");
    EXPECT_EQ(dayEnergy(), std::to_string(EnergyInUnit(std::stoll(kcal), EnergyUnit::Kilojoule)));

    // The units alone do not touch the diary, so it is marked as modified to force a real save.
    // The bytes must then match the original.
    window->document().SetModifiedFlag(true);
    ASSERT_TRUE(window->DoSave());
    QFile saved(original);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), ExampleDiaryBytes());

    // The next start takes the stored choice, a cancelled dialog changes nothing.
    m_app.reset();
    Start({});
    EXPECT_EQ(frame()->DiaryWindows().first()->diaryView()->energyUnit(), EnergyUnit::Kilojoule);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CUnitsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QComboBox*>("energy")->setCurrentIndex(0);
        // The choice in the box was moved back to index 0, but without OK it must not reach the
        // context.
        dialog->reject();
    });
    frame()->Route(cmd::OptUnits);
    EXPECT_EQ(m_app->context().displayUnits().energy, EnergyUnit::Kilojoule);
    // The profile outlives this test, and later ones expect the panel in its default units.
    for (const char* key : {"Energy", "Weight", "Height"})
        m_profile.WriteString("Units", key, "");
}

TEST_F(AppTest, SaveAsAsksBeforeReplacingAFile)
{
    // Twelve zero bytes are a valid diary with six empty meals, two bytes for each count. The size
    // alone later tells whether the file was replaced.
    const QString existing = WriteFile("old.qvd", QByteArray(12, '\0'));
    Start({});
    CDiaryWindow* window = frame()->DiaryWindows().first();
    window->document().meal(0).Add(5, 28);

    test_hooks::PushFileDialogAnswer(existing);
    // The name is asked for first and the replacement confirmed after it. Each question has its
    // own queue, so the order of the two pushes does not matter.
    test_hooks::PushMessageBoxAnswer(QMessageBox::No);
    EXPECT_FALSE(window->DoSaveAs());
    EXPECT_EQ(QFileInfo(existing).size(), 12);
    EXPECT_TRUE(test_hooks::LastMessageBoxText().startsWith("old.qvd already exists."));

    test_hooks::PushFileDialogAnswer(existing);
    test_hooks::PushMessageBoxAnswer(QMessageBox::Yes);
    EXPECT_TRUE(window->DoSaveAs());
    // The count and one entry of breakfast, 2 + 15, and five empty meals of 2 bytes each make 27.
    EXPECT_EQ(QFileInfo(existing).size(), 2 + 15 + 10);
    EXPECT_EQ(frame()->windowTitle(), "Corvane - " + window->DocumentTitle());
    EXPECT_TRUE(window->DocumentTitle().startsWith("old"));
}

TEST_F(AppTest, OpenRequestsFromAnotherLaunch)
{
    const QString path = WriteFile("sent.qvd", ExampleDiaryBytes());
    Start({"-e"}, /*listen=*/true);
    ASSERT_TRUE(m_app->instanceChannel()->IsListening());

    // A second instance must not take the name over while this one lives.
    CInstanceChannel second;
    EXPECT_FALSE(second.Listen(m_dir.filePath("instance")));

    // Writes bytes straight to the socket, because SendOpenRequest formats its own message and
    // could not produce the malformed ones.
    const auto sendRaw = [&](const QByteArray& bytes) {
        QLocalSocket socket;
        socket.connectToServer(m_dir.filePath("instance"));
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(bytes);
        socket.waitForBytesWritten(2000);
        socket.disconnectFromServer();
    };
    // Each message misses the accepted form in one way: no quotes round the name, no square
    // brackets, a newline after a valid request, and text that is no request at all.
    for (const QByteArray& malformed :
         {QByteArray("[open(") + path.toUtf8() + ")]", QByteArray("open(\"") + path.toUtf8() + "\")",
          QByteArray::fromStdString(FormatOpenRequest(path.toStdString())) + "\n", QByteArray("garbage")}) {
        sendRaw(malformed);
    }
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a
    // wrongly accepted message time to open its window.
    QTest::qWait(300);
    EXPECT_TRUE(frame()->DiaryWindows().isEmpty());

    // A name the receiver would refuse is not sent (the launch opens it itself).
    EXPECT_FALSE(
        CInstanceChannel::SendOpenRequest(m_dir.filePath("instance"), QFile::encodeName(m_dir.filePath("a\"b.qvd"))));

    ASSERT_TRUE(CInstanceChannel::SendOpenRequest(m_dir.filePath("instance"), QFile::encodeName(path)));
    ASSERT_TRUE(testing::WaitUntil([&] { return frame()->DiaryWindows().size() == 1; }, 3000));
    EXPECT_TRUE(frame()->windowTitle().startsWith("Corvane - sent"));
}

TEST_F(AppTest, ToolCommandsRunFromTheRouterWithAndWithoutADiary)
{
    Start({"-e"});
    int runs = 0;
    int diaryRuns = 0;
    m_app->context().router().setHandler(cmd::ToolBodyMassIndex, [&] { ++runs; });
    // A diary handler is run only while a diary window is open, so the command is greyed now and
    // works after OnFileNew below.
    m_app->context().router().setDiaryHandler(cmd::OptFatWarningLevel, [&] { ++diaryRuns; });

    EXPECT_TRUE(frame()->Route(cmd::ToolBodyMassIndex));
    EXPECT_FALSE(frame()->QueryState(cmd::OptFatWarningLevel).enabled);
    EXPECT_FALSE(frame()->Route(cmd::OptFatWarningLevel));
    // Commands nobody handles yet are greyed.
    m_app->context().router().removeHandler(cmd::ToolDietTracker);
    EXPECT_FALSE(frame()->QueryState(cmd::ToolDietTracker).enabled);
    EXPECT_FALSE(frame()->QueryState(cmd::FileSave).enabled);

    m_app->OnFileNew();
    frame()->action(cmd::ToolBodyMassIndex)->trigger();
    EXPECT_TRUE(frame()->Route(cmd::OptFatWarningLevel));
    EXPECT_TRUE(frame()->QueryState(cmd::FileSave).enabled);
    // One run came through Route without a diary and one through the menu action with a diary
    // open.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(diaryRuns, 1);

    // The handlers refer to the local counters, and the application lives on until TearDown. They
    // have to be removed before the counters go out of scope.
    m_app->context().router().removeHandler(cmd::ToolBodyMassIndex);
    m_app->context().router().removeHandler(cmd::OptFatWarningLevel);
}

TEST_F(AppTest, StatusBarShowsPromptsIdleTextAndTheCaloricEquivalence)
{
    Start({});
    // The new diary's view has reported that no food is selected: no caloric equivalence text.
    EXPECT_EQ(frame()->MessageText(), "");
    QStatusTipEvent tip(FindCommand(cmd::FileOpen)->prompt);
    QApplication::sendEvent(frame(), &tip);
    EXPECT_EQ(frame()->MessageText(), "Open an existing document");
    // Qt sends a status tip with empty text when the pointer leaves an item, which brings back the
    // idle text.
    QStatusTipEvent idle{QString()};
    QApplication::sendEvent(frame(), &idle);
    EXPECT_EQ(frame()->MessageText(), "For Help, press F1");

    // Highlighting an item of an open menu shows its prompt.
    QMenu* file = frame()->menuBar()->actions().at(0)->menu();
    frame()->menuBar()->setActiveAction(frame()->menuBar()->actions().at(0));
    // The highlighted item can only be tested once the menu has really opened, so the wait comes
    // before setActiveAction.
    ASSERT_TRUE(testing::WaitUntil([&] { return file->isVisible(); }));
    file->setActiveAction(frame()->action(cmd::FileSaveAs));
    EXPECT_EQ(frame()->MessageText(), "Save the active document with a new name");
    file->hide();

    // The diary view reports its current food; the status bar shows its caloric equivalence.
    m_profile.WriteInt("CalExp", "Current Weight", 150);
    m_profile.WriteInt("CalExp", "Favorite Activity", 0);
    CVelView* view = frame()->ActiveDiaryWindow()->diaryView();
    emit view->currentFoodEnergyChanged(250);
    EXPECT_EQ(frame()->MessageText(), "Caloric equivalence: 27 minutes of Aerobic dance, intense");
    // -1 is the view's sign for no current food: the text is cleared, and the idle prompt does not
    // take its place.
    emit view->currentFoodEnergyChanged(-1);
    EXPECT_EQ(frame()->MessageText(), "");
}

TEST_F(AppTest, WordSearchSaysSoOnTheStatusBarAndSearchByWordsIsAnOption)
{
    Start({});
    auto* view = frame()->DiaryWindows().first()->diaryView();
    ASSERT_NE(view, nullptr);
    const auto firstFood = [view] {
        return view->foodList()->model()->index(0, 0).data(CFoodListBox::FoodRole).toInt();
    };
    frame()->action(cmd::OptSearchFoodByName)->trigger();
    view->searchField()->setText(QStringLiteral("chicken breast"));
    QTest::keyClick(view->searchField(), Qt::Key_Return);
    EXPECT_EQ(frame()->MessageText(), "No exact match; showing foods with all the words");
    // No name holds the two words side by side, so the search falls back to names that contain
    // both of them anywhere.
    EXPECT_EQ(view->foodList()->count(), 3);

    view->searchField()->setText(QStringLiteral("whole milk"));
    QTest::keyClick(view->searchField(), Qt::Key_Return);
    // Food 112 is named "Milk, whole, 3.3% fat", so the plain search for the phrase "whole milk"
    // does not put it first.
    EXPECT_NE(firstFood(), 112);            // the names that contain "whole milk", in number order
    EXPECT_EQ(frame()->MessageText(), "");  // the note went with the list it was about

    QAction* words = frame()->action(cmd::OptSearchByWords);
    ASSERT_NE(words, nullptr);
    EXPECT_TRUE(words->isCheckable());
    EXPECT_FALSE(frame()->QueryState(cmd::OptSearchByWords).checked);  // off until chosen
    words->trigger();
    EXPECT_TRUE(frame()->QueryState(cmd::OptSearchByWords).checked);
    EXPECT_EQ(m_profile.GetInt("Options", "Search by Words", 0), 1);
    // The same text is searched again; only the option has changed, and the food whose words match
    // best now leads.
    QTest::keyClick(view->searchField(), Qt::Key_Return);
    EXPECT_EQ(firstFood(), 112);  // Milk, whole, 3.3% fat
    // The second trigger switches the option off again, which also leaves the shared profile as it
    // was.
    words->trigger();
    EXPECT_EQ(m_profile.GetInt("Options", "Search by Words", 1), 0);
}

TEST_F(AppTest, ToolbarHasTheButtonsInOrderWithIconsAndTips)
{
    Start({"-e"});
    // The toolbar is written down as one line of command numbers, with "|" for a separator, so a
    // moved, lost or added button shows as a difference in a single string.
    QStringList layout;
    for (QAction* action : frame()->toolBar()->actions()) {
        if (action->isSeparator()) {
            layout.append("|");
            continue;
        }
        EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
        EXPECT_FALSE(action->statusTip().isEmpty());
        EXPECT_FALSE(action->whatsThis().isEmpty());
        layout.append(QString::number(action->data().toInt()));
    }
    EXPECT_EQ(layout.join(' '), "57600 57601 57603 | 32960 32961 32962 32963 | 57607 57664 | 32936 32937 | 57643 57644 "
                                "| 57635 57634 57637 57633 | "
                                "32943 32794 32780 | 32944 32945 | 32793 | 32772 32773 32777 | 57668");
}

TEST_F(AppTest, MenusCarryEveryItemOfTheDiaryWindow)
{
    Start({});
    QStringList lines;
    for (QAction* top : frame()->menuBar()->actions()) {
        QStringList items;
        for (QAction* item : top->menu()->actions()) {
            if (item->isSeparator())
                items.append("-");
            else if (item->isVisible())
                items.append(item->data().isValid() ? QString::number(item->data().toInt()) : item->text());
        }
        lines.append(top->text() + ": " + items.join(' '));
    }
    const QStringList expected = {
        "&File: 57600 57601 57602 57603 57604 32967 - 32960 32961 32962 32963 - 57607 57606 - Recent File - 57665",
        "&Edit: 57643 57644 - 57635 57634 57637 57633 - 32953",
        "&View: 32785 32786 - 32936 32937 33000 33001 - 59392 59393",
        "&Tools: 32780 - 32768 32776 32943 32944 32945 32966 - 32769 32909",
        "&Options: 32772 32950 32773 32777 32952 - 32941 - 32778 32793 - 32782 32794 32970 - 32903 &Right Mouse Button "
        "Options - "
        "32964 32965",
        "&Window: 57650 57651 57649",
        "&Help: 57666 57667 - 57664",
    };
    EXPECT_EQ(lines, expected) << lines.join(QLatin1Char('\n')).toStdString();

    // The Window menu lists the open diary windows, the current one checked.
    m_app->OnFileNew();
    QMenu* windowMenu = frame()->menuBar()->actions().at(5)->menu();
    // The window entries are filled in when the menu is about to open, so the signal is sent by
    // hand instead of showing the menu.
    emit windowMenu->aboutToShow();
    QStringList windows;
    for (QAction* item : windowMenu->actions())
        if (item->text().startsWith('&') && item->isCheckable())
            windows.append(item->text() + (item->isChecked() ? "*" : ""));
    EXPECT_EQ(windows, (QStringList{"&1 QV1", "&2 QV2*"}));

    EXPECT_EQ(frame()->action(cmd::FileSave)->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(frame()->action(cmd::EditCutMeal)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}));
}

TEST_F(AppTest, HelpTopicsAndTheirLinksExist)
{
    Start({"-e"});
    // Collects the topic of every command that has one and the target of every link in the help
    // pages, and looks each up among the resources at the end.
    QStringList pages;
    for (const CommandInfo& info : AllCommands()) {
        if (!info.helpTopic.isEmpty())
            pages.append(info.helpTopic);
    }
    const QDir help(":/corvane/help");
    const QStringList files = help.entryList({"*.html"});
    ASSERT_FALSE(files.isEmpty());
    // Stops at a quote or a "#", so "files.html#open" is checked as "files.html", while a link
    // inside the same page, which starts with "#", is not matched.
    const QRegularExpression link("href=\"([^\"#]+)");
    for (const QString& file : files) {
        QFile page(help.filePath(file));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        for (auto it = link.globalMatch(text); it.hasNext();)
            pages.append(it.next().captured(1));
    }
    for (const QString& page : pages)
        EXPECT_TRUE(QFile::exists(help.filePath(page))) << page.toStdString();

    m_app->ShowHelp("files.html");
    ASSERT_NE(m_app->helpWindow(), nullptr);
    EXPECT_EQ(m_app->helpWindow()->CurrentTopic(), "files.html");
}

TEST_F(AppTest, DroppedFilesOpen)
{
    const QString a = WriteFile("a.qvd", ExampleDiaryBytes());
    // Twelve zero bytes read as six empty meals, so this opens as a valid diary.
    const QString b = WriteFile("b.qvd", QByteArray(12, '\0'));
    Start({"-e"});
    QMimeData data;
    // Two files in one drop: each has to get a window of its own.
    data.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    const QPoint centre = frame()->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame(), &drop);
    EXPECT_EQ(frame()->DiaryWindows().size(), 2);
}

TEST_F(AppTest, LockIndicatorsFollowTheLockKeys)
{
    Start({"-e"});
    QLabel* caps = nullptr;
    for (QLabel* label : frame()->statusBar()->findChildren<QLabel*>())
        if (label->text() == "CAP")
            caps = label;
    ASSERT_NE(caps, nullptr);
    // The lock state at the start is not known, so the test only asks that one key press changes
    // the indicator.
    const bool before = caps->isEnabled();
    QTest::keyClick(frame()->windowHandle(), Qt::Key_CapsLock);
    EXPECT_NE(caps->isEnabled(), before);
}

TEST_F(AppTest, F1OpensTheTopicOfTheCurrentWindow)
{
    Start({"-e"});
    frame()->Route(cmd::HelpCurrent);
    ASSERT_NE(m_app->helpWindow(), nullptr);
    EXPECT_EQ(m_app->helpWindow()->CurrentTopic(), "mainwindow.html");
    m_app->OnFileNew();
    frame()->activateWindow();
    frame()->Route(cmd::HelpCurrent);
    EXPECT_EQ(m_app->helpWindow()->CurrentTopic(), "diary.html");

    // In a running tool dialog F1 opens that tool's page, in a window the dialog owns.
    QDialog dialog(frame());
    // The object name is what selects the help page; any dialog with this name gets the topic of
    // that tool.
    dialog.setObjectName("CCaloricNeedDlg");
    QString topic;
    QWidget* helpParent = nullptr;
    // Topic and parent are read while the dialog is running, because F1 has to work inside its
    // modal loop, where the main window gets no keys.
    QTimer::singleShot(0, [&] {
        QTest::keyClick(dialog.windowHandle(), Qt::Key_F1);
        if (m_app->helpWindow()) {
            topic = m_app->helpWindow()->CurrentTopic();
            helpParent = m_app->helpWindow()->parentWidget();
        }
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(topic, "caloricneed.html");
    EXPECT_EQ(helpParent, &dialog);
}

TEST_F(AppTest, WhatsThisOnAControlWithoutTextStillAnswers)
{
    Start({"-e"});
    QDialog dialog(frame());
    dialog.setWindowTitle("Body Mass Index");
    // The label has no What's This text of its own, so the answer has to come from the
    // application.
    auto* field = new QLabel("21", &dialog);
    dialog.show();

    // Qt shows the text in a private widget class, which can only be recognised by its class name
    // among the top-level widgets.
    const auto whatsThatShown = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QWhatsThat") && top->isVisible())
                return true;
        return false;
    };
    ASSERT_FALSE(whatsThatShown());
    // Qt first asks whether a widget has an answer at all, and that query must be accepted; the
    // second event then requests the text itself.
    QHelpEvent query(QEvent::QueryWhatsThis, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &query);
    EXPECT_TRUE(query.isAccepted());
    QHelpEvent click(QEvent::WhatsThis, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &click);
    EXPECT_TRUE(whatsThatShown());
    // The popup is a top-level widget that does not belong to the dialog, so it is taken down here
    // and cannot show up in a later test.
    QWhatsThis::hideText();
}

TEST_F(AppTest, RecentFilesGoToTheProfileAtTheEnd)
{
    const QString path = WriteFile("recent.qvd", ExampleDiaryBytes());
    Start({path.toStdString()});
    // Called directly, because the list is written to the profile at this point and not when the
    // file is opened.
    m_app->ExitInstance();
    EXPECT_EQ(QString::fromStdString(m_profile.GetString("Recent File List", "File1", "")), path);
}

TEST_F(AppTest, DesktopRegistrationWritesIntoTheUsersDataFolders)
{
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Guards the recursive delete below: if the folders were not the temporary ones, the test
    // would stop before touching the user's own settings.
    ASSERT_TRUE(data.startsWith(QDir::tempPath()));
    QDir(config).removeRecursively();
    QDir().mkpath(config);

    // The entry of an earlier version goes; someone else's file of that name stays.
    QDir().mkpath(data + "/applications");
    QFile legacy(data + "/applications/corvane.desktop");
    ASSERT_TRUE(legacy.open(QIODevice::WriteOnly));
    // Made with the program's own function for desktop entries, so that the registration can
    // recognise the old file as its own and remove it.
    legacy.write(QByteArray::fromStdString(MakeDesktopEntry("/old/corvane").value()));
    legacy.close();

    Start({"-e"});
    RegisterDesktopIntegration("/opt/corvane test/corvane");
    QFile entry(data + "/applications/io.github.corvane.Corvane.desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // The path holds a space, so it must be quoted in the Exec line, while the %f for the file
    // stays outside the quotes.
    EXPECT_TRUE(entry.readAll().contains("Exec=\"/opt/corvane test/corvane\" %f"));
    EXPECT_FALSE(QFile::exists(data + "/applications/corvane.desktop"));
    EXPECT_TRUE(QFile::exists(data + "/icons/hicolor/scalable/apps/io.github.corvane.Corvane.svg"));
    EXPECT_TRUE(QFile::exists(data + "/mime/packages/corvane-quillet30.xml"));
    EXPECT_TRUE(QFile::exists(data + "/icons/hicolor/scalable/mimetypes/application-x-quillet30.svg"));
    QFile mimeapps(config + "/mimeapps.list");
    ASSERT_TRUE(mimeapps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(mimeapps.readAll().contains("application/x-quillet30=io.github.corvane.Corvane.desktop;"));
    mimeapps.close();

    // Another program's default is left alone.
    ASSERT_TRUE(mimeapps.open(QIODevice::WriteOnly));
    mimeapps.write("[Default Applications]\napplication/x-quillet30=other.desktop;\n");
    mimeapps.close();
    // A second registration must leave the whole file as it is, byte for byte, not merely keep the
    // other program's line.
    RegisterDesktopIntegration("/opt/corvane test/corvane");
    ASSERT_TRUE(mimeapps.open(QIODevice::ReadOnly));
    EXPECT_EQ(mimeapps.readAll(), "[Default Applications]\napplication/x-quillet30=other.desktop;\n");
}

// The diary window of the example diary, active, with its view.
CVelView* OpenActiveExample(AppTest& test, CVelApp& app, const QString& path)
{
    CDiaryWindow* window = app.OpenDocumentFile(QFile::encodeName(path).toStdString());
    if (window == nullptr)
        return nullptr;
    app.mainFrame()->activateWindow();
    // Focus and shortcuts only work in an active window. If it does not become active in time the
    // caller gets null and stops, instead of failing later on key presses that went nowhere.
    if (!QTest::qWaitForWindowActive(app.mainFrame()))
        return nullptr;
    static_cast<void>(test);
    return window->diaryView();
}

TEST_F(AppTest, MealAcceleratorsWinOverTheEditFields)
{
    Start({"-e"});
    CVelView* view = OpenActiveExample(*this, *m_app, WriteFile("day.qvd", ExampleDiaryBytes()));
    ASSERT_NE(view, nullptr);
    CVelDoc& doc = view->document();
    // A reference to the session's own clipboard, so each check below sees its current contents.
    const CMeal& clipboard = m_app->context().diarySession().mealClipboard;
    // A disabled action does not react to its shortcut. The states are brought up to date by hand
    // before each key press, since the menus are not opened here.
    frame()->UpdateAllActions();

    // Find highest puts the cursor in the amount field; Ctrl+X there cuts the meal, not "50g".
    view->SetFindDirection(true);
    view->FindExtreme(kEnergy);
    ASSERT_TRUE(view->amountField()->hasFocus());
    const QString amount = view->amountField()->text();
    frame()->UpdateAllActions();
    // The line edit has a Ctrl+X of its own, so sending the key to the focused field shows which
    // of the two wins.
    QTest::keyClick(view->amountField(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(doc.meal(0).GetCount(), 0);
    EXPECT_EQ(clipboard.GetCount(), 2);
    // The field is empty now: Amt. OK writes nothing.
    QTest::mouseClick(view->amountOkButton(), Qt::LeftButton);
    EXPECT_EQ(doc.meal(0).GetCount(), 0);

    // Shift+Insert in the search field pastes the meal, Ctrl+Insert copies it.
    ASSERT_TRUE(frame()->Route(cmd::OptSearchFoodByName));
    ASSERT_TRUE(view->searchField()->hasFocus());
    const QString search = view->searchField()->text();
    frame()->UpdateAllActions();
    QTest::keyClick(view->searchField(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(doc.meal(0).GetCount(), 2);
    EXPECT_EQ(view->searchField()->text(), search);
    // Emptied so that the two entries counted after Ctrl+Insert can only have come from that copy.
    m_app->context().diarySession().mealClipboard.RemoveAll();
    frame()->UpdateAllActions();
    view->searchField()->setFocus();
    QTest::keyClick(view->searchField(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clipboard.GetCount(), 2);
    // Confirms that the amount field did hold text when Ctrl+X was pressed; on an empty field the
    // earlier check would prove little.
    EXPECT_FALSE(amount.isEmpty());
}

TEST_F(AppTest, AltEPressesIEatInsideADiaryWindow)
{
    Start({"-e"});
    CVelView* view = OpenActiveExample(*this, *m_app, WriteFile("day.qvd", ExampleDiaryBytes()));
    ASSERT_NE(view, nullptr);
    CVelDoc& doc = view->document();
    view->foodList()->setCurrentRow(1);
    // The list, the selector and the text field treat keys in different ways, so Alt+E is tried
    // from each of them.
    for (QWidget* focus : {static_cast<QWidget*>(view->foodList()), static_cast<QWidget*>(view->mealSelector()),
                           static_cast<QWidget*>(view->amountField())}) {
        const int before = doc.meal(0).GetCount();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_E, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return doc.meal(0).GetCount() == before + 1; }, 1000));
        // The Edit menu has the same mnemonic, and the key must not reach both.
        EXPECT_FALSE(frame()->menuBar()->activeAction()) << "the Edit menu opened as well";
    }
}

TEST_F(AppTest, TheFatIndicatorOpensTheFatWarningLevelThroughTheMenusRoute)
{
    Start({"-e"});
    CVelView* view = OpenActiveExample(*this, *m_app, WriteFile("day.qvd", ExampleDiaryBytes()));
    ASSERT_NE(view, nullptr);
    view->mealList()->setCurrentRow(0);
    CPictureButton* indicator =
        view->fatIndicatorBelow()->isVisible() ? view->fatIndicatorBelow() : view->fatIndicatorAtOrAbove();
    ASSERT_TRUE(indicator->isVisible());
    QString opened;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<CFatWarningDlg*>(QApplication::activeModalWidget())) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    });
    // The click opens the modal dialog and returns once the timer's lambda has rejected it. The
    // name stays empty if another dialog or none came up.
    QTest::mouseClick(indicator, Qt::LeftButton);
    EXPECT_EQ(opened, QStringLiteral("corvane::CFatWarningDlg"));
}

TEST_F(AppTest, TheFatWarningLevelConfirmedThroughTheMenuIsTheDiaryViewsLevel)
{
    Start({"-e"});
    CVelView* view = OpenActiveExample(*this, *m_app, WriteFile("day.qvd", ExampleDiaryBytes()));
    ASSERT_NE(view, nullptr);
    const int before = view->analysisPanel()->Input().fatWarningLevel;
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        if (auto* dialog = qobject_cast<CFatWarningDlg*>(QApplication::activeModalWidget())) {
            shown = true;
            // One key press in the spin control raises the level by one, which the stored value is
            // checked against.
            QTest::keyClick(dialog->findChild<QWidget*>(QStringLiteral("IDC_SPINFAT")), Qt::Key_Up);
            dialog->accept();
        }
    });
    ASSERT_TRUE(frame()->Route(cmd::OptFatWarningLevel));
    ASSERT_TRUE(shown);
    const int stored = m_profile.GetInt("Options", "Fat Warning Percent", 0);
    EXPECT_EQ(stored, before + 1);
    EXPECT_EQ(m_app->context().diarySession().fatWarningLevel, stored);
    // repaint draws at once, where update would only schedule it, so the panel's input can be read
    // on the next line.
    view->repaint();
    EXPECT_EQ(view->analysisPanel()->Input().fatWarningLevel, stored);
}

TEST_F(AppTest, ARoutedToolCommandRefreshesEveryDiaryPanel)
{
    Start({"-e"});
    CVelView* view = OpenActiveExample(*this, *m_app, WriteFile("day.qvd", ExampleDiaryBytes()));
    ASSERT_NE(view, nullptr);
    const int before = view->analysisPanel()->Model().rda[0].percent;
    // A stand-in for the caloric need dialog: its OK stores the values.
    constexpr CommandId kFakeTool = ToCommandId(39990);
    // Stands out from the "5" set up for all tests, so the recommended intake and with it the
    // percentages have to change.
    m_app->context().router().setHandler(kFakeTool, [this] { m_profile.WriteString("Caloric Need", "Activity", "1"); });
    // The handler only writes to the profile and tells no view. The panel can therefore only be
    // current if routing a command refreshes it.
    ASSERT_TRUE(frame()->Route(kFakeTool));
    m_app->context().router().removeHandler(kFakeTool);
    EXPECT_EQ(view->analysisPanel()->Input().recommendedIntake, LoadRecommendedIntake(m_profile, {}));
    EXPECT_NE(view->analysisPanel()->Model().rda[0].percent, before);
    // Puts the shared profile back for the later tests and reloads the panel from it.
    m_profile.WriteString("Caloric Need", "Activity", "5");
    view->RefreshPanel();
}

TEST_F(AppTest, TheCaloricEquivalenceGoesWithTheLastDiaryWindow)
{
    Start({});
    ASSERT_EQ(frame()->DiaryWindows().size(), 1);
    // Sets a text that is not the idle prompt, so the check at the end shows that closing the last
    // diary replaced it.
    frame()->SetMessageText(QStringLiteral("12 minutes of walking"));
    frame()->DiaryWindows().first()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame()->DiaryWindows().isEmpty(); }, 1000));
    QApplication::processEvents();
    EXPECT_EQ(frame()->MessageText(), QStringLiteral("For Help, press F1"));
}

// Dated days and the data folder: each test works in a data folder of its own.
class DatedDaysTest : public AppTest {
protected:
    // The base class goes first, as it clears the queues. The two options are then emptied, since
    // they sit in the profile shared by all tests and would change what a start opens or asks.
    void SetUp() override
    {
        AppTest::SetUp();
        m_data = m_dir.filePath("data");
        m_profile.WriteString(profile::kOptions, profile::kOpenTodayAtStart, "");
        m_profile.WriteString(profile::kOptions, profile::kMoveInDeclined, "");
    }
    // Puts the data folder option in front of the given arguments, so a file name passed by the
    // test still comes last.
    CVelApp& StartInData(std::vector<std::string> arguments = {})
    {
        arguments.insert(arguments.begin(), {"--data-dir", m_data.toStdString()});
        return Start(arguments);
    }
    // Asks the running application for the path, so it can only be used between a start and the
    // reset of m_app.
    QString DayPath(DayDate day) const { return QString::fromStdString(m_app->dataFolder().DayFile(day).string()); }
    CDiaryWindow* Active() const { return frame()->ActiveDiaryWindow(); }
    void Send(CommandId id) { frame()->Route(id); }

    QString m_data;
    // Taken once when the fixture is made, so all the dates in a test are counted from the same
    // day.
    const DayDate m_today = LocalToday();
};

TEST_F(DatedDaysTest, TheDataFolderIsTheOptionsThenTheVariablesThenTheDefault)
{
    StartInData();
    EXPECT_EQ(QString::fromStdString(m_app->dataFolder().Root().string()), m_data);
    struct stat info {};
    ASSERT_EQ(::stat(m_data.toLocal8Bit().constData(), &info), 0);
    // Only the owner may enter, read or write the folder that the start has made.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    m_app.reset();

    qputenv("CORVANE_DATA_DIR", m_dir.filePath("variable").toUtf8());
    Start({});
    EXPECT_EQ(QString::fromStdString(m_app->dataFolder().Root().string()), m_dir.filePath("variable"));
    m_app.reset();
    // The variable belongs to the whole process; left set, it would redirect every later start
    // that has no option.
    qunsetenv("CORVANE_DATA_DIR");

    Start({});
    EXPECT_EQ(QString::fromStdString(m_app->dataFolder().Root().string()),
              QString::fromUtf8(qgetenv("XDG_DATA_HOME")) + "/corvane");
}

TEST_F(DatedDaysTest, AFolderThatCannotBeUsedIsReportedOnceAndDiariesStillWork)
{
    const QString file = WriteFile("plain", "x");
    // The parent is a regular file, so the folder cannot be made whatever rights the user has, and
    // the system's reason is "Not a directory".
    m_data = file + "/corvane";
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    StartInData();
    EXPECT_TRUE(test_hooks::LastMessageBoxText().contains(m_data)) << test_hooks::LastMessageBoxText().toStdString();
    EXPECT_TRUE(test_hooks::LastMessageBoxText().contains("Not a directory"));
    EXPECT_EQ(test_hooks::MessageBoxLog().size(), 1);
    ASSERT_EQ(frame()->DiaryWindows().size(), 1);  // QV1 as always
    // Without a usable data folder the diary has no dated place to go, so Save asks for a name as
    // it does for any untitled diary.
    test_hooks::PushFileDialogAnswer(m_dir.filePath("named.qvd"));
    EXPECT_TRUE(Active()->DoSave());
    EXPECT_TRUE(QFile::exists(m_dir.filePath("named.qvd")));
}

TEST_F(DatedDaysTest, MovingInIsOfferedOnceAndCopiesWithoutMoving)
{
    // The files lie in the test's folder, which the options pass as the start folder; that is
    // where the program looks for data to move in.
    WriteFile("wt.dat", "weights");
    WriteFile("userfood.txt", "");
    test_hooks::PushMessageBoxAnswer(QMessageBox::No);
    StartInData();
    EXPECT_TRUE(test_hooks::LastMessageBoxText().contains("userfood.txt, wt.dat"));
    EXPECT_FALSE(QFile::exists(m_data + "/wt.dat"));
    m_app.reset();

    StartInData();  // declined: not asked again
    EXPECT_EQ(test_hooks::MessageBoxLog().size(), 1);
    m_app.reset();

    // Forgets the refusal. Without this the offer would not come again and the queued Yes would be
    // left over.
    m_profile.WriteString(profile::kOptions, profile::kMoveInDeclined, "");
    test_hooks::PushMessageBoxAnswer(QMessageBox::Yes);
    StartInData();
    QFile copied(m_data + "/wt.dat");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "weights");
    // The files are copied and not moved, so the originals stay where they were.
    EXPECT_TRUE(QFile::exists(m_dir.filePath("wt.dat")));
    m_app.reset();
    StartInData();  // the data folder has them now
    EXPECT_EQ(test_hooks::MessageBoxLog().size(), 2);

    // The weight tracker works on the data folder's file (an empty one: "weights" is no tracker).
    ASSERT_TRUE(QFile::remove(m_data + "/wt.dat"));
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<CWeightTrackerDlg*>(QApplication::activeModalWidget())) {
            opened = true;
            EXPECT_EQ(dialog->model().File(), m_app->dataFolder().WeightTrackerFile());
            dialog->reject();
        }
    });
    Send(cmd::ToolWeightTracker);
    EXPECT_TRUE(opened);
}

TEST_F(DatedDaysTest, ThePlanAndTheDietTrackerListTheDiariesOfTheOpenWindowsFolders)
{
    QDir().mkpath(m_dir.filePath("week"));
    const QString monday = WriteFile("week/monday.qvd", ExampleDiaryBytes());
    WriteFile("week/tuesday.qvd", ExampleDiaryBytes());
    // Lies in the same folder but has no diary extension, so it must not be listed.
    WriteFile("week/notes.txt", "no diary");
    StartInData();
    ASSERT_NE(m_app->OpenDocumentFile(QFile::encodeName(monday).toStdString()), nullptr);
    const QString folder = QFileInfo(monday).absolutePath();
    const QStringList expected{folder + "/monday.qvd", folder + "/tuesday.qvd"};

    QStringList planned;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<CWeightControlPlanDlg*>(QApplication::activeModalWidget())) {
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("diaryFiles"));
            // The test on the pointer covers a list that was not found: nothing is collected, and
            // the comparison after the dialog fails instead of the program crashing.
            for (int i = 0; list && i < list->count(); ++i) {
                planned << list->item(i)->text();
            }
            // The listed day is the one that is added.
            list->setCurrentRow(0);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("addToPlan")), Qt::LeftButton);
            DocumentResult read;
            // The expected sum is read from Monday's file independently of the dialog. Tuesday has
            // the same contents, so this compares the amount added, not the choice of day.
            const CNutrients mondayTotals =
                LoadDayTotals(m_app->context().foods(), QFile::encodeName(monday).toStdString(), read);
            EXPECT_GT(mondayTotals[kEnergy], 0);
            EXPECT_EQ(dialog->model().planSum()[kEnergy], mondayTotals[kEnergy]);
            dialog->reject();
        }
    });
    Send(cmd::ToolWeightControlPlan);
    EXPECT_EQ(planned, expected);

    QStringList recorded;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<CDietTrackerDlg*>(QApplication::activeModalWidget())) {
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("IDC_DIARYFILES"));
            for (int i = 0; list && i < list->count(); ++i) {
                recorded << list->itemText(i);
            }
            dialog->reject();
        }
    });
    Send(cmd::ToolDietTracker);
    EXPECT_EQ(recorded, expected);
}

TEST_F(DatedDaysTest, TodayPreviousAndNextStepThroughDaysAndSaveWithoutAsking)
{
    StartInData();
    EXPECT_FALSE(frame()->QueryState(cmd::FilePreviousDay).enabled);  // QV1 is no dated day
    EXPECT_FALSE(frame()->QueryState(cmd::FileNextDay).enabled);

    // The untitled QV1 stays open, so the dated day makes two windows.
    Send(cmd::FileToday);
    ASSERT_EQ(frame()->DiaryWindows().size(), 2);
    CDiaryWindow* today = Active();
    EXPECT_EQ(today->Day(), m_today);
    EXPECT_FALSE(today->document().IsModified());
    const QString todayName = QString::fromStdString(DayFileName(m_today));
    EXPECT_EQ(frame()->windowTitle(), "Corvane - " + DatedDayTitle(m_today, todayName));
    EXPECT_TRUE(today->windowTitle().endsWith("(" + todayName + ")"));
    EXPECT_TRUE(frame()->QueryState(cmd::FilePreviousDay).enabled);

    // Saved without a file dialog (none is queued), into days/.
    today->document().SetModifiedFlag();
    // TearDown checks only for unused answers, but a save that asked for a name would find none
    // queued; the dated path must come from the day itself.
    EXPECT_TRUE(today->DoSave());
    EXPECT_TRUE(QFile::exists(DayPath(m_today)));
    EXPECT_EQ(frame()->RecentFiles().value(0), DayPath(m_today));

    // Yesterday is missing: an empty day of that date, not saved.
    Send(cmd::FilePreviousDay);
    ASSERT_EQ(frame()->DiaryWindows().size(), 3);
    EXPECT_EQ(Active()->Day(), AddDays(m_today, -1));
    // Stepping to a day does not create its file; that waits for a save.
    EXPECT_FALSE(QFile::exists(DayPath(AddDays(m_today, -1))));
    // Back to today: the open window comes to the front, nothing opens twice.
    Send(cmd::FileNextDay);
    EXPECT_EQ(frame()->DiaryWindows().size(), 3);
    EXPECT_EQ(Active(), today);
    Send(cmd::FileToday);
    EXPECT_EQ(frame()->DiaryWindows().size(), 3);

    // A day with a file opens it, its entries and all.
    const DayDate earlier = AddDays(m_today, -5);
    QDir().mkpath(m_data + "/days");
    QFile day(DayPath(earlier));
    ASSERT_TRUE(day.open(QIODevice::WriteOnly));
    day.write(ExampleDiaryBytes());
    day.close();
    ASSERT_NE(m_app->OpenDay(earlier), nullptr);
    EXPECT_EQ(Active()->document().meal(0).GetCount(), 2);
    EXPECT_EQ(frame()->DiaryWindows().size(), 4);
    // A dated name elsewhere is an ordinary diary.
    const QString elsewhere = WriteFile(todayName, ExampleDiaryBytes());
    // Only files inside the data folder's days folder count as dated days; the same name in
    // another folder gives no day and a plain title.
    ASSERT_NE(m_app->OpenDocumentFile(elsewhere.toStdString()), nullptr);
    EXPECT_EQ(Active()->Day(), std::nullopt);
    EXPECT_EQ(frame()->windowTitle(), "Corvane - " + todayName);
}

TEST_F(DatedDaysTest, GoToDayMarksDaysWithFilesAndOpensTheOneChosen)
{
    const DayDate withFile = AddDays(m_today, -3);
    QDir().mkpath(m_data + "/days");
    // The path is relative to the test's folder, where "data" is the folder that StartInData
    // passes on.
    WriteFile("data/days/" + QString::fromStdString(DayFileName(withFile)), ExampleDiaryBytes());
    StartInData();
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CGoToDayDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        QCalendarWidget* calendar = dialog->calendar();
        EXPECT_EQ(calendar->selectedDate(), ToQDate(m_today));
        EXPECT_EQ(calendar->dateTextFormat(ToQDate(withFile)).fontWeight(), QFont::Bold);
        // The day after the one with a file has none and serves as the counter-check that not
        // every date is drawn bold.
        EXPECT_NE(calendar->dateTextFormat(ToQDate(AddDays(m_today, -2))).fontWeight(), QFont::Bold);
        calendar->setSelectedDate(ToQDate(withFile));
        // The key goes to the table inside the calendar, since that is the part that handles
        // Return and reports the chosen date.
        QTest::keyClick(calendar->findChild<QAbstractItemView*>(), Qt::Key_Return);
    });
    Send(cmd::FileGoToDay);
    ASSERT_TRUE(shown);
    EXPECT_EQ(Active()->Day(), withFile);
    EXPECT_EQ(Active()->document().meal(0).GetCount(), 2);
}

TEST_F(DatedDaysTest, SaveAsOfANewDiaryProposesTodayAndOpenTodayAtStartIsAnOption)
{
    StartInData();
    // An empty answer stands for a cancelled file dialog. The save fails, but the proposed name
    // has been recorded by then.
    test_hooks::PushFileDialogAnswer("");
    EXPECT_FALSE(Active()->DoSaveAs());
    EXPECT_EQ(test_hooks::LastSuggestedSaveName(), DayPath(m_today));
    // The folder for the days is made even though the dialog was cancelled, so that the proposed
    // path points to a real place.
    EXPECT_TRUE(QFileInfo(m_data + "/days").isDir());

    EXPECT_FALSE(frame()->QueryState(cmd::OptOpenTodayAtStart).checked);
    Send(cmd::OptOpenTodayAtStart);
    EXPECT_TRUE(frame()->QueryState(cmd::OptOpenTodayAtStart).checked);
    m_app.reset();
    StartInData();
    // Today's diary takes the place of the untitled one, so there is a single window.
    ASSERT_EQ(frame()->DiaryWindows().size(), 1);
    EXPECT_EQ(Active()->Day(), m_today);
    m_app.reset();
    // A file named on the command line still opens alone.
    StartInData({WriteFile("named.qvd", ExampleDiaryBytes()).toStdString()});
    ASSERT_EQ(frame()->DiaryWindows().size(), 1);
    EXPECT_EQ(Active()->Day(), std::nullopt);
}

TEST_F(DatedDaysTest, DataFolderDialogStoresAnotherFolderForTheNextStart)
{
    StartInData();
    CDataFolderDlg dialog(m_data, QString(), nullptr);
    // The answer names a regular file. The dialog must report it and keep its choice empty, so
    // that a bad folder is not stored.
    test_hooks::PushFileDialogAnswer(WriteFile("file", "x"));  // not a folder: refused
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    dialog.OnChange();
    EXPECT_TRUE(test_hooks::LastMessageBoxText().contains("cannot be used"));
    EXPECT_EQ(dialog.ChosenFolder(), "");
    test_hooks::PushFileDialogAnswer(m_dir.filePath("other"));
    dialog.OnChange();
    EXPECT_EQ(dialog.ChosenFolder(), m_dir.filePath("other"));
    EXPECT_TRUE(dialog.findChild<QLabel*>("state")->text().contains("next start"));

    // Through the command: the choice lands in the profile and counts after the option and variable.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<CDataFolderDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        // The run was started with the option, which ranks above the stored folder, and the dialog
        // has to say so.
        EXPECT_EQ(shown->findChild<QLabel*>("state")->text().contains("--data-dir"), true);
        test_hooks::PushFileDialogAnswer(m_dir.filePath("other"));
        shown->OnChange();
        // The choice is stored by OnChange already, so closing with reject does not lose it.
        shown->reject();
    });
    Send(cmd::OptDataFolder);
    m_app.reset();
    // Started without the option, and the variable is not set, so the folder from the profile
    // comes into force.
    Start({});
    EXPECT_EQ(QString::fromStdString(m_app->dataFolder().Root().string()), m_dir.filePath("other"));
    m_app.reset();
    // Emptied so that later tests that expect the default folder do not pick up this one.
    m_profile.WriteString(profile::kOptions, profile::kDataFolder, "");
}

}  // namespace
}  // namespace corvane
