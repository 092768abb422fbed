// Takes the screenshots of the AppStream metadata from the program itself, offscreen:
//   corvane_screenshots OUTPUT_FOLDER
// It works in a scratch home, so the user's own profile and files are never touched.
#include "core/diary/CDay.h"
#include "core/diary/DiaryFile.h"
#include "core/io/CommandLine.h"
#include "core/settings/Profile.h"
#include "gui/app/CMainFrame.h"
#include "gui/app/CVelApp.h"
#include "gui/dialogs/CCaloricNeedDlg.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Handling one event can queue others, such as a repaint after a layout, so the queue is run five
// times. It does not wait for timers that are not yet due.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Settles first so that the grab shows the finished layout. The image format follows from the
// path's suffix, and a missing output folder makes the save fail.
bool Save(QWidget* widget, const QString& path)
{
    Settle();
    if (widget->grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

// Returns 2 for wrong usage, 1 when a step or an image fails, and 0 only when both images were
// written.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // Must be set before the QApplication below, which picks its platform plugin as it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared ahead of the application objects, so the folder is removed only after they are
    // destroyed.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("CORVANE_PROFILE", (home.path() + "/corvane.INI").toUtf8());
    QApplication app(argc, argv);
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const std::filesystem::path profilePath = corvane::DefaultProfilePath("corvane");
    corvane::Profile profile(profilePath);
    // Answers of a user who has used the program, so no first-run question comes up.
    profile.WriteString("Caloric Need", "Age", "35");
    profile.WriteString("Caloric Need", "Ideal Weight", "150");
    profile.WriteString("Caloric Need", "Activity", "5");
    profile.WriteString("NIP", "F1", "1800");
    profile.WriteString("NIP", "T1", "2200");
    profile.WriteString("CalExp", "Current Weight", "150");

    // A breakfast of coffee, eggs and orange juice.
    corvane::CDay day;
    day.meal(0).Add(45, 180);
    day.meal(0).Add(167, 64);
    day.meal(0).Add(350, 249);
    const QString diary = home.filePath(QStringLiteral("breakfast.qvd"));
    if (!corvane::SaveDiaryFile(diary.toStdString(), day)) {
        std::fprintf(stderr, "cannot write the example day\n");
        return 1;
    }

    corvane::CVelApp::Options options;
    options.listen = false;
    options.registerDesktop = false;
    // The name lies in this run's scratch folder, so it differs from one run to the next.
    options.serverName = home.filePath(QStringLiteral("instance"));
    options.profilePath = profilePath;
    corvane::CVelApp velApp(options);
    if (!velApp.InitInstance(corvane::ParseCommandLine({diary.toStdString()})))
        return 1;
    QWidget* frame = velApp.mainFrame();
    frame->resize(1100, 760);
    frame->show();
    bool ok = Save(frame, out + QStringLiteral("/diary.png"));

    corvane::CCaloricNeedDlg need(velApp.context().profile(), frame);
    need.show();
    // Save stands before ok, so the dialog is still taken when the first image failed; that
    // failure then keeps the result false.
    ok = Save(&need, out + QStringLiteral("/caloric-need.png")) && ok;
    need.close();
    velApp.ExitInstance();
    return ok ? 0 : 1;
}
