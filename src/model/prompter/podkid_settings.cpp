/*
 * Converts the Podkid settings to and from the settings record and the companion file, clamping
 * every number into its range both ways. Stop times are five "hh:mm" strings stored back to back
 * in the companion text, and NormalisedStopTime turns any ill-shaped one into "00:00". The file
 * also builds the autostart desktop entry, quoting each path for the Exec key.
 */
#include "model/prompter/podkid_settings.h"

#include <algorithm>

namespace tamarel {

namespace {

constexpr int kLongestShowMinutes = 999;
constexpr int kLongestPauseMinutes = 9999;
constexpr int kLastSecond = 59;
constexpr int kOpeningShowSeconds = 15;
constexpr int kOpeningPauseMinutes = 5;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string NormalisedStopTime(std::string_view text) {
    // Only the shape is checked, digits around a colon, so "99:99" passes. The length test comes
    // first so that the indexes below stay inside the text.
    if (text.size() != kStopTimeWidth || text[2] != ':') return std::string(kUnsetStopTime);
    for (std::size_t i : {0u, 1u, 3u, 4u})
        if (!IsDigit(text[i])) return std::string(kUnsetStopTime);
    return std::string(text);
}

std::string JoinStopTimes(const std::array<std::string, kStopTimeCount>& times) {
    std::string joined;
    // Each part is exactly 5 characters after normalising, so the joined text is always 25
    // characters.
    for (const std::string& time : times) joined += NormalisedStopTime(time);
    return joined;
}

int RingingStopTime(const std::array<std::string, kStopTimeCount>& times, std::string_view hhmm) {
    // The unset value never rings, so no alarm can sound at midnight.
    if (hhmm == kUnsetStopTime) return 0;
    for (int i = 0; i < kStopTimeCount; ++i)
        if (NormalisedStopTime(times[i]) == hhmm) return i + 1;
    return 0;
}

PodkidSettings PodkidSettingsFrom(const Settings& s, const CompanionSettings& companion) {
    PodkidSettings p;
    p.sound = s.prompterFlag34;
    p.showMinutes = std::clamp(s.prompterStartDelayHours, 0, kLongestShowMinutes);
    p.showSeconds = std::clamp(s.prompterStartDelayMinutes, 0, kLastSecond);
    p.pauseMinutes = std::clamp(s.prompterStopAfterHours, 0, kLongestPauseMinutes);
    p.pauseSeconds = std::clamp(s.prompterStopAfterMinutes, 0, kLastSecond);
    p.splashAtAutomaticStart = s.prompterStartOption != 0;
    p.widthStored = s.prompterValue96 != 0;
    if (p.widthStored)
        p.translationWidth =
            std::clamp(s.prompterValue96, kSmallestTranslationWidth, kLargestTranslationWidth);
    p.listSize = std::clamp(s.prompterListPrint, 0, kLargestPodkidList);
    // The stored digit is repetitions minus one: 0 reads as 1, 9 as 10, and 12 is clamped to 10.
    p.repetitions = std::clamp(s.prompterDigit105 + 1, 1, kMostRepetitions);
    const std::string& text = companion.prompterListText;
    for (int i = 0; i < kStopTimeCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * kStopTimeWidth;
        // With a 12-character text, slots 0 and 1 are read. Slot 2 starts at 10 and gets only 2
        // characters, fails the width check and reads as "00:00". Slots 3 and 4 start past the
        // end.
        p.stopTimes[i] = at < text.size()
                             ? NormalisedStopTime(std::string_view(text).substr(at, kStopTimeWidth))
                             : std::string(kUnsetStopTime);
    }
    const auto& stored = companion.prompterValues;
    // If no stored colour is above 0 (all zero, for example), the defaults stay. Otherwise only
    // negative entries keep their default.
    if (std::any_of(stored.begin(), stored.end(), [](int c) { return c > 0; }))
        for (int i = 0; i < kStopTimeCount; ++i)
            if (stored[i] >= 0) p.stopColours[i] = stored[i];
    return p;
}

void StorePodkidSettings(const PodkidSettings& p, Settings& s, CompanionSettings& companion) {
    s.prompterFlag34 = p.sound;
    s.prompterStartDelayHours = std::clamp(p.showMinutes, 0, kLongestShowMinutes);
    s.prompterStartDelayMinutes = std::clamp(p.showSeconds, 0, kLastSecond);
    s.prompterStopAfterHours = std::clamp(p.pauseMinutes, 0, kLongestPauseMinutes);
    s.prompterStopAfterMinutes = std::clamp(p.pauseSeconds, 0, kLastSecond);
    s.prompterStartOption = p.splashAtAutomaticStart ? 1 : 0;
    // The width is written even when widthStored is false, and it is never 0 after the clamp, so
    // the next read sees a stored width.
    s.prompterValue96 =
        std::clamp(p.translationWidth, kSmallestTranslationWidth, kLargestTranslationWidth);
    s.prompterListPrint = std::clamp(p.listSize, 0, kLargestPodkidList);
    // The inverse of the read: repetitions 1..10 are stored as 0..9.
    s.prompterDigit105 = std::clamp(p.repetitions, 1, kMostRepetitions) - 1;
    companion.prompterListText = JoinStopTimes(p.stopTimes);
    for (int i = 0; i < kStopTimeCount; ++i) companion.prompterValues[i] = p.stopColours[i];
}

void ApplyOpeningDefaults(PodkidSettings& p) {
    // Only a time whose minutes and seconds are both zero is replaced.
    if (p.showMinutes == 0 && p.showSeconds == 0) p.showSeconds = kOpeningShowSeconds;
    if (p.pauseMinutes == 0 && p.pauseSeconds == 0) p.pauseMinutes = kOpeningPauseMinutes;
}

std::string ExecArgument(std::string_view argument) {
    // First the quoting rule of the Exec key, then the escapes of every string value; a "%"
    // would start a field code.
    std::string quoted = "\"";
    // First pass: the argument is enclosed in double quotes, with a backslash before each ", `, $
    // and \.
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    // Second pass: every backslash, including those from the first pass, is doubled. `a\b` becomes
    // `"a\\b"` and then `"a\\\\b"`; `50%` becomes `"50%%"`.
    for (char c : quoted) {
        switch (c) {
            case '\\':
                value += "\\\\";
                break;
            case '\n':
                value += "\\n";
                break;
            case '\t':
                value += "\\t";
                break;
            case '\r':
                value += "\\r";
                break;
            case '%':
                value += "%%";
                break;
            default:
                value += c;
        }
    }
    return value;
}

std::string AutostartEntryText(std::string_view program, std::string_view database, int theme) {
    // A theme of 0 or less leaves "/t=" with no number.
    std::string exec = ExecArgument(program) + ' ' + ExecArgument(database) + " /t=";
    if (theme > 0) exec += std::to_string(theme);
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Tamarel\n"
           "Comment=Vocabulary trainer in the Podkid mode\n"
           "Exec=" +
           exec +
           "\n"
           "Icon=io.github.tamarel.Tamarel\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

}  // namespace tamarel
