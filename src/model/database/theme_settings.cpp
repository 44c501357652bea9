/*
 * Converts the theme's "P:" value to and from the option fields of ThemeSettings. The value has
 * five "#"-separated parts. Two of them start with a fixed-width piece (twenty special letters, a
 * three-character native charset) followed directly by free text, so widths are padded when
 * writing and cut when reading. Unpacking stops setting fields at the first missing part. Packing
 * refuses any part holding "#".
 */
#include "model/database/theme_settings.h"

#include "model/database/text_fields.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace tamarel {

namespace {

std::vector<std::string_view> SplitAtHashes(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        auto hash = text.find('#', start);
        // A length of npos takes the rest of the text. "a##b" gives "a", "" and "b"; an empty text
        // gives one empty part.
        parts.push_back(text.substr(start, hash == std::string_view::npos ? hash : hash - start));
        if (hash == std::string_view::npos) return parts;
        start = hash + 1;
    }
}

std::string Padded(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

}  // namespace

void UnpackThemeOptions(std::string_view packed, ThemeSettings& s) {
    s.packedOptions.assign(packed);
    auto parts = SplitAtHashes(packed);
    s.speechCommand.assign(parts[0]);
    if (parts.size() == 1) {
        s.specialLetterCharset = -1;
        return;
    }
    std::string_view letters = parts[1].substr(0, kSpecialLetterCount);
    // Twenty letters padded with blanks, then twenty-one blanks, make the same 41 characters a
    // fresh ThemeSettings holds.
    s.specialLetters = Padded(letters, kSpecialLetterCount) + std::string(kSpecialLetterCount + 1, ' ');
    s.specialLetterFont.assign(parts[1].size() > kSpecialLetterCount ? parts[1].substr(kSpecialLetterCount) : "");
    // A missing, unreadable or negative panel charset reads as 0.
    s.specialLetterCharset = parts.size() > 2 ? std::max(0, LeadingInteger(parts[2]).value_or(0)) : 0;
    if (parts.size() <= 3) {
        s.nativeFont = "Verdana";
        s.nativeCharset = 204;
        return;
    }
    // The first three characters, trimmed, give the charset, so "204Verdana" reads 204 with the
    // font "Verdana". Unreadable digits fall back to 204.
    s.nativeCharset = LeadingInteger(TrimBlanks(parts[3].substr(0, 3))).value_or(204);
    s.nativeFont.assign(parts[3].size() > 3 ? parts[3].substr(3) : "Verdana");
    // A keyboard part shorter than four characters leaves both keyboard codes as they were.
    if (parts.size() > 4 && parts[4].size() >= 4) {
        s.foreignKeyboard.assign(parts[4].substr(0, 2));
        s.nativeKeyboard.assign(parts[4].substr(2, 2));
    }
}

PackedThemeOptions PackThemeOptions(const ThemeSettings& s) {
    const std::pair<std::string_view, std::string_view> parts[] = {
        {"speech command", s.speechCommand},
        {"special letters", std::string_view(s.specialLetters).substr(0, kSpecialLetterCount)},
        {"special-letter font", s.specialLetterFont},
        {"native font", s.nativeFont},
        {"foreign keyboard code", std::string_view(s.foreignKeyboard).substr(0, 2)},
        {"native keyboard code", std::string_view(s.nativeKeyboard).substr(0, 2)},
    };
    for (const auto& [name, text] : parts) {
        if (text.find('#') != std::string_view::npos)
            return {{},
                    "The " + std::string(name) +
                        " cannot contain \"#\": it separates the stored theme options."};
    }
    bool phonetic = s.specialLetterFont.find("PhoneticTM") != std::string::npos;
    // The -1 that means no special letters is stored as 0.
    int panelCharset = phonetic ? 0 : std::max(0, s.specialLetterCharset);
    std::string packed = s.speechCommand;
    packed += '#';
    packed += Padded(s.specialLetters, kSpecialLetterCount);
    packed += s.specialLetterFont;
    packed += '#';
    packed += std::to_string(panelCharset);
    packed += '#';
    packed += Padded(std::to_string(s.nativeCharset), 3);
    packed += s.nativeFont;
    packed += '#';
    packed += Padded(s.foreignKeyboard, 2);
    packed += Padded(s.nativeKeyboard, 2);
    // Each CR or LF becomes one blank, so the fixed widths stay where they were. For example,
    // speech "say %1", font "Arial", native 204 "Verdana" and keyboards "09" and "19" give "say
    // %1#", the 20 letters, then "Arial#0#204Verdana#0919".
    return {WithoutLineBreaks(packed), {}};
}

}  // namespace tamarel
