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
    QApplication::setApplicationVersion(QString::fromUtf8(corvane::ProgramVersion().data(),
                                                           qsizetype(corvane::ProgramVersion().size())));
    QApplication::setDesktopFileName(QStringLiteral("io.github.corvane.Corvane"));
    corvane::InstallTranslations(app, QLocale::system());

    std::vector<std::string> arguments;
    const QStringList qtArguments = QApplication::arguments();
    for (qsizetype i = 1; i < qtArguments.size(); ++i)
        arguments.push_back(qtArguments.at(i).toStdString());
    const corvane::CommandLineAction action = corvane::ParseCommandLine(arguments);

    corvane::SetProfilePath(corvane::DefaultProfilePath("corvane"));

    // A running instance takes the file over; this launch then has nothing left to do.
    // A measured launch does its own work instead.
    if (action.kind == corvane::CommandLineAction::Kind::OpenFile && !action.quitAfterFirstPaint) {
        const QString path = QFileInfo(QString::fromStdString(action.fileName)).absoluteFilePath();
        if (corvane::CInstanceChannel::SendOpenRequest(corvane::CInstanceChannel::DefaultServerName(), path))
            return 0;
    }

    if (action.quitAfterFirstPaint)
        new corvane::CFirstPaintQuit(action.kind != corvane::CommandLineAction::Kind::WaitForRequest, &app);
    corvane::CVelApp velApp;
    if (!velApp.InitInstance(action))
        return 1;
    const int result = QApplication::exec();
    velApp.ExitInstance();
    return result;
}
