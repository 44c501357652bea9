// The program's state for the whole run, owned by the main window's creator and handed by
// reference to the windows that need it.
#pragma once

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/language/language_texts.h"
#include "model/shell/clock.h"
#include "model/shell/random.h"
#include "model/shell/settings.h"
#include "model/shell/startup.h"

namespace tamarel {

struct AppState {
    AppState(const Clock& clock, ProgramFiles programFiles, std::uint32_t seed)
        : clock(clock), random(seed), files(std::move(programFiles)), db(clock) {}

    const Clock& clock;
    Random random;
    ProgramFiles files;
    Database db;
    Settings settings;
    CompanionSettings companion;
    LanguageTexts texts;
    CommandLine commandLine;
    std::filesystem::path settingsFile;  // read at start, written at the end; empty: never written
    std::filesystem::path databasePath;
    std::filesystem::path unkeptDatabasePath;  // see StartupSettings
    bool settingsFileRead = false;
    bool rememberedRowsApply = false;  // the remembered theme and card rows belong to this database
    bool demoMode = false;
    bool firstActivationPending = true;
    bool startupPending = true;
    bool databaseLoadFailed = false;
    // Dated copies of the database in its backups folder (dated_backups.h). On unless switched
    // off in the settings dialog; kept in the file of ExtraSettings (extra_settings.h).
    bool datedBackups = true;
    // The theme print's viewer program (ExtraSettings::printViewer).
    std::string printViewer;
};

}  // namespace tamarel
