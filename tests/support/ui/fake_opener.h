// Stands in for the desktop's file opener (xdg-open) while it lives: the only program on PATH
// is an "xdg-open" that either takes the file (and notes its name) or fails as xdg-open does
// when no program on the desktop opens that type (exit code 3).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <QByteArray>
#include <QtGlobal>

#include "support/model/temp_folder.h"

namespace tamarel::testing {

class FakeOpener {
  public:
    explicit FakeOpener(bool opens) : oldPath_(qgetenv("PATH")) {
        const auto script = folder_ / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\n"
                              << (opens ? "echo \"$1\" >> '" + (folder_ / "opened").string() +
                                              "'\nexit 0\n"
                                        : std::string("exit 3\n"));
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(folder_.path().string()));
    }
    ~FakeOpener() { qputenv("PATH", oldPath_); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The files handed to the opener, one a line.
    std::string Opened() const { return folder_.Read("opened"); }

  private:
    TempFolder folder_;
    QByteArray oldPath_;
};

}  // namespace tamarel::testing
