// The theme and settings dialog as data: what its controls show for the current theme and the
// settings, the rules that tie the controls together, and what the confirmed dialog writes
// back. The window only copies these values into its controls and out of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/database/theme_settings.h"
#include "model/language/cp1251_literal.h"
#include "model/shell/extra_settings.h"
#include "model/shell/settings.h"

namespace tamarel {

// Items of the run-order list: 0 and 3 (a text-linked theme) store run order 0.
inline constexpr int kCardTypeItemCount = 5;
inline constexpr int kTextLinkedItem = 3;
inline constexpr std::string_view kDefaultTextLinkNumbers = "100#20#30";

// The theme page as the name decides it.
struct ThemePage {
    std::string name;  // without the text links
    std::string origText, transText;
    std::string relat1, relat2, relat3;
    bool linked = false;  // the five link fields are enabled
    int cardTypeItem = 0;
};

// A name with "#" is a text-linked theme: name#foreign text#translation#n1#n2#n3 (the numbers
// "100#20#30" when the tail is empty). Otherwise the run order chooses the item.
ThemePage ThemePageOfName(std::string_view name, int runOrder);
int CardTypeItemOfRunOrder(int runOrder);
int RunOrderOfCardTypeItem(int item);

// Every control of the dialog. Texts are cp1251 bytes.
struct ThemeDialogValues {
    // Theme page.
    ThemePage page;
    std::string specialLetters;  // `EditSpec`, trimmed

    // Font page: names as the fields show them; the word font ends in "#" when bold.
    std::string wordFont, nativeFont, greetingFont, specialFont, messageFont;
    int wordFontSize = 8;
    int wordCharset = 204, nativeCharset = 204, greetingCharset = 0, specialCharset = 0,
        messageCharset = 0;
    std::string foreignKeyboard = "09", nativeKeyboard = "19";  // characters 30-31 of an item
    int backgroundColour = kDefaultBackgroundColour;
    int selectionColour = kDefaultSelectionColour;
    int programCharset = 204;  // `CB_Charset`

    // Repetition page.
    int maxRows = 20, repInterval = 7, repIncrement = 7, repToLearn = 7;
    bool yesDel = false;

    // General page.
    std::string databasePath, sampleFile;
    int greetingDuration = 4, messageSize = 14;
    bool boldPassed = true, hide = false, remind = true, askQuit = true, askBackup = true;
    bool datedBackups = true;  // `CB_DatedBackups`
    // Both fields start with the stored form of the password (never the password itself): left
    // alone they keep it, emptied they remove it, anything else typed twice becomes the new one.
    std::string password1, password2;

    // Exercises and speech page.
    bool voice = true, music = true;
    std::string speechCommand;
    bool oneClick = false;
    int orderTries = 1, orderHints = 3;
    bool soundHints = true;

    friend bool operator==(const ThemeDialogValues&, const ThemeDialogValues&) = default;
};

// The controls filled from the current theme (`themeName` is its "N:" value with its links).
ThemeDialogValues FillThemeDialog(std::string_view themeName, const ThemeSettings& theme,
                                  const Settings& settings, const ExtraSettings& extra = {});

// Choosing another run-order item re-applies the name rule to the name in the field, with one
// "#" appended for the text-linked item.
void ChooseCardTypeItem(ThemeDialogValues& values, int item);

// With a run order the schedule has no increment, no repetitions until learned and no removal:
// they are zeroed and their controls disabled. True when they stay enabled.
bool ApplyRepetitionRule(ThemeDialogValues& values);

// A font chosen in the font dialog for one of the five font fields.
enum class FontField { Word, Native, Greeting, Special, Message };
struct FontChoice {
    std::string name;
    bool bold = false;
    int pointSize = 8;
};
// The field takes the name ("#" appended for a bold word font); the size becomes the word
// font size; a "PhoneticTM" font draws on character set 0. The font dialog has no choice of
// script, so any other font keeps the field's character set (1 when it was 0 for the phonetic
// font, whose set means nothing for other fonts).
void TakeFontChoice(ThemeDialogValues& values, FontField field, const FontChoice& choice);
// The name the font dialog starts with: the field up to "#".
std::string FontNameOf(std::string_view field);

// What the confirmed dialog gives. When `error` is not empty nothing is taken: the dialog shows
// the message, stays open on `errorPage` (0-based) and, for a password typed differently,
// puts the stored form back into both fields (`values.password1/2` of the caller).
struct ThemeDialogResult {
    std::string error;
    int errorPage = -1;
    bool passwordMismatch = false;
    std::string name;  // the theme's "N:" value; "" writes no theme
    std::string font;  // the "F:" value
    ThemeSettings theme;
    Settings settings;
    ExtraSettings extra;
};
inline constexpr int kGeneralPage = 3;  // page index of the password fields (tab order)
inline constexpr int kFontPage = 1;
inline constexpr int kThemePage = 0;
inline constexpr int kSpeechPage = 4;
inline constexpr std::string_view kPasswordTypedTwice = "Пароль вводится дважды"_cp1251;

// `salt` draws the salt of a new password.
ThemeDialogResult ReadThemeDialog(const ThemeDialogValues& values, const ThemeSettings& theme,
                                  const Settings& settings, std::uint32_t salt);

// Insert refuses a name that another theme has (compared on HeadOf, trailing blanks cut).
bool SameThemeName(std::string_view a, std::string_view b);

// Editing is locked while a stored password was not given this run, and while a stored size
// of the main window or the search window is 0 or less.
bool EditingLocked(const Settings& settings, bool unlocked);

}  // namespace tamarel
