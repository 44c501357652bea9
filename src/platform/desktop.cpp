/*
 * Picks a first-start interface language from the system locale, and hands files to xdg-open,
 * judging the outcome by how it exits within a short wait.
 */
#include "platform/desktop.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

namespace tamarel::platform {

namespace {
constexpr int kOpenVerdictMs = 3'000;
}  // namespace

InterfaceLanguage DesktopLanguage() {
    switch (QLocale::system().language()) {
        case QLocale::Russian: return InterfaceLanguage::Russian;
        case QLocale::Ukrainian: return InterfaceLanguage::Ukrainian;
        default: return InterfaceLanguage::English;
    }
}

OpenOutcome OpenWithDesktopProgram(const std::filesystem::path& file) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return OpenOutcome::NoOpener;
    // xdg-open says within moments when no program takes the file.
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(opener, {QString::fromStdString(file.string())});
    // A process that never started emits no finished signal, so it is deleted here.
    if (!process->waitForStarted()) {
        delete process;
        return OpenOutcome::NoOpener;
    }
    // A timeout counts as Opened. Only a process that finished within three seconds, by a crash or
    // with a non-zero code, gives NotOpened.
    if (process->waitForFinished(kOpenVerdictMs) &&
        (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0))
        return OpenOutcome::NotOpened;
    return OpenOutcome::Opened;
}

}  // namespace tamarel::platform
