/*
 * Hands a finished report to a viewer, to the printer or to xdg-open, and copies a font to where
 * outside viewers find it. Every failure returns an outcome whose message ends by saying where the
 * report is kept; the report file itself is never removed here. Printing chains two blocking child
 * processes: LibreOffice converts to PDF inside a temporary folder, then lp prints. The folder,
 * with the PDF, is removed when Print returns.
 */
#include "platform/report_launcher.h"

#include <cctype>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/desktop.h"

namespace tamarel::platform {
namespace {

constexpr int kConvertTimeoutMs = 180'000;  // LibreOffice's first start can take a while
constexpr int kPrintTimeoutMs = 60'000;
constexpr int kFontCacheTimeoutMs = 30'000;

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Compares byte by byte through std::tolower after checking sizes, so "TLpic.rtf" matches
// "tlpic.rtf".
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

QString KeptReport(const std::filesystem::path& report) {
    return QStringLiteral(" The report is kept in %1.").arg(PathText(report));
}

}  // namespace

std::filesystem::path FindIgnoringCase(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return file;
    const std::string wanted = file.filename().string();
    auto folder = file.parent_path();
    if (folder.empty()) folder = ".";
    // An unreadable folder sets ec and yields an end iterator, so `file` comes back unchanged.
    // With several case variants, the first one the listing yields wins.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (SameIgnoringCase(entry.path().filename().string(), wanted)) return entry.path();
    }
    return file;
}

LaunchOutcome ReportLauncher::View(const QString& viewerCommand,
                                   const std::filesystem::path& report) {
    // A blank command gives no arguments. "evince --fullscreen" becomes program "evince" with the
    // arguments "--fullscreen" and the report path.
    QStringList arguments = QProcess::splitCommand(viewerCommand);
    if (arguments.isEmpty()) return {false, QStringLiteral("No viewer program was given.")};
    const QString program = arguments.takeFirst();
    arguments << PathText(report);
    // Started detached, so only the start is checked, never the viewer's exit code.
    if (!QProcess::startDetached(program, arguments))
        return {false, QStringLiteral("Cannot start %1.").arg(program) + KeptReport(report)};
    return {};
}

LaunchOutcome ReportLauncher::Print(const std::filesystem::path& report) {
    // "libreoffice" is tried first, then "soffice".
    QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty()) office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) {
        return {false, QStringLiteral("Printing needs LibreOffice (the \"libreoffice\" command) "
                                      "to turn the report into PDF, and it is not installed.") +
                           KeptReport(report)};
    }
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty()) {
        return {false, QStringLiteral("Printing needs the \"lp\" command of CUPS, and it is not "
                                      "installed.") +
                           KeptReport(report)};
    }
    QTemporaryDir folder;
    if (!folder.isValid())
        return {false, QStringLiteral("No temporary folder for printing.") + KeptReport(report)};

    // A profile of its own, so a LibreOffice the user has open does not swallow the request.
    const QString profile =
        QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString();
    QProcess convert;
    convert.start(
        office, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                 QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                 folder.path(), PathText(report)});
    // The converter names its output after the input's base name: "/r/TLpic.rtf" gives "TLpic.pdf"
    // in the temporary folder. completeBaseName keeps everything before the last dot.
    const QString pdf =
        folder.filePath(QFileInfo(PathText(report)).completeBaseName() + QStringLiteral(".pdf"));
    // A timeout, a non-zero exit or a missing PDF each count as failure; kill stops a converter
    // still running after the timeout.
    if (!convert.waitForFinished(kConvertTimeoutMs) || convert.exitCode() != 0 ||
        !QFile::exists(pdf)) {
        convert.kill();
        return {false, QStringLiteral("LibreOffice could not turn the report into PDF.") +
                           KeptReport(report)};
    }
    QProcess print;
    print.start(lp, {pdf});
    // Unlike the conversion, lp's exit status is checked too, and its standard error, if any, is
    // added to the message.
    if (!print.waitForFinished(kPrintTimeoutMs) || print.exitStatus() != QProcess::NormalExit ||
        print.exitCode() != 0) {
        const QString why = QString::fromLocal8Bit(print.readAllStandardError()).trimmed();
        print.kill();
        return {false, QStringLiteral("The printer did not take the report") +
                           (why.isEmpty() ? QString() : QStringLiteral(": ") + why) +
                           QStringLiteral(".") + KeptReport(report)};
    }
    return {};
}

LaunchOutcome ReportLauncher::Open(const std::filesystem::path& report) {
    // A timeout inside OpenWithDesktopProgram arrives here as Opened and is reported as success.
    switch (OpenWithDesktopProgram(report)) {
        case OpenOutcome::NoOpener:
            return {false,
                    QStringLiteral("The \"xdg-open\" command is not installed or does not start.") +
                        KeptReport(report)};
        case OpenOutcome::NotOpened:
            return {false, QStringLiteral("No program on this desktop opens RTF files.") +
                               KeptReport(report)};
        case OpenOutcome::Opened:
            break;
    }
    return {};
}

bool ReportLauncher::InstallFontForViewers(const std::filesystem::path& fontFile) {
    const QString source = PathText(FindIgnoringCase(fontFile));
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile()) return false;
    const QString fonts = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/fonts");
    if (!QDir().mkpath(fonts)) return false;
    const QString target = fonts + QLatin1Char('/') + sourceInfo.fileName();
    const QFileInfo targetInfo(target);
    // An equal size is taken to mean the same font, so a different file of equal size is not
    // replaced.
    if (targetInfo.isFile() && targetInfo.size() == sourceInfo.size()) return true;

    // Copy beside the target and rename, so a viewer never meets half a font file.
    const QString partial = target + QStringLiteral(".part");
    // A .part file left by an interrupted copy would make QFile::copy fail, since it does not
    // overwrite.
    QFile::remove(partial);
    if (!QFile::copy(source, partial)) return false;
    // QFile::rename also refuses an existing target, so the old font is removed first.
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return false;
    }
    const QString cache = QStandardPaths::findExecutable(QStringLiteral("fc-cache"));
    // The fc-cache result is not checked; without fc-cache the font is still installed and the
    // function returns true.
    if (!cache.isEmpty()) {
        QProcess refresh;
        refresh.start(cache, {fonts});
        refresh.waitForFinished(kFontCacheTimeoutMs);
    }
    return true;
}

}  // namespace tamarel::platform
