/*
 * Loads and saves the settings file and its companion. LoadSettingsFiles starts from the caller's
 * values, reads at most each file's fixed size, and lets the field readers lay what they can over
 * those values; a file that turns out to be a database stops the load before anything is read from
 * it. SaveSettingsFiles writes both files unless demo mode or an empty path forbids it.
 */
#include "model/shell/settings_file.h"

#include <fstream>
#include <optional>
#include <string>

#include "model/shell/file_io.h"

namespace tamarel {
namespace {

// At most `limit` bytes from the start of the file; nothing when it cannot be opened.
std::optional<std::string> ReadStart(const std::filesystem::path& file, std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The buffer is sized to `limit` and then cut to the bytes actually read. A short file
    // therefore gives a short string rather than an error, and a longer file is read only up to
    // `limit`.
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

SettingsLoad LoadSettingsFiles(const std::filesystem::path& settingsFile,
                               const std::filesystem::path& companionFile, SettingsReadMode mode,
                               bool readCompanion, const Settings& current,
                               const CompanionSettings& currentCompanion) {
    SettingsLoad load;
    load.settings = current;
    load.companion = currentCompanion;
    auto bytes = ReadStart(settingsFile, kSettingsFileSize);
    // This is tested before the settings test, so a database named in place of the settings file
    // is reported and left unread, and the caller gets `current` back.
    if (bytes && LooksLikeDatabase(*bytes)) {
        load.namedFileIsDatabase = true;
        return load;
    }
    load.settingsFileRead = bytes && IsSettingsFile(*bytes);
    // A file that is not a settings file is passed on as an empty string, which per the header
    // leaves every field at its value from `current`.
    load.settings = ReadSettings(load.settingsFileRead ? *bytes : std::string(), current);
    if (mode == SettingsReadMode::KeepDatabasePath)
        load.settings.databasePath = current.databasePath;
    // The companion is read only together with a settings file that was read. A missing companion
    // reads as empty text.
    if (load.settingsFileRead && readCompanion) {
        auto companion = ReadStart(companionFile, kCompanionFileSize);
        load.companion = ReadCompanionSettings(companion.value_or(""), currentCompanion);
    }
    return load;
}

void SaveSettingsFiles(const std::filesystem::path& settingsFile,
                       const std::filesystem::path& companionFile, const Settings& settings,
                       const CompanionSettings& companion, int currentMonth, bool demoMode) {
    if (demoMode || settingsFile.empty()) return;
    // Failures are not reported: settings that cannot be written simply stay as they were.
    WriteFileSafely(settingsFile, WriteSettings(settings, currentMonth));
    WriteFileSafely(companionFile, WriteCompanionSettings(companion));
}

}  // namespace tamarel
