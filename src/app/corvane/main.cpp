#include "core/io/CommandLine.h"
#include "core/settings/Profile.h"
#include "core/system/Version.h"
#include "gui/app/CFirstPaintQuit.h"
#include "gui/app/CInstanceChannel.h"
#include "gui/app/CVelApp.h"
#include "gui/app/Translations.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

bool HasDisplay()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    // Answered before anything needs a display, so they work from any terminal.
    const corvane::CommandLineAction early =
        corvane::ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (early.showVersion) {
        std::printf("corvane %.*s\n", int(corvane::ProgramVersion().size()), corvane::ProgramVersion().data());
        return 0;
    }
    if (early.showHelp) {
        std::fputs(corvane::CommandLineHelp("corvane").c_str(), stdout);
        return 0;
    }

    // Without a display Qt would abort; say what to do instead.
    if (!HasDisplay()) {
        std::fputs("corvane: no graphical display is available (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                   "Start it from a desktop session or under a virtual display (xvfb-run -a corvane),\n"
                   "or use the headless companion instead, e.g. corvane-cli --help\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvane"));
    // No display name: the window system would append " — Corvane" to every title, the main
    // window's "Corvane - day.qvd" and the message boxes' caption alike.
    QApplication::setApplicationVersion(
        QString::fromUtf8(corvane::ProgramVersion().data(), qsizetype(corvane::ProgramVersion().size())));
    QApplication::setDesktopFileName(QStringLiteral("io.github.corvane.Corvane"));
    corvane::InstallTranslations(app, QLocale::system());

    // Read again once Qt has taken its own options out, as bytes: a file name need not be UTF-8,
    // and a QString would not give such a name back unchanged.
    const corvane::CommandLineAction action =
        corvane::ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));

    // A running instance takes the file over; this launch then has nothing left to do.
    // A measured launch does its own work instead.
    if (action.kind == corvane::CommandLineAction::Kind::OpenFile && !action.quitAfterFirstPaint) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(action.fileName, error).lexically_normal();
        if (corvane::CInstanceChannel::SendOpenRequest(corvane::CInstanceChannel::DefaultServerName(),
                                                       QByteArray::fromStdString(path.string())))
            return 0;
    }

    if (action.quitAfterFirstPaint)
        new corvane::CFirstPaintQuit(action.kind != corvane::CommandLineAction::Kind::WaitForRequest, &app);
    // The program's one settings profile is the application context's.
    corvane::CVelApp::Options options;
    options.profilePath = corvane::DefaultProfilePath("corvane");
    corvane::CVelApp velApp(options);
    if (!velApp.InitInstance(action))
        return 1;
    const int result = QApplication::exec();
    velApp.ExitInstance();
    return result;
}
