/*
 * Reads and writes the "Name=value" file of the options the settings file has no field for.
 * ExtraSettingsPathOf derives its path from the settings file; LoadExtraSettings reads it whole
 * and parses it over the given values, and SaveExtraSettings writes the text of WriteExtraSettings
 * through WriteFileSafely. Parsing starts from the current values, so a broken line costs only its
 * own option, and writing always emits all three names.
 */
#include "model/shell/extra_settings.h"

#include "model/shell/file_io.h"

namespace tamarel {

namespace {

constexpr std::string_view kDatedBackupsName = "DatedBackups";
constexpr std::string_view kPrintViewerName = "PrintViewer";
constexpr std::string_view kWordOrderListHiddenName = "WordOrderListHidden";
// A larger file is ignored and the current values are kept.
constexpr std::size_t kLongestFile = 4096;  // a bigger file is not ours

// Dropping a trailing '\r' makes files with CRLF line ends read the same; tabs are not trimmed.
std::string_view TrimmedLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    return line;
}

}  // namespace

std::filesystem::path ExtraSettingsPathOf(const std::filesystem::path& settingsFile) {
    if (settingsFile.empty()) return {};
    std::filesystem::path extra = settingsFile;
    // A settings file named "x.ini" gets "x.ini.ini", so the extra file never replaces it;
    // "TLmain.tlp" gives "TLmain.ini", and a name without extension gains ".ini".
    if (extra.extension() == ".ini") return extra += ".ini";
    return extra.replace_extension(".ini");
}

ExtraSettings ReadExtraSettings(std::string_view bytes, const ExtraSettings& current) {
    ExtraSettings extra = current;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = TrimmedLine(bytes.substr(0, end));
        // A last line without '\n' is taken whole, and the loop ends.
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        const std::size_t equals = line.find('=');
        // The name is the text before the first '=', so a value may hold more '='; '#' is tested
        // after leading blanks are trimmed.
        if (equals == std::string_view::npos || line.starts_with('#')) continue;
        const std::string_view name = TrimmedLine(line.substr(0, equals));
        const std::string_view value = TrimmedLine(line.substr(equals + 1));
        // A flag takes only "0" or "1", any other value keeps the current one; the viewer takes
        // any value, empty included. A later line of the same name wins.
        if (name == kDatedBackupsName && (value == "0" || value == "1"))
            extra.datedBackups = value == "1";
        else if (name == kPrintViewerName)
            extra.printViewer = std::string(value);
        else if (name == kWordOrderListHiddenName && (value == "0" || value == "1"))
            extra.wordOrderListHidden = value == "1";
    }
    return extra;
}

std::string WriteExtraSettings(const ExtraSettings& extra) {
    std::string bytes = "# Tamarel: options beside the settings file\n";
    bytes += std::string(kDatedBackupsName) + "=" + (extra.datedBackups ? "1" : "0") + "\n";
    // A line break would end the value early; the dialog's line edit never gives one.
    std::string viewer = extra.printViewer.substr(0, extra.printViewer.find_first_of("\r\n"));
    bytes += std::string(kPrintViewerName) + "=" + viewer + "\n";
    bytes += std::string(kWordOrderListHiddenName) + "=" + (extra.wordOrderListHidden ? "1" : "0") +
             "\n";
    return bytes;
}

ExtraSettings LoadExtraSettings(const std::filesystem::path& settingsFile,
                                const ExtraSettings& current) {
    if (settingsFile.empty()) return current;
    FileBytes file = ReadWholeFile(ExtraSettingsPathOf(settingsFile));
    // A missing, unreadable or oversized file leaves every option at `current`.
    if (!file.ok() || file.size > kLongestFile) return current;
    return ReadExtraSettings(std::string_view(file.data.get(), file.size), current);
}

std::string SaveExtraSettings(const std::filesystem::path& settingsFile, const ExtraSettings& extra,
                              bool demoMode) {
    // Writing nothing counts as success and returns "".
    if (demoMode || settingsFile.empty()) return {};
    return WriteFileSafely(ExtraSettingsPathOf(settingsFile), WriteExtraSettings(extra));
}

}  // namespace tamarel
