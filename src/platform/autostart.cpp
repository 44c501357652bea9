/*
 * Locates, tests, writes and removes the program's autostart entry under the user's configuration
 * folder. Each public function works the path out again from the environment on every call, so a
 * changed XDG_CONFIG_HOME takes effect at once. Failures come back as "path: message" text, and
 * success as an empty string.
 */
#include "platform/autostart.h"

#include <cstdlib>
#include <system_error>

#include "model/shell/file_io.h"

namespace tamarel::platform {

namespace {

constexpr const char* kEntryName = "tamarel.desktop";

// An absolute XDG_CONFIG_HOME wins; otherwise the folder is HOME plus ".config". With no HOME the
// result is the relative path ".config", taken against the working directory.
std::filesystem::path ConfigFolder() {
    // By the XDG base directory rules a relative XDG_CONFIG_HOME is ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        return config;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "") / ".config";
}

}  // namespace

std::filesystem::path AutostartEntryPath() {
    return ConfigFolder() / "autostart" / kEntryName;
}

bool AutostartEntryExists() {
    std::error_code error;
    // The error_code overload makes a path that cannot be checked count as absent instead of
    // throwing.
    return std::filesystem::exists(AutostartEntryPath(), error);
}

std::string WriteAutostartEntry(const std::string& text) {
    const std::filesystem::path entry = AutostartEntryPath();
    std::error_code error;
    // create_directories reports no error when the folder already exists, so rewriting an existing
    // entry gets past this step.
    std::filesystem::create_directories(entry.parent_path(), error);
    if (error) return entry.parent_path().string() + ": " + error.message();
    return WriteFileSafely(entry, text);
}

std::string RemoveAutostartEntry() {
    const std::filesystem::path entry = AutostartEntryPath();
    std::error_code error;
    std::filesystem::remove(entry, error);
    return error ? entry.string() + ": " + error.message() : std::string();
}

}  // namespace tamarel::platform
