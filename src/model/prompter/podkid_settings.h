// The Podkid mode's settings as the settings dialog shows them, where they are kept in the two
// settings files, and the automatic start entry that starts the program in the mode at log-on.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/shell/settings.h"

namespace tamarel {

inline constexpr int kStopTimeCount = 5;
inline constexpr std::string_view kUnsetStopTime = "00:00";
inline constexpr std::size_t kStopTimeWidth = 5;  // "hh:mm"
inline constexpr int kDefaultTranslationWidth = 100;
inline constexpr int kSmallestTranslationWidth = 20;
inline constexpr int kLargestTranslationWidth = 5000;
inline constexpr int kMostRepetitions = 10;
inline constexpr int kLargestPodkidList = 999;

// Windows colour numbers (0x00BBGGRR) of the five alarms as the dialog offers them first: red,
// green, blue, purple, olive.
inline constexpr std::array<int, kStopTimeCount> kDefaultStopColours{0x0000FF, 0x008000, 0xFF0000,
                                                                     0x800080, 0x008080};

struct PodkidSettings {
    int showMinutes = 0;    // 0..999
    int showSeconds = 20;   // 0..59
    int pauseMinutes = 10;  // 0..9999
    int pauseSeconds = 0;   // 0..59
    int repetitions = 1;    // 1..10: how often a word is spoken
    bool sound = true;
    int translationWidth = kDefaultTranslationWidth;  // characters, 20..5000
    bool widthStored = false;  // a width was ever stored (else the dialog keeps its own)
    bool splashAtAutomaticStart = false;
    std::array<std::string, kStopTimeCount> stopTimes{"00:00", "00:00", "00:00", "00:00", "00:00"};
    std::array<int, kStopTimeCount> stopColours = kDefaultStopColours;
    int listSize = 0;  // 0..999; 0: no Podkid list

    int ShowTimeSeconds() const { return showMinutes * 60 + showSeconds; }
    int PauseSeconds() const { return pauseMinutes * 60 + pauseSeconds; }
    friend bool operator==(const PodkidSettings&, const PodkidSettings&) = default;
};

// Read from the settings record: fields 34-39, 96, 102, the last digit of 105 and the companion
// file's prompter text (the five stop times) and values (the five colours). Stored colours are
// taken only when at least one of them is neither 0 nor unset; a stop time that is not "hh:mm"
// reads as "00:00".
PodkidSettings PodkidSettingsFrom(const Settings& settings, const CompanionSettings& companion);
// The other way; values out of their range are brought into it.
void StorePodkidSettings(const PodkidSettings& podkid, Settings& settings,
                         CompanionSettings& companion);

// What the dialog shows when it opens: show time 0:00 becomes 15 s, pause 0:00 becomes 5 min.
void ApplyOpeningDefaults(PodkidSettings& podkid);

// The five stop times joined ("hh:mmhh:mm..."), and one from the 25 characters; an empty or
// unreadable one is "00:00".
std::string JoinStopTimes(const std::array<std::string, kStopTimeCount>& times);
std::string NormalisedStopTime(std::string_view text);

// The number (1..5) of the first stop time equal to `hhmm`; 0 when none is. "00:00" never
// matches: it is the unset value.
int RingingStopTime(const std::array<std::string, kStopTimeCount>& times, std::string_view hhmm);

// The XDG autostart entry (desktop-entry text, UTF-8) that starts `program` on `database` in the
// Podkid mode with the 1-based `theme`; `theme` 0 leaves the number out ("/t=" alone: the
// dictionary variant). Both paths are quoted by the desktop-entry rules, so blanks, quotes,
// "$", "`", "\" and "%" in them reach the program unchanged.
std::string AutostartEntryText(std::string_view program, std::string_view database, int theme);
// One argument of an `Exec` key, quoted and escaped as the desktop-entry rules ask.
std::string ExecArgument(std::string_view argument);

}  // namespace tamarel
