// The values of the current theme kept in memory while it is current.
#pragma once

#include <string>
#include <string_view>

namespace tamarel {

inline constexpr int kSpecialLetterCount = 20;

struct ThemeSettings {
    std::string wordFontName = "Verdana";  // "F:" before the first "#"
    std::string wordFontValue = "Verdana"; // the whole "F:" value
    int hashPosition = 0;                  // 1-based position of the first "#" in "F:", 0 = none
    int doubleHashPosition = 0;            // 1-based position of the first "##" in "F:", 0 = none
    int wordFontSize = 8;                  // points
    int wordCharset = 204;                 // Windows character set of the foreign side
    int interval = 0;       // days (in a theme with a run order: answer time limit, seconds)
    std::string notes;      // "|" stands for a line break
    int increment = 0;      // days added to the interval per passed repetition
    int repetitionsToLearn = 0;  // 0 switches the schedule off
    int removeWithoutAsking = 0;
    int runOrder = 0;
    int gridRows = 20;

    std::string packedOptions;   // the whole "P:" value
    std::string speechCommand;   // "%1" stands for the word
    std::string specialLetters = std::string(2 * kSpecialLetterCount + 1, ' ');
    std::string specialLetterFont = "Arial";
    int specialLetterCharset = -1;  // -1: the theme defines no special letters
    int nativeCharset = 204;
    std::string nativeFont = "Verdana";
    std::string foreignKeyboard = "09";
    std::string nativeKeyboard = "19";
};

// Reads a "P:" value into `settings`. Older, shorter values keep what `settings` held for the
// parts they lack (see the packing in PackThemeOptions).
void UnpackThemeOptions(std::string_view packed, ThemeSettings& settings);

struct PackedThemeOptions {
    std::string value;  // the "P:" value; empty when refused
    std::string error;  // "" or, for the theme dialog, why the options cannot be stored
    bool ok() const { return error.empty(); }
};

// speech "#" letters(20) panel-font "#" panel-charset "#" native-charset(3) native-font "#"
// keyboards(4). The panel character set is 0 for a "PhoneticTM" panel font. A line break
// becomes a blank; a "#" inside a part would shift every later part when read back, so such
// options are refused with a message naming the part.
PackedThemeOptions PackThemeOptions(const ThemeSettings& settings);

}  // namespace tamarel
