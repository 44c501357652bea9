// Options of this program that the settings file has no field for. They live in a small text
// file beside the settings file ("TLmain.tlp" -> "TLmain.ini"), one "Name=value" a line, so the
// settings file keeps its fixed layout.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tamarel {

struct ExtraSettings {
    // Dated copies of the database in its backups folder (dated_backups.h).
    bool datedBackups = true;
    // The viewer program of the theme print, as typed (cp1251); empty: the desktop opens the
    // report.
    std::string printViewer;
    // The word-order window's word list hidden (the learner types the answer).
    bool wordOrderListHidden = false;

    friend bool operator==(const ExtraSettings&, const ExtraSettings&) = default;
};

// The file beside `settingsFile`: its extension becomes ".ini" (".ini" is appended when it is
// that already). Empty for an empty `settingsFile`.
std::filesystem::path ExtraSettingsPathOf(const std::filesystem::path& settingsFile);

// Reads the options over `current`: a line that is missing, unknown or unreadable keeps the
// value of `current`.
ExtraSettings ReadExtraSettings(std::string_view bytes, const ExtraSettings& current = {});
std::string WriteExtraSettings(const ExtraSettings& extra);

// The file of `settingsFile`; `current` when it is missing or cannot be read.
ExtraSettings LoadExtraSettings(const std::filesystem::path& settingsFile,
                                const ExtraSettings& current = {});
// Writes it through a temporary file renamed over the old one. Nothing in demo mode or when
// `settingsFile` is empty, as for the settings file. Returns "" or the error as text.
std::string SaveExtraSettings(const std::filesystem::path& settingsFile, const ExtraSettings& extra,
                              bool demoMode);

}  // namespace tamarel
