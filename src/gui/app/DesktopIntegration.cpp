/*
 * Brings the user's icons, desktop entry, MIME package and default-handler list up to date, in
 * that order. Everything is written through WriteIfChanged, so a start that finds the files as
 * they should be writes nothing and runs no helper tool. One `failed` flag is handed from write to
 * write; once set it stays set, and the next test of it ends the run. An empty data directory, or
 * a program path that yields no desktop entry, ends it earlier.
 */
#include "gui/app/DesktopIntegration.h"

#include "core/io/AtomicFile.h"
#include "core/io/DesktopFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <string>

namespace corvane {

namespace {

// The variable counts only when it holds an absolute path. With HOME=/home/u and XDG_DATA_HOME
// unset or set to "share", the result is /home/u/.local/share. An empty result means there is no
// place to write, and the caller must test for it.
QString BaseDir(const char* variable, const char* homeFallback)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        return {};
    return QDir(home).filePath(QString::fromLatin1(homeFallback));
}

// Writes `bytes` unless the file already holds them; true when the file changed.
bool WriteIfChanged(const QString& path, const std::string& bytes, bool& failed)
{
    std::string current;
    // A failed read counts as a difference, so a file that does not exist yet is written.
    if (ReadWholeFile(QFile::encodeName(path).toStdString(), current, kMaxDesktopFileBytes) && current == bytes)
        return false;
    // The directory has to exist before the file can be written in it. `failed` is set here but
    // never cleared, which lets one flag cover several calls. A false return alone therefore means
    // "unchanged" or "failed"; only the flag tells which.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) ||
        !WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes)) {
        failed = true;
        return false;
    }
    return true;
}

std::string ResourceBytes(const QString& resource)
{
    // A resource that cannot be opened gives an empty string, which the caller takes as "skip this
    // icon".
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Runs a helper tool by absolute path with a fixed argument list (no shell), if it is installed.
void RunTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // Blocks the caller for at most ten seconds, then kills the tool. The second wait gives the
    // killed process a moment to end before the QProcess is destroyed. If the tool never started,
    // the wait also returns false and the kill has nothing to do.
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(1000);
}

// Earlier versions registered under another name; that entry would show the program twice.
// Only an entry that is recognisably ours goes.
void RemoveLegacyEntry(const QString& path)
{
    std::string bytes;
    if (!ReadWholeFile(QFile::encodeName(path).toStdString(), bytes, kMaxDesktopFileBytes))
        return;
    // All three marks must be there. rfind with position 0 tests only the very start, and the line
    // breaks around the other two make them match whole lines: "Name=Corvane Two" would not count.
    if (bytes.rfind("[Desktop Entry]\n", 0) == 0 && bytes.find("\nName=Corvane\n") != std::string::npos &&
        bytes.find(std::string("\nMimeType=") + std::string(kDiaryMimeType) + ";\n") != std::string::npos)
        QFile::remove(path);
}

}  // namespace

void RegisterDesktopIntegration(const QString& executablePath)
{
    const QString data = BaseDir("XDG_DATA_HOME", ".local/share");
    const QString config = BaseDir("XDG_CONFIG_HOME", ".config");
    // An empty `config` is let through here, since only the last step needs it.
    if (data.isEmpty() || executablePath.isEmpty())
        return;
    bool failed = false;

    const QString iconDir = QDir(data).filePath(QStringLiteral("icons/hicolor/scalable"));
    const std::string appIcon = ResourceBytes(QStringLiteral(":/corvane/icons/corvane.svg"));
    const std::string diaryIcon = ResourceBytes(QStringLiteral(":/corvane/icons/application-x-quillet30.svg"));
    if (!appIcon.empty())
        WriteIfChanged(iconDir + QStringLiteral("/apps/%1.svg").arg(QLatin1String(kAppIconName)), appIcon, failed);
    if (!diaryIcon.empty())
        WriteIfChanged(iconDir + QStringLiteral("/mimetypes/application-x-quillet30.svg"), diaryIcon, failed);

    const QString applications = QDir(data).filePath(QStringLiteral("applications"));
    // A path that lost bytes on its way into a QString (not UTF-8) would name another file.
    const std::optional<std::string> entry = executablePath.contains(QChar::ReplacementCharacter)
                                                 ? std::nullopt
                                                 : MakeDesktopEntry(QFile::encodeName(executablePath).toStdString());
    if (!entry)
        return;
    const bool entryChanged =
        WriteIfChanged(applications + QLatin1Char('/') + QLatin1String(kDesktopFileId), *entry, failed);
    RemoveLegacyEntry(applications + QLatin1Char('/') + QLatin1String(kLegacyDesktopFileId));
    if (failed)
        return;

    const QString mime = QDir(data).filePath(QStringLiteral("mime"));
    const bool mimeChanged =
        WriteIfChanged(mime + QStringLiteral("/packages/corvane-quillet30.xml"), MakeMimePackage(), failed);
    if (failed)
        return;
    // The tools index what is in the directories, so they run after both files are written, and
    // only for the one that changed.
    if (mimeChanged)
        RunTool(QStringLiteral("update-mime-database"), {mime});
    if (entryChanged)
        RunTool(QStringLiteral("update-desktop-database"), {applications});

    if (config.isEmpty())
        return;
    const QString mimeapps = QDir(config).filePath(QStringLiteral("mimeapps.list"));
    std::string current;
    // A list that does not exist yet is no obstacle: the new one is then built from `current` as
    // it stands.
    const FileResult read = ReadWholeFile(QFile::encodeName(mimeapps).toStdString(), current, kMaxDesktopFileBytes);
    if (!read && read.kind != FileErrorKind::NotFound)
        return;  // unreadable: do not overwrite what we cannot see
    // No value means that the list needs no change.
    const std::optional<std::string> updated = AddDefaultApplication(current, kDiaryMimeType, kDesktopFileId);
    if (updated)
        WriteIfChanged(mimeapps, *updated, failed);
}

}  // namespace corvane
