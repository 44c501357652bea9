// Handing a finished report to the desktop: a viewer program, the printer, or the desktop's own
// handler for RTF files; and making a report's font available to those programs.
#pragma once

#include <filesystem>
#include <string_view>

#include <QString>

namespace tamarel::platform {

// `file` itself when it exists, else a file of its folder whose name differs only in letter
// case (the program's own names mix "TLpic.rtf" and "tlpic.rtf"), else `file` unchanged.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& file);

struct LaunchOutcome {
    bool ok = true;
    QString message;  // for the user when it failed: what is missing and where the report is
};

class ReportLauncher {
  public:
    virtual ~ReportLauncher() = default;

    // Starts `viewerCommand` with the report as its last argument. The command is split into
    // program and arguments as a shell would (quotes group) but runs without a shell.
    virtual LaunchOutcome View(const QString& viewerCommand, const std::filesystem::path& report);

    // Converts the report to PDF with LibreOffice in a temporary folder and hands the PDF to
    // `lp`; waits for both. The report file stays in any case.
    virtual LaunchOutcome Print(const std::filesystem::path& report);

    // Opens the report with the desktop's handler for its type (xdg-open).
    virtual LaunchOutcome Open(const std::filesystem::path& report);

    // Copies a font file into the user's font folder ($XDG_DATA_HOME/fonts, normally
    // ~/.local/share/fonts), where report viewers find it; a copy already there with the same
    // size is left alone. False when the file is missing or cannot be copied.
    virtual bool InstallFontForViewers(const std::filesystem::path& fontFile);
};

}  // namespace tamarel::platform
