// Takes a finished report instead of the desktop, or fails as a desktop without an RTF program
// does.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/report_launcher.h"

namespace tamarel::testing {

class RecordingLauncher : public platform::ReportLauncher {
  public:
    explicit RecordingLauncher(bool opens = true) : opens_(opens) {}

    platform::LaunchOutcome View(const QString& viewerCommand,
                                 const std::filesystem::path& report) override {
        viewed.push_back(viewerCommand.toStdString() + " " + report.string());
        return Outcome();
    }
    platform::LaunchOutcome Print(const std::filesystem::path& report) override {
        printed.push_back(report);
        return Outcome();
    }
    platform::LaunchOutcome Open(const std::filesystem::path& report) override {
        opened.push_back(report);
        return Outcome();
    }
    bool InstallFontForViewers(const std::filesystem::path&) override { return true; }

    std::vector<std::string> viewed;  // viewer command, a blank, the report
    std::vector<std::filesystem::path> printed;
    std::vector<std::filesystem::path> opened;

  private:
    platform::LaunchOutcome Outcome() const {
        if (opens_) return {};
        return {false, QStringLiteral("No program on this desktop opens RTF files.")};
    }
    bool opens_;
};

}  // namespace tamarel::testing
