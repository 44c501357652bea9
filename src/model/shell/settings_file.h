// Reading and writing the settings file and its companion on disk.
#pragma once

#include <filesystem>

#include "model/shell/settings.h"

namespace tamarel {

enum class SettingsReadMode {
    TakeDatabasePath = 1,  // the stored database path becomes the one to open (when not empty)
    KeepDatabasePath = 2,  // the database path of `current` stays
};

struct SettingsLoad {
    // The named file is a database, not settings (LooksLikeDatabase). `settings` is `current`;
    // the caller opens that file as the database and reads the default settings file instead.
    bool namedFileIsDatabase = false;
    // A settings file was found and read (so the greeting may show and a stored password counts).
    bool settingsFileRead = false;
    Settings settings;
    CompanionSettings companion;
};

// Reads the settings file over `current`, then, when it was read and `readCompanion` is set (the
// command line is in force), the companion file over `currentCompanion`. A missing, short or
// damaged file never fails: what cannot be read keeps the values given.
SettingsLoad LoadSettingsFiles(const std::filesystem::path& settingsFile,
                               const std::filesystem::path& companionFile, SettingsReadMode mode,
                               bool readCompanion, const Settings& current,
                               const CompanionSettings& currentCompanion);

// Writes both files, each through a temporary file renamed over the old one, so a failed write
// leaves the old file whole. Failures are not reported. In demo mode, or when `settingsFile` is
// empty (a file that is not ours to write), nothing is written.
void SaveSettingsFiles(const std::filesystem::path& settingsFile,
                       const std::filesystem::path& companionFile, const Settings& settings,
                       const CompanionSettings& companion, int currentMonth, bool demoMode);

}  // namespace tamarel
