/*
 * Translates between the stored theme and settings and the values of the dialog's controls.
 * FillThemeDialog copies ThemeSettings, Settings and ExtraSettings into ThemeDialogValues and
 * splits the theme name into the page's fields with ThemePageOfName. ChooseCardTypeItem,
 * ApplyRepetitionRule and TakeFontChoice adjust those values while the user edits. ReadThemeDialog
 * writes them back into copies of the theme and settings, or returns an error and the page to show
 * when the passwords differ or the options cannot be packed. SameThemeName and EditingLocked are
 * checks used around the dialog.
 */
#include "model/shell/theme_dialog.h"

#include <algorithm>

#include "model/database/text_fields.h"
#include "model/shell/settings_password.h"

namespace tamarel {

namespace {

constexpr std::size_t kNameLimit = 5000;
constexpr std::size_t kWordFontLimit = 99;
constexpr std::size_t kSettingsFontLimit = 30;
constexpr std::string_view kPhoneticFont = "PhoneticTM";

// Text shorter than `width` comes back whole.
std::string Cut(std::string_view text, std::size_t width) {
    return std::string(text.substr(0, width));
}

// The part before the next "#" of `rest`, which moves past it.
std::string NextPart(std::string_view& rest) {
    auto hash = rest.find('#');
    std::string part(rest.substr(0, hash));
    // Example: rest "a#b" gives "a" and leaves "b"; the next call gives "b" and leaves "". Later
    // calls give "", so missing parts become empty fields.
    rest = hash == std::string_view::npos ? std::string_view{} : rest.substr(hash + 1);
    return part;
}

bool IsPhonetic(std::string_view font) {
    // Any font whose name contains the text counts, wherever it appears.
    return font.find(kPhoneticFont) != std::string_view::npos;
}

}  // namespace

// Run orders 0, 1 and 4 show the item of the same number; every other value, negatives included,
// shows item 2.
int CardTypeItemOfRunOrder(int runOrder) {
    switch (runOrder) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 4:
            return 4;
        default:
            return 2;
    }
}

int RunOrderOfCardTypeItem(int item) {
    // Items 0 and 3 and any value outside 1, 2 and 4 give run order 0.
    return item == 1 || item == 2 || item == 4 ? item : 0;
}

ThemePage ThemePageOfName(std::string_view name, int runOrder) {
    ThemePage page;
    const auto hash = name.find('#');
    if (hash == std::string_view::npos) {
        page.name.assign(name);
        page.cardTypeItem = CardTypeItemOfRunOrder(runOrder);
        return page;
    }
    page.linked = true;
    page.cardTypeItem = kTextLinkedItem;
    std::string_view rest = name;
    page.name = NextPart(rest);
    page.origText = NextPart(rest);
    page.transText = NextPart(rest);
    // The defaults apply only when nothing follows the translation. For "x#a#b#5", relat1 is "5"
    // and relat2 and relat3 stay empty.
    if (rest.empty()) rest = kDefaultTextLinkNumbers;
    page.relat1 = NextPart(rest);
    page.relat2 = NextPart(rest);
    page.relat3 = NextPart(rest);
    return page;
}

ThemeDialogValues FillThemeDialog(std::string_view themeName, const ThemeSettings& theme,
                                  const Settings& settings, const ExtraSettings& extra) {
    ThemeDialogValues v;
    v.datedBackups = extra.datedBackups;
    // The name is trimmed before it is split; the run order matters only for a name without "#".
    v.page = ThemePageOfName(TrimBlanks(themeName), theme.runOrder);
    // Only the first kSpecialLetterCount characters are shown, then trimmed.
    v.specialLetters.assign(
        TrimBlanks(std::string_view(theme.specialLetters).substr(0, kSpecialLetterCount)));
    v.wordFont = theme.wordFontValue;
    v.nativeFont = theme.nativeFont;
    v.greetingFont = settings.greetingFontName;
    v.specialFont = theme.specialLetterFont;
    v.messageFont = settings.messageFontName;
    v.wordFontSize = theme.wordFontSize;
    v.wordCharset = theme.wordCharset;
    v.nativeCharset = theme.nativeCharset;
    v.greetingCharset = settings.greetingFontCharset;
    // A negative stored character set shows as 0.
    v.specialCharset = std::max(0, theme.specialLetterCharset);
    v.messageCharset = settings.messageFontCharset;
    v.foreignKeyboard = theme.foreignKeyboard;
    v.nativeKeyboard = theme.nativeKeyboard;
    v.backgroundColour = settings.backgroundColour;
    v.selectionColour = settings.selectionColour;
    v.programCharset = settings.wordCharset;
    v.maxRows = theme.gridRows;
    v.repInterval = theme.interval;
    v.repIncrement = theme.increment;
    v.repToLearn = theme.repetitionsToLearn;
    v.yesDel = theme.removeWithoutAsking != 0;
    v.databasePath = settings.databasePath;
    v.sampleFile = settings.sampleFile;
    v.greetingDuration = settings.greetingDuration;
    v.messageSize = settings.messageFontSizeLimit;
    v.boldPassed = settings.boldPassed;
    v.hide = settings.hideWhenInactive;
    v.remind = settings.newsReminder;
    v.askQuit = settings.askBeforeQuit;
    v.askBackup = settings.askBeforeSafetyCopy;
    // Both fields hold the stored form so ReadThemeDialog can tell an untouched password from a
    // typed one.
    v.password1 = v.password2 = settings.editPasswordHash;
    v.voice = settings.speechOn;
    v.music = settings.soundsOn;
    v.speechCommand = theme.speechCommand;
    v.oneClick = settings.wordOrderOneClick;
    v.orderTries = settings.wordOrderTries;
    v.orderHints = settings.orderHints;
    v.soundHints = settings.soundHints;
    return v;
}

void ChooseCardTypeItem(ThemeDialogValues& values, int item) {
    std::string name = values.page.name;
    if (item == kTextLinkedItem) name += '#';
    // page.name never holds "#". Any item but the text-linked one therefore drops the five link
    // fields, and the text-linked item starts them from empty texts and the default numbers.
    values.page = ThemePageOfName(name, RunOrderOfCardTypeItem(item));
    // A name without links shows the item of its run order; keep the one chosen (2 and the
    // text-linked item are not the only way to their run orders).
    values.page.cardTypeItem = item;
}

bool ApplyRepetitionRule(ThemeDialogValues& values) {
    // Items mapping to run order 0, including the text-linked item, keep the three controls
    // enabled and their values untouched.
    if (RunOrderOfCardTypeItem(values.page.cardTypeItem) == 0) return true;
    values.repIncrement = 0;
    values.repToLearn = 0;
    values.yesDel = false;
    return false;
}

std::string FontNameOf(std::string_view field) {
    return std::string(HeadOf(field));
}

void TakeFontChoice(ThemeDialogValues& values, FontField field, const FontChoice& choice) {
    auto take = [&](std::string& name, int& charset) {
        // Example: field "PhoneticTM" with set 0, then "Arial" chosen, gives set 1. Choosing a
        // phonetic font always sets 0; otherwise the set is unchanged.
        const bool wasPhonetic = IsPhonetic(name);
        name = choice.name;
        if (IsPhonetic(choice.name))
            charset = 0;
        else if (wasPhonetic && charset == 0)
            charset = 1;
    };
    switch (field) {
        case FontField::Word:
            take(values.wordFont, values.wordCharset);
            if (choice.bold) values.wordFont += '#';
            break;
        case FontField::Native:
            take(values.nativeFont, values.nativeCharset);
            break;
        case FontField::Greeting:
            take(values.greetingFont, values.greetingCharset);
            break;
        case FontField::Special:
            take(values.specialFont, values.specialCharset);
            break;
        case FontField::Message:
            take(values.messageFont, values.messageCharset);
            break;
    }
    // The point size goes to the word font size whichever field the font was chosen for.
    values.wordFontSize = choice.pointSize;
}

ThemeDialogResult ReadThemeDialog(const ThemeDialogValues& v, const ThemeSettings& theme,
                                  const Settings& settings, std::uint32_t salt) {
    ThemeDialogResult r;
    // This is checked before anything else, so a mismatch returns with no other field read.
    if (v.password1 != v.password2) {
        r.error = kPasswordTypedTwice;
        r.errorPage = kGeneralPage;
        r.passwordMismatch = true;
        return r;
    }
    std::string field = v.page.name.empty() ? std::string("#") : v.page.name;
    r.name.assign(HeadOf(field));
    // The links are appended only for the text-linked item, in the order shown; an empty field
    // still adds its "#".
    if (v.page.cardTypeItem == kTextLinkedItem) {
        for (const std::string* part :
             {&v.page.origText, &v.page.transText, &v.page.relat1, &v.page.relat2, &v.page.relat3})
            r.name += '#' + *part;
    }
    // The name is cut to the limit, stripped of trailing blanks, then cut again.
    r.name = Cut(TrimBlanksRight(Cut(r.name, kNameLimit)), kNameLimit);
    r.font = Cut(v.wordFont, kWordFontLimit);

    // Starting from a copy keeps every theme field the dialog has no control for; `t` refers into
    // `r`.
    ThemeSettings& t = r.theme = theme;
    t.runOrder = RunOrderOfCardTypeItem(v.page.cardTypeItem);
    t.gridRows = v.maxRows;
    t.interval = v.repInterval;
    t.increment = v.repIncrement;
    t.repetitionsToLearn = v.repToLearn;
    t.removeWithoutAsking = v.yesDel ? 1 : 0;
    t.wordFontSize = v.wordFontSize;
    t.wordCharset = v.wordCharset;
    t.speechCommand = v.speechCommand;
    std::string letters(v.specialLetters.substr(0, kSpecialLetterCount));
    letters.resize(kSpecialLetterCount, ' ');
    // Typed letters are padded with blanks to kSpecialLetterCount and replace only that prefix, so
    // stored characters beyond it survive.
    t.specialLetters = letters + t.specialLetters.substr(std::min(
                                     t.specialLetters.size(), std::size_t{kSpecialLetterCount}));
    t.specialLetterFont = v.specialFont;
    t.specialLetterCharset = v.specialCharset;
    t.nativeFont = v.nativeFont;
    t.nativeCharset = v.nativeCharset;
    t.foreignKeyboard = v.foreignKeyboard;
    t.nativeKeyboard = v.nativeKeyboard;
    PackedThemeOptions packed = PackThemeOptions(t);
    if (!packed.ok()) {
        ThemeDialogResult refused;
        refused.error = packed.error;
        // The message names the part; send the user to the page of its field.
        refused.errorPage = packed.error.find("speech") != std::string::npos ? kSpeechPage
                            : packed.error.find("special letters") != std::string::npos ? kThemePage
                                                                                        : kFontPage;
        // A fresh result is returned, so none of the values copied above reach the caller.
        return refused;
    }
    t.packedOptions = packed.value;
    // Unpacking back makes the separate fields agree with what the packed value holds.
    UnpackThemeOptions(t.packedOptions, t);

    // As with the theme, fields without a control keep their stored values.
    Settings& s = r.settings = settings;
    s.greetingFontName = Cut(v.greetingFont, kSettingsFontLimit);
    s.greetingFontCharset = v.greetingCharset;
    s.messageFontName = Cut(v.messageFont, kSettingsFontLimit);
    s.messageFontCharset = v.messageCharset;
    s.sampleFile = Cut(v.sampleFile, kStoredPathWidth);
    s.databasePath = Cut(v.databasePath, kStoredPathWidth);
    s.greetingDuration = v.greetingDuration;
    s.messageFontSizeLimit = v.messageSize;
    s.hideWhenInactive = v.hide;
    s.soundsOn = v.music;
    s.speechOn = v.voice;
    s.newsReminder = v.remind;
    s.boldPassed = v.boldPassed;
    s.askBeforeQuit = v.askQuit;
    s.askBeforeSafetyCopy = v.askBackup;
    r.extra.datedBackups = v.datedBackups;
    s.backgroundColour = v.backgroundColour;
    s.selectionColour = v.selectionColour;
    s.wordCharset = v.programCharset;
    s.wordOrderOneClick = v.oneClick;
    s.wordOrderTries = v.orderTries;
    s.orderHints = v.orderHints;
    s.soundHints = v.soundHints;
    // A field still equal to the stored form keeps it; anything else is hashed with `salt` after
    // being cut to kEditPasswordLength.
    if (v.password1 != settings.editPasswordHash)
        s.editPasswordHash = MakeEditPasswordHash(Cut(v.password1, kEditPasswordLength), salt);
    return r;
}

bool SameThemeName(std::string_view a, std::string_view b) {
    return TrimBlanksRight(HeadOf(a)) == TrimBlanksRight(HeadOf(b));
}

bool EditingLocked(const Settings& s, bool unlocked) {
    // A stored size of 0 or less locks editing even when `unlocked` is true.
    const bool badSize = s.mainWindowHeight <= 0 || s.mainWindowWidth <= 0 ||
                         s.searchWindowHeight <= 0 || s.searchWindowWidth <= 0;
    if (badSize) return true;
    return !unlocked && IsEditPasswordHash(s.editPasswordHash);
}

}  // namespace tamarel
