/*
 * Checks the theme dialog model. FillThemeDialog builds values from a theme name, the theme's
 * settings and the program Settings. ChooseCardTypeItem, TakeFontChoice and ApplyRepetitionRule
 * change those values as the user edits. ReadThemeDialog then turns them into a name, theme and
 * settings, or into an error with the page to show. Name comparison and the editing lock are
 * checked as well.
 */
#include "model/shell/theme_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "model/shell/settings_password.h"

namespace tamarel {
namespace {

// Starts from a packed option string, then sets the word font, size, run order and schedule
// numbers that the cases rely on.
ThemeSettings SomeTheme() {
    ThemeSettings t;
    UnpackThemeOptions("espeak-ng %1#abc                 PhoneticTM#0#204Verdana#0919", t);
    t.wordFontValue = "Verdana";
    t.wordFontSize = 12;
    t.runOrder = 0;
    t.interval = 5;
    t.increment = 3;
    t.repetitionsToLearn = 9;
    return t;
}

// A plain name is not linked, and its item follows the run order, except that run order 3 shows
// item 2. A name with '#' parts is text-linked on item 3, split into original text, translation
// and three numbers. Missing numbers default to 100, 20 and 30.
TEST(ThemeDialog, ThemePageFollowsTheNameAndTheRunOrder) {
    struct Case {
        std::string name;
        int runOrder;
        ThemePage page;
    } cases[] = {
        {"Animals", 0, {"Animals", "", "", "", "", "", false, 0}},
        {"Animals", 1, {"Animals", "", "", "", "", "", false, 1}},
        {"Animals", 3, {"Animals", "", "", "", "", "", false, 2}},
        {"Animals", 4, {"Animals", "", "", "", "", "", false, 4}},
        {"Book#en.txt#ru.txt#50#10#5", 2, {"Book", "en.txt", "ru.txt", "50", "10", "5", true, 3}},
        // Empty links get the default numbers.
        {"Book#", 0, {"Book", "", "", "100", "20", "30", true, 3}},
        {"Book#a#b", 0, {"Book", "a", "b", "100", "20", "30", true, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.runOrder));
        ThemePage page = ThemePageOfName(c.name, c.runOrder);
        EXPECT_EQ(page.name, c.page.name);
        EXPECT_EQ(page.origText, c.page.origText);
        EXPECT_EQ(page.transText, c.page.transText);
        EXPECT_EQ(page.relat1 + "#" + page.relat2 + "#" + page.relat3,
                  c.page.relat1 + "#" + c.page.relat2 + "#" + c.page.relat3);
        EXPECT_EQ(page.linked, c.page.linked);
        EXPECT_EQ(page.cardTypeItem, c.page.cardTypeItem);
    }
}

// Choosing the text-linked item fills the numbers 100, 20 and 30, joined here as "1002030";
// another item clears them. On OK the name gets empty texts and these numbers, and run order 0.
TEST(ThemeDialog, ChoosingTheTextLinkedItemEnablesTheLinksWithDefaultNumbers) {
    ThemeDialogValues v = FillThemeDialog("Animals", SomeTheme(), Settings{});
    ChooseCardTypeItem(v, kTextLinkedItem);
    EXPECT_TRUE(v.page.linked);
    EXPECT_EQ(v.page.name, "Animals");
    EXPECT_EQ(v.page.relat1 + v.page.relat2 + v.page.relat3, "1002030");
    ChooseCardTypeItem(v, 1);
    EXPECT_FALSE(v.page.linked);
    EXPECT_EQ(v.page.relat1, "");
    // OK then stores the text-linked name with its numbers.
    ChooseCardTypeItem(v, kTextLinkedItem);
    ThemeDialogResult r = ReadThemeDialog(v, SomeTheme(), Settings{}, 1);
    EXPECT_EQ(r.name, "Animals###100#20#30");
    EXPECT_EQ(r.theme.runOrder, 0);
}

// With the default item the rule keeps the schedule and returns true. Item 2 returns false and
// zeroes the increment and the count to learn, and clears yesDel, but keeps the interval.
TEST(ThemeDialog, RunOrderSwitchesTheScheduleOff) {
    ThemeDialogValues v = FillThemeDialog("Animals", SomeTheme(), Settings{});
    v.yesDel = true;
    EXPECT_TRUE(ApplyRepetitionRule(v));
    EXPECT_EQ(v.repIncrement, 3);
    v.page.cardTypeItem = 2;
    EXPECT_FALSE(ApplyRepetitionRule(v));
    EXPECT_EQ(v.repIncrement, 0);
    EXPECT_EQ(v.repToLearn, 0);
    EXPECT_FALSE(v.yesDel);
    EXPECT_EQ(v.repInterval, 5);  // the answer time limit stays
}

// Bold adds '#' to the font field, and FontNameOf removes it. PhoneticTM gets set 0, and other
// fonts keep the theme's set, except the panel font after phonetic, which gets 1. Every field's
// choice also sets wordFontSize.
TEST(ThemeDialog, FontChoices) {
    struct Case {
        const char* what;
        FontField field;
        FontChoice choice;
        std::string expectedField;
        int expectedCharset;
    } cases[] = {
        {"bold word font", FontField::Word, {"Arial", true, 14}, "Arial#", 204},
        {"plain word font", FontField::Word, {"Arial", false, 14}, "Arial", 204},
        {"phonetic word font", FontField::Word, {"PhoneticTM", false, 14}, "PhoneticTM", 0},
        {"phonetic panel font", FontField::Special, {"PhoneticTM", false, 10}, "PhoneticTM", 0},
        // Leaving the phonetic font: its set 0 means nothing for another font.
        {"panel font after phonetic", FontField::Special, {"Arial", false, 10}, "Arial", 1},
        {"native font", FontField::Native, {"Tahoma", false, 9}, "Tahoma", 204},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ThemeDialogValues v = FillThemeDialog("Animals", SomeTheme(), Settings{});
        TakeFontChoice(v, c.field, c.choice);
        const bool word = c.field == FontField::Word;
        const bool special = c.field == FontField::Special;
        EXPECT_EQ(word ? v.wordFont : special ? v.specialFont : v.nativeFont, c.expectedField);
        EXPECT_EQ(word      ? v.wordCharset
                  : special ? v.specialCharset
                            : v.nativeCharset,
                  c.expectedCharset);
        EXPECT_EQ(v.wordFontSize, c.choice.pointSize);
    }
    EXPECT_EQ(FontNameOf("Arial#"), "Arial");
}

// Fill trims the name, and so does read ("Pets  " becomes "Pets"). The packed options change only
// where edited values sit: "abc" becomes "xyz" and the closing "19" becomes "22". With no password
// the stored hash is empty.
TEST(ThemeDialog, OkWritesTheThemeAndTheSettings) {
    Settings settings;
    ThemeDialogValues v = FillThemeDialog("  Animals  ", SomeTheme(), settings);
    EXPECT_EQ(v.page.name, "Animals");
    EXPECT_EQ(v.specialLetters, "abc");
    v.page.name = "Pets  ";
    TakeFontChoice(v, FontField::Word, {"Arial", true, 16});
    v.specialLetters = "xyz";
    v.nativeKeyboard = "22";
    v.greetingFont = "Courier";
    v.backgroundColour = 255;
    v.askQuit = false;
    ThemeDialogResult r = ReadThemeDialog(v, SomeTheme(), settings, 1);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.name, "Pets");
    EXPECT_EQ(r.font, "Arial#");
    EXPECT_EQ(r.theme.wordFontSize, 16);
    EXPECT_EQ(r.theme.packedOptions,
              "espeak-ng %1#xyz                 PhoneticTM#0#204Verdana#0922");
    EXPECT_EQ(r.settings.greetingFontName, "Courier");
    EXPECT_EQ(r.settings.backgroundColour, 255);
    EXPECT_FALSE(r.settings.askBeforeQuit);
    EXPECT_EQ(r.settings.editPasswordHash, "");
}

// Member pointers let one loop put '#' into each packed text field in turn. Each is refused with
// an error on the page that holds it, and the name is empty, so nothing is written.
TEST(ThemeDialog, HashInAPackedPartIsRefusedOnItsPage) {
    struct Case {
        std::string ThemeDialogValues::*field;
        int page;
    } cases[] = {
        {&ThemeDialogValues::speechCommand, kSpeechPage},
        {&ThemeDialogValues::nativeFont, kFontPage},
        {&ThemeDialogValues::specialFont, kFontPage},
        {&ThemeDialogValues::specialLetters, kThemePage},
    };
    for (const auto& c : cases) {
        ThemeDialogValues v = FillThemeDialog("Animals", SomeTheme(), Settings{});
        v.*c.field = "a#b";
        ThemeDialogResult r = ReadThemeDialog(v, SomeTheme(), Settings{}, 1);
        SCOPED_TRACE(r.error);
        EXPECT_NE(r.error, "");
        EXPECT_EQ(r.errorPage, c.page);
        EXPECT_EQ(r.name, "");
    }
}

// Both password fields start with the stored hash, and leaving them so keeps it. Clearing both
// removes the password, and the same new text twice stores a new hash. Different texts give
// kPasswordTypedTwice on the general page.
TEST(ThemeDialog, Password) {
    Settings withPassword;
    withPassword.editPasswordHash = MakeEditPasswordHash("old", 7);
    struct Case {
        const char* what;
        std::string first, second;
        bool mismatch;
        std::string matches;  // a password the result accepts; "" = none is stored
        bool unchanged;
    } cases[] = {
        {"left alone", withPassword.editPasswordHash, withPassword.editPasswordHash, false, "old",
         true},
        {"both cleared", "", "", false, "", false},
        {"typed twice", "new", "new", false, "new", false},
        {"typed differently", "new", "neu", true, "old", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ThemeDialogValues v = FillThemeDialog("Animals", SomeTheme(), withPassword);
        EXPECT_EQ(v.password1, withPassword.editPasswordHash);
        v.password1 = c.first;
        v.password2 = c.second;
        ThemeDialogResult r = ReadThemeDialog(v, SomeTheme(), withPassword, 9);
        EXPECT_EQ(r.passwordMismatch, c.mismatch);
        if (c.mismatch) {
            EXPECT_EQ(r.error, kPasswordTypedTwice);
            EXPECT_EQ(r.errorPage, kGeneralPage);
            continue;
        }
        if (c.matches.empty())
            EXPECT_FALSE(IsEditPasswordHash(r.settings.editPasswordHash));
        else
            EXPECT_TRUE(EditPasswordMatches(r.settings.editPasswordHash, c.matches));
        EXPECT_EQ(r.settings.editPasswordHash == withPassword.editPasswordHash, c.unchanged);
    }
}

// An empty name gives an empty result name, which means no theme is written.
TEST(ThemeDialog, EmptyNameWritesNoTheme) {
    ThemeDialogValues v = FillThemeDialog("Animals", SomeTheme(), Settings{});
    v.page.name = "";
    EXPECT_EQ(ReadThemeDialog(v, SomeTheme(), Settings{}, 1).name, "");
}

// Only the part before the first '#' is compared, with trailing blanks ignored.
TEST(ThemeDialog, SameThemeNameComparesTheHeads) {
    EXPECT_TRUE(SameThemeName("Book#a#b", "Book  "));
    EXPECT_FALSE(SameThemeName("Book", "Books"));
}

// A password hash locks editing unless the second argument is true. A search window width of 0
// locks it even then.
TEST(EditingLock, LockedByAPasswordNotGivenOrByAWindowSizeOfZero) {
    Settings s;
    EXPECT_FALSE(EditingLocked(s, false));
    s.editPasswordHash = MakeEditPasswordHash("pw", 1);
    EXPECT_TRUE(EditingLocked(s, false));
    EXPECT_FALSE(EditingLocked(s, true));
    Settings zero;
    zero.searchWindowWidth = 0;
    EXPECT_TRUE(EditingLocked(zero, true));
}

}  // namespace
}  // namespace tamarel
