/*
 * Checks the settings file and its companion file as whole records, along with the loading and
 * saving of both files in a folder. FieldRange works out each field's byte range on its own, so a
 * writer that puts a field in the wrong place fails the checks. AllFieldCases lists, for each
 * field number, the values to write and how they should read back. The tests apply these cases to
 * default settings and require that only the field's own bytes change. Other tests cover cut-short
 * and random input, files that are not settings, and the companion file. A fixture folder covers
 * loading and saving both files.
 */
#include "model/shell/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "model/language/cp1251_literal.h"
#include "model/shell/settings_file.h"
#include "model/shell/settings_password.h"

namespace tamarel {
namespace {

// The byte range of field `number` (1-based), computed independently of the reader and writer.
struct Range {
    // offset counts bytes from the start of the file; width is the field's size in bytes.
    std::size_t offset, width;
};
// Every field is 10 bytes except the text fields in the table. Field 43 starts after 42 fields of
// 10 bytes, at offset 420, and takes 30 bytes.
Range FieldRange(int number) {
    static const std::map<int, std::size_t> kTextWidths = {{43, 30},  {47, 30},  {57, 80},
                                                           {120, 20}, {121, 99}, {122, 99}};
    std::size_t offset = 0;
    auto widthOf = [](int n) {
        auto it = kTextWidths.find(n);
        return it == kTextWidths.end() ? std::size_t{10} : it->second;
    };
    for (int n = 1; n < number; ++n) offset += widthOf(n);
    return {offset, widthOf(number)};
}

// The month passed to WriteSettings for the last-run field.
constexpr int kMonth = 7;

// Settings read back carry the month stored in the file, so an expected value must hold the same
// month that was written.
Settings WithMonth(Settings s) {
    s.lastRunMonth = kMonth;
    return s;
}

struct FieldCase {
    int field;
    std::string name;
    // Applied to default settings to give the value that gets written.
    std::function<void(Settings&)> set;               // the value written
    // When set, turns the written settings into the expected read-back. When null, the read-back
    // must equal what was written.
    std::function<void(Settings&)> expect = nullptr;  // how it reads back when not the same
};

// Turns the literal's view into an owned std::string.
std::string Cyrillic(std::string_view text) {
    return std::string(text);
}

// Numbers stored as they are: the extremes that fit, and 0.
void AddPlainNumber(std::vector<FieldCase>& cases, int field, int Settings::*member) {
    // The lowest value that fits the 10-byte field, -1, 0 and the highest int. The last one
    // applied, INT_MAX, is what Unusual keeps.
    for (int value : {-999'999'999, -1, 0, INT_MAX}) {
        // The name is the value's text. Unusual skips cases named "0" so that their values are not
        // the ones it keeps.
        cases.push_back({field, std::to_string(value), [=](Settings& s) { s.*member = value; }});
    }
}

void AddFlag(std::vector<FieldCase>& cases, int field, bool Settings::*member) {
    // Unusual skips cases named "off", so it keeps every flag on.
    for (bool value : {false, true})
        cases.push_back({field, value ? "on" : "off", [=](Settings& s) { s.*member = value; }});
}

void AddText(std::vector<FieldCase>& cases, int field, std::string Settings::*member, int width) {
    std::string cyrillic = Cyrillic("Путь к базе ёЁяЯ"_cp1251);
    std::string exact(width, 'x');
    // The last byte of an exact-width text is a high byte, so the field's final byte is outside
    // ASCII.
    exact.back() = "Я"_cp1251[0];
    std::string longer = exact + "tail";
    cases.push_back({field, "cyrillic", [=](Settings& s) { s.*member = cyrillic; }});
    cases.push_back({field, "exact width", [=](Settings& s) { s.*member = exact; }});
    // Four bytes more than the field holds: the read-back is the text cut to the exact width.
    cases.push_back({field, "longer than the field", [=](Settings& s) { s.*member = longer; },
                     [=](Settings& s) { s.*member = exact; }});
}

std::vector<FieldCase> AllFieldCases() {
    using S = Settings;
    std::vector<FieldCase> c;
    const std::pair<int, int S::*> plain[] = {
        {1, &S::mainWindowTop},
        {2, &S::mainWindowLeft},
        {3, &S::mainWindowHeight},
        {4, &S::mainWindowWidth},
        {5, &S::searchWindowTop},
        {6, &S::searchWindowLeft},
        {7, &S::searchWindowHeight},
        {8, &S::searchWindowWidth},
        {11, &S::greetingDuration},
        {12, &S::messageLeft},
        {13, &S::messageTop},
        {14, &S::diagramValue1},
        {15, &S::diagramValue2},
        {16, &S::diagramValue3},
        {17, &S::diagramValue4},
        {18, &S::diagramView},
        {19, &S::bookExtraColour1},
        {22, &S::currentThemeRow},
        {23, &S::wordColour},
        {26, &S::bookValue26},
        {27, &S::bookValue27},
        {28, &S::messageFontSizeLimit},
        {30, &S::prompterLeft},
        {31, &S::prompterTop},
        {32, &S::prompterHeight},
        {33, &S::prompterWidth},
        {35, &S::prompterStartDelayHours},
        {36, &S::prompterStartDelayMinutes},
        {37, &S::prompterStopAfterHours},
        {38, &S::prompterStopAfterMinutes},
        {39, &S::prompterStartOption},
        {40, &S::bookExtraColour2},
        {41, &S::interfaceLanguage},
        {42, &S::greetingFontCharset},
        {44, &S::bookExtraColour3},
        {46, &S::messageFontCharset},
        {48, &S::currentCardRow},
        {49, &S::searchColumn0Width},
        {50, &S::searchColumn1Width},
        {51, &S::learningColumn0Width},
        {52, &S::learningGridValue52},
        {56, &S::printOption},
        {64, &S::testWindowLeft},
        {65, &S::testWindowTop},
        {66, &S::textAreaWidth},
        {67, &S::textAreaHeight},
        {71, &S::wordOrderLeft},
        {72, &S::wordOrderTop},
        {73, &S::wordOrderHeight},
        {74, &S::wordOrderWidth},
        {77, &S::pickThemeRow},
        {78, &S::pickNativeFirst},
        {79, &S::pickLowerCase},
        {80, &S::pickCardTypePlusOne},
        {82, &S::bookValue82},
        {83, &S::cardEditLeft},
        {84, &S::cardEditTop},
        {85, &S::cardEditWidth},
        {86, &S::cardEditHeight},
        {87, &S::testWindowWidth},
        {90, &S::dictionaryWindowTop},
        {91, &S::dictionaryWindowLeft},
        {92, &S::testWindowHeight},
        {93, &S::dictionaryDrillStart},
        {94, &S::dictionaryDrillSize},
        {95, &S::dictionaryDrillPodkid},
        {96, &S::prompterValue96},
        {100, &S::secondCharset},
        {102, &S::prompterListPrint},
        {103, &S::spellingValue103},
        {104, &S::spellingValue104},
        {106, &S::notesPanelHeight},
        {108, &S::bookRightPaneColour},
        {113, &S::textOrderMode},
        {115, &S::comparisonCount1},
        {116, &S::comparisonCount2},
    };
    // Structured bindings take apart each pair of field number and member pointer.
    for (auto [field, member] : plain) AddPlainNumber(c, field, member);

    const std::pair<int, bool S::*> flags[] = {
        {9, &S::columnSwap},         {20, &S::mainWindowMaximised}, {21, &S::hideWhenInactive},
        {24, &S::automaticComments}, {29, &S::boldPassed},          {34, &S::prompterFlag34},
        {54, &S::bookFlag54},        {55, &S::bookFlag55},          {70, &S::newsReminder},
        {75, &S::wordOrderOneClick}, {81, &S::textCheckBox},
    };
    for (auto [field, member] : flags) AddFlag(c, field, member);
    // Fields 58 to 63 hold the six entries of testSelection in order.
    for (int i = 0; i < 6; ++i) {
        c.push_back({58 + i, "test selection", [i](S& s) { s.testSelection[i] = true; }});
    }

    AddText(c, 43, &S::greetingFontName, 30);
    AddText(c, 47, &S::messageFontName, 30);
    AddText(c, 57, &S::testFileName, 80);
    AddText(c, 121, &S::databasePath, 99);
    AddText(c, 122, &S::sampleFile, 99);

    // Field 10 holds four options together: search hints, a row step and two sound switches.
    c.push_back({10, "all options off", [](S& s) {
                     s.searchHints = false;
                     s.searchRowHeightStep = 9;
                     s.speechOn = false;
                     s.soundsOn = false;
                 }});
    c.push_back({10, "row step 0", [](S& s) { s.searchRowHeightStep = 0; }});
    // A row step above 9 reads back as 9.
    c.push_back({10, "row step too large", [](S& s) { s.searchRowHeightStep = 12; },
                 [](S& s) { s.searchRowHeightStep = 9; }});
    c.push_back({25, "font size above 5", [](S& s) { s.bookWordListFontSize = 6; }});
    // A word-list font size of 5 reads back as 9.
    c.push_back({25, "font size 5 is refused", [](S& s) { s.bookWordListFontSize = 5; },
                 [](S& s) { s.bookWordListFontSize = 9; }});
    // Field 45 maps to no member. Writing the defaults unchanged must leave its bytes equal to the
    // default ones.
    c.push_back({45, "always 0", [](S&) {}});
    c.push_back({53, "mark colour", [](S& s) { s.bookMarkColour = 255; }});
    // A mark colour of 0 reads back as 32768.
    c.push_back({53, "mark colour 0 is refused", [](S& s) { s.bookMarkColour = 0; },
                 [](S& s) { s.bookMarkColour = 32768; }});
    c.push_back({68, "month", [](S& s) { s.lastRunMonth = kMonth; }});
    c.push_back({69, "above 0", [](S& s) { s.bookValue69 = INT_MAX; }});
    c.push_back({69, "negative is refused", [](S& s) { s.bookValue69 = -5; },
                 [](S& s) { s.bookValue69 = 0; }});
    for (int tries : {1, 3, INT_MAX})
        c.push_back({76, "tries", [=](S& s) { s.wordOrderTries = tries; }});
    // Zero tries read back as one.
    c.push_back({76, "tries 0 read as 1", [](S& s) { s.wordOrderTries = 0; },
                 [](S& s) { s.wordOrderTries = 1; }});
    c.push_back({88, "dictionary height", [](S& s) { s.dictionaryWindowHeight = -7; }});
    // A dictionary height of 0 reads back as 335.
    c.push_back({88, "height 0 is refused", [](S& s) { s.dictionaryWindowHeight = 0; },
                 [](S& s) { s.dictionaryWindowHeight = 335; }});
    c.push_back({89, "dictionary width", [](S& s) { s.dictionaryWindowWidth = INT_MAX; }});
    c.push_back({97, "background", [](S& s) { s.backgroundColour = 0xFFFFFF; }});
    // Colour 0 reads back as the default background colour, not as black.
    c.push_back({97, "background 0 keeps the default", [](S& s) { s.backgroundColour = 0; },
                 [](S& s) { s.backgroundColour = kDefaultBackgroundColour; }});
    c.push_back({98, "selection", [](S& s) { s.selectionColour = 1; }});
    c.push_back({98, "selection 0 keeps the default", [](S& s) { s.selectionColour = 0; },
                 [](S& s) { s.selectionColour = kDefaultSelectionColour; }});
    for (int hints : {0, 3, 9, -999'999'996})
        c.push_back({99, "order hints", [=](S& s) { s.orderHints = hints; }});
    for (int charset : {0, 1, 204, 238})
        c.push_back({101, "word charset", [=](S& s) { s.wordCharset = charset; }});
    // Charset -1 reads back as 204.
    c.push_back({101, "charset -1 is refused", [](S& s) { s.wordCharset = -1; },
                 [](S& s) { s.wordCharset = 204; }});
    // Field 105 packs eight single-digit options and switches. This case gives each one a value.
    c.push_back({105, "all digits set", [](S& s) {
                     s.textOrderOption = 9;
                     s.exchangeOption = 8;
                     s.askBeforeSafetyCopy = false;
                     s.wordEntryCheckFromBook = 7;
                     s.askBeforeQuit = false;
                     s.notesPanelVisible = true;
                     s.soundHints = false;
                     s.prompterDigit105 = 6;
                 }});
    // An option above 9 is clamped to 9, so each one keeps to a single digit.
    c.push_back({105, "digits clamped", [](S& s) { s.exchangeOption = 10; },
                 [](S& s) { s.exchangeOption = 9; }});
    c.push_back({107, "left pane colour", [](S& s) { s.bookLeftPaneColour = 255; }});
    // A left pane colour of 0 resets both book panes, though the right pane has its own field,
    // 108.
    c.push_back({107, "left pane 0 resets both", [](S& s) { s.bookLeftPaneColour = 0; },
                 [](S& s) {
                     s.bookLeftPaneColour = kDefaultBookPaneColour;
                     s.bookRightPaneColour = kDefaultBookPaneColour;
                 }});
    c.push_back({109, "pair", [](S& s) {
                     s.textOrderValueA = 9999;
                     s.textOrderValueB = 0;
                 }});
    // The second half of the pair is clamped to 9999, as with PairKind.
    c.push_back({109, "pair clamped", [](S& s) { s.textOrderValueB = 12345; },
                 [](S& s) { s.textOrderValueB = 9999; }});
    // Fields 110 to 112 each hold one pair from bookValues110to112: entries 2i and 2i+1.
    for (int i = 0; i < 3; ++i) {
        c.push_back({110 + i, "book pair", [i](S& s) {
                         s.bookValues110to112[2 * i] = 1234;
                         s.bookValues110to112[2 * i + 1] = 9999;
                     }});
    }
    c.push_back({114, "pair of values", [](S& s) {
                     s.bookPairValue1 = -9999;
                     s.bookPairValue2 = 99999;
                 }});
    c.push_back({117, "sum", [](S& s) { s.comparisonSum1 = 1234.5f; }});
    c.push_back({117, "negative sum", [](S& s) { s.comparisonSum1 = -0.5f; }});
    c.push_back({118, "sum", [](S& s) { s.comparisonSum2 = 99999.5f; }});
    // Sums keep one decimal, so 2.25 reads back as 2.3.
    c.push_back({118, "sum with more decimals", [](S& s) { s.comparisonSum2 = 2.25f; },
                 [](S& s) { s.comparisonSum2 = 2.3f; }});
    c.push_back({119, "always 0", [](S&) {}});
    // A real stored form from MakeEditPasswordHash, made with a fixed salt.
    std::string hash = MakeEditPasswordHash("secret", 99);
    c.push_back({120, "password hash", [=](S& s) { s.editPasswordHash = hash; }});
    // Text that is not a stored password form reads back as empty, not as a password.
    c.push_back({120, "a plain text is no password", [](S& s) { s.editPasswordHash = "secret"; },
                 [](S& s) { s.editPasswordHash = ""; }});
    return c;
}

TEST(SettingsFile, EveryFieldRoundTripsInItsOwnBytes) {
    const Settings defaults = WithMonth({});
    // The reference bytes that each case's output is compared with outside the field's range.
    const std::string defaultBytes = WriteSettings(defaults, kMonth);
    ASSERT_EQ(defaultBytes.size(), kSettingsFileSize);
    for (const FieldCase& c : AllFieldCases()) {
        SCOPED_TRACE("field " + std::to_string(c.field) + ": " + c.name);
        Settings written = defaults;
        c.set(written);
        Settings expected = written;
        if (c.expect) c.expect(expected);

        std::string bytes = WriteSettings(written, written.lastRunMonth);
        ASSERT_EQ(bytes.size(), kSettingsFileSize);
        Range range = FieldRange(c.field);
        // The bytes before and after the field's range must match the defaults. So each field
        // stays within its own range, and the writer's layout agrees with FieldRange.
        EXPECT_EQ(bytes.substr(0, range.offset), defaultBytes.substr(0, range.offset));
        EXPECT_EQ(bytes.substr(range.offset + range.width),
                  defaultBytes.substr(range.offset + range.width));
        EXPECT_EQ(ReadSettings(bytes), expected);
    }
}

// Lowercase hexadecimal, two digits per byte, so a mismatch shows as readable text.
std::string Hex(std::string_view bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

TEST(SettingsFile, TextFieldsKeepTheirKnownBytes) {
    // Worked out by hand from the scrambler's rule: any change of its constants (or of how
    // texts are padded) makes every settings file written before unreadable, and fails here.
    Settings s = WithMonth({});
    s.greetingFontName = "Arial Cyr";
    s.messageFontName = Cyrillic("Times Новый"_cp1251);
    s.testFileName = Cyrillic("Тест № 5.txt"_cp1251);
    s.databasePath = Cyrillic("/home/я/Мои базы/DBEngl.tl"_cp1251);
    s.sampleFile = Cyrillic("Привет.smp"_cp1251);
    struct Case {
        int field;
        std::string hex;  // the field's first 32 bytes (all of a shorter field)
    } cases[] = {
        {43, "3c6f655e621839756f1c191817161c1b1a191817161c1b1a191817161c1b"},
        {47, "4f686b5e6c18c3f0e5fbeb1e17161c1b1a191817161c1b1a191817161c1b"},
        {57, "cde8f5f01cb01b31296e716f17161c1b1a191817161c1b1a191817161c1b1a19"},
        {120, "1b1b1a191817161c1b1a191817161c1b1a191817"},
        {121, "2a6267645d27f430c6efe91fd8ddebfe323c393d626266296d6418161c1b1a19"},
        {122, "caefe8e2e3f3286f696a1d1817161c1b1a191817161c1b1a191817161c1b1a19"},
    };
    const std::string bytes = WriteSettings(s, kMonth);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Range r = FieldRange(c.field);
        // Compares the first 32 bytes, or the whole field when it is shorter, as field 120 is with
        // 20 bytes.
        EXPECT_EQ(Hex(std::string_view(bytes).substr(r.offset, std::min<std::size_t>(r.width, 32))),
                  c.hex);
    }
}

// Settings in which every field differs from its default.
Settings Unusual() {
    Settings s = WithMonth({});
    for (const FieldCase& c : AllFieldCases()) {
        // Cases with an expect are skipped because they read back changed. Cases named "0" or
        // "off" are skipped so their values are not kept. Later cases for the same member
        // overwrite earlier ones.
        if (!c.expect && c.name != "0" && c.name != "off") c.set(s);
    }
    // Distinct non-zero pane colours, so the rule that resets both panes does not apply.
    s.bookLeftPaneColour = 4;
    s.bookRightPaneColour = 5;
    return s;
}

TEST(SettingsFile, CutAtAnyByteKeepsWhatWasWholeAndDefaultsForTheRest) {
    const Settings full = Unusual();
    const std::string fullBytes = WriteSettings(full, kMonth);
    const std::string defaultBytes = WriteSettings(WithMonth({}), kMonth);
    // Every length from 0 up to the whole file, both ends included.
    for (std::size_t cut = 0; cut <= fullBytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        // The second argument is the settings that fields which cannot be read keep.
        Settings read = ReadSettings(std::string_view(fullBytes).substr(0, cut), WithMonth({}));
        // Writing again with the month that was read lets field 68 be checked like any other
        // field.
        std::string again = WriteSettings(read, read.lastRunMonth);
        for (int field = 1; field <= kSettingsFieldCount; ++field) {
            Range r = FieldRange(field);
            // Only a field lying wholly within the cut is taken from the file. A field cut in part
            // keeps the default value.
            bool whole = r.offset + r.width <= cut;
            const std::string& source = whole ? fullBytes : defaultBytes;
            ASSERT_EQ(again.substr(r.offset, r.width), source.substr(r.offset, r.width))
                << "field " << field;
        }
    }
}

TEST(SettingsFile, GarbageNeverFailsAndKeepsDefaultsForUnreadableFields) {
    // A fixed seed makes the random bytes the same on every run.
    std::mt19937 random(20240601);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(kSettingsFileSize, '\0');
        for (char& b : bytes) b = static_cast<char>(random());
        // A leading digit makes the bytes count as a settings file, so the random fields are
        // actually read.
        bytes[0] = static_cast<char>('0' + round % 10);
        Settings read = ReadSettings(bytes);
        EXPECT_EQ(WriteSettings(read, 1).size(), kSettingsFileSize);
    }
    // With every byte after the first a letter, numbers further in cannot be read and keep their
    // default values.
    std::string letters(kSettingsFileSize, 'x');
    letters[0] = '1';
    Settings read = ReadSettings(letters);
    EXPECT_EQ(read.mainWindowHeight, 470);
    EXPECT_EQ(read.backgroundColour, kDefaultBackgroundColour);
    EXPECT_EQ(read.orderHints, 3);
}

TEST(SettingsFile, WhatIsNotASettingsFileLeavesEverySetting) {
    Settings current;
    current.mainWindowHeight = 600;
    current.databasePath = "/data/mine.tl";
    // An empty text, one that starts with neither a digit nor a minus, and the start of a
    // database. None is read as settings.
    for (std::string bytes : {std::string(), std::string("x123"), std::string("L:Verbs")}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(ReadSettings(bytes, current), current);
    }
    EXPECT_TRUE(IsSettingsFile("-9999"));  // a main window above the screen still counts
    EXPECT_FALSE(IsSettingsFile("-x"));
    EXPECT_TRUE(LooksLikeDatabase("L:Verbs"));
}

TEST(SettingsFile, EmptyPathsKeepTheCurrentOnes) {
    Settings current;
    current.databasePath = "/data/current.tl";
    current.sampleFile = "/data/lines.smp";
    Settings stored;  // empty texts
    // The stored path fields are empty, so the current paths stay.
    Settings read = ReadSettings(WriteSettings(stored, 3), current);
    EXPECT_EQ(read.databasePath, "/data/current.tl");
    EXPECT_EQ(read.sampleFile, "/data/lines.smp");
}

TEST(SettingsFile, BookPaneColourRuleResetsBothPanes) {
    // Both a left colour of 0 and a left colour equal to the default background reset both panes.
    for (int left : {0, kDefaultBackgroundColour}) {
        SCOPED_TRACE(left);
        Settings s;
        s.bookLeftPaneColour = left;
        s.bookRightPaneColour = 5;
        Settings read = ReadSettings(WriteSettings(s, 1));
        EXPECT_EQ(read.bookLeftPaneColour, kDefaultBookPaneColour);
        EXPECT_EQ(read.bookRightPaneColour, kDefaultBookPaneColour);
    }
}

TEST(SettingsFile, PasswordLongerThanTwentyCharactersCountsItsFirstTwenty) {
    Settings s;
    s.editPasswordHash = MakeEditPasswordHash("abcdefghijklmnopqrstuvwxyz", 1);
    Settings read = ReadSettings(WriteSettings(s, 1));
    // Only the first 20 characters of the password count, and the stored form survives the round
    // trip through the file.
    EXPECT_TRUE(EditPasswordMatches(read.editPasswordHash, "abcdefghijklmnopqrst"));
}

// On a 1280 by 1024 screen, a window reaching past the bottom or the right edge moves back,
// leaving 4 pixels to spare. Top 700 with height 470 becomes 1024 - 470 - 4 = 550.
TEST(SettingsFile, MainWindowIsKeptOnScreen) {
    struct Case {
        int top, left, height, width;
        int expectedTop, expectedLeft;
    } cases[] = {
        {10, 20, 470, 550, 10, 20},
        {700, 20, 470, 550, 1024 - 470 - 4, 20},
        {10, 1200, 470, 550, 10, 1280 - 550 - 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        Settings s;
        s.mainWindowTop = c.top;
        s.mainWindowLeft = c.left;
        s.mainWindowHeight = c.height;
        s.mainWindowWidth = c.width;
        KeepMainWindowOnScreen(s, 1280, 1024);
        EXPECT_EQ(s.mainWindowTop, c.expectedTop);
        EXPECT_EQ(s.mainWindowLeft, c.expectedLeft);
    }
}

// The cases show that at most eight recent databases are kept, that empty entries are dropped, and
// that each path is cut to 80 bytes.
TEST(CompanionFile, RoundTrip) {
    std::string longPath(100, 'p');
    struct Case {
        std::string name;
        CompanionSettings written, expected;
    } cases[] = {
        {"empty", {}, {}},
        {"full",
         {{"/a/1.tl", std::string("/б/База.tl"_cp1251), "3", "4", "5", "6", "7", "8", "9"},
          std::string("список ёЯ"_cp1251),
          {0, -1, 99999, -999999999, 2147483647}},
         {{"/a/1.tl", std::string("/б/База.tl"_cp1251), "3", "4", "5", "6", "7", "8"},
          std::string("список ёЯ"_cp1251),
          {0, -1, 99999, -999999999, 2147483647}}},
        {"hidden entries and a long path",
         {{"", "/x.tl", "", longPath}, "", {}},
         {{"/x.tl", longPath.substr(0, 80)}, "", {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = WriteCompanionSettings(c.written);
        EXPECT_EQ(bytes.size(), kCompanionFileSize);
        EXPECT_EQ(ReadCompanionSettings(bytes), c.expected);
    }
}

TEST(CompanionFile, CutShortKeepsTheCurrentValues) {
    CompanionSettings current;
    current.recentDatabases = {"/old.tl"};
    current.prompterValues = {1, 2, 3, 4, 5};
    CompanionSettings stored;
    stored.recentDatabases = {"/new.tl"};
    stored.prompterValues = {9, 9, 9, 9, 9};
    std::string bytes = WriteCompanionSettings(stored);
    // 40 bytes hold no whole value, so every current value stays.
    EXPECT_EQ(ReadCompanionSettings(bytes.substr(0, 40), current), current);
    // The first 750 bytes hold the recent list and the first three prompter values, but not the
    // last two.
    CompanionSettings partly = ReadCompanionSettings(bytes.substr(0, 750), current);
    EXPECT_EQ(partly.recentDatabases, stored.recentDatabases);
    EXPECT_EQ(partly.prompterValues, (std::array<int, 5>{9, 9, 9, 4, 5}));
}

class SettingsFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per process and per test name, so separate runs and tests do not share files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tamarel_settings_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Path(const char* name) const { return folder_ / name; }
    void Put(const char* name, const std::string& bytes) const {
        // The temporary stream is flushed and closed at the end of the statement, before any later
        // read.
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    std::filesystem::path folder_;
};

TEST_F(SettingsFolder, MissingFileGivesTheCurrentSettings) {
    Settings current;
    current.mainWindowWidth = 777;
    // The arguments are the settings path, the companion path, the read mode, whether to read the
    // companion, the current settings and the current companion settings.
    SettingsLoad load = LoadSettingsFiles(Path("TLmain.tlp"), Path("TLmain.tli"),
                                          SettingsReadMode::TakeDatabasePath, true, current, {});
    EXPECT_FALSE(load.settingsFileRead);
    EXPECT_FALSE(load.namedFileIsDatabase);
    EXPECT_EQ(load.settings, current);
}

// A file counts as a database when its first line starts with "L:". Before that line it may have a
// UTF-8 byte-order mark, blank lines, and spaces or tabs.
TEST_F(SettingsFolder, DatabaseNamedAsSettingsFileIsReported) {
    struct Case {
        const char* name;
        std::string bytes;
        bool database;
    } cases[] = {
        {"database", "L:Verbs\r\nT:0\r\n", true},
        {"after a byte-order mark", "\xEF\xBB\xBFL:Verbs\r\n", true},
        {"after blank lines", "\r\n\n\r\nL:Verbs\r\n", true},
        {"after blanks", " \t L:Verbs\r\n", true},
        {"after all of them", "\xEF\xBB\xBF\r\n  \r\n\tL:Verbs\r\n", true},
        {"empty file", "", false},
        {"only blank lines", "\r\n\r\n", false},
        {"another document", "Dear John,\r\nL:ater\r\n", false},
        {"settings", WriteSettings({}, 1), false},
    };
    Settings current;
    current.mainWindowWidth = 777;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put("named", c.bytes);
        SettingsLoad load =
            LoadSettingsFiles(Path("named"), Path("TLmain.tli"), SettingsReadMode::TakeDatabasePath,
                              true, current, {});
        EXPECT_EQ(load.namedFileIsDatabase, c.database);
        // When a database is given in place of settings, the current settings come back unchanged.
        if (c.database) {
            EXPECT_EQ(load.settings, current);
        }
    }
}

TEST_F(SettingsFolder, ModesDecideTheDatabasePath) {
    Settings stored;
    stored.databasePath = "/stored/base.tl";
    stored.mainWindowWidth = 640;
    CompanionSettings companion;
    companion.recentDatabases = {"/stored/base.tl"};
    // Saves with month 5 and demo mode off.
    SaveSettingsFiles(Path("TLmain.tlp"), Path("TLmain.tli"), stored, companion, 5, false);

    Settings current;
    current.databasePath = "/named/on/command/line.tl";
    struct Case {
        SettingsReadMode mode;
        bool readCompanion;
        std::string databasePath;
        std::size_t recentCount;
    } cases[] = {
        {SettingsReadMode::TakeDatabasePath, true, "/stored/base.tl", 1},
        {SettingsReadMode::KeepDatabasePath, false, "/named/on/command/line.tl", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SettingsLoad load = LoadSettingsFiles(Path("TLmain.tlp"), Path("TLmain.tli"), c.mode,
                                              c.readCompanion, current, {});
        EXPECT_TRUE(load.settingsFileRead);
        EXPECT_EQ(load.settings.databasePath, c.databasePath);
        EXPECT_EQ(load.settings.mainWindowWidth, 640);
        EXPECT_EQ(load.settings.lastRunMonth, 5);
        EXPECT_EQ(load.companion.recentDatabases.size(), c.recentCount);
    }
}

TEST_F(SettingsFolder, DemoModeWritesNothingAndFailuresAreSilent) {
    // In demo mode neither file is written.
    SaveSettingsFiles(Path("TLmain.tlp"), Path("TLmain.tli"), {}, {}, 1, true);
    EXPECT_FALSE(std::filesystem::exists(Path("TLmain.tlp")));
    EXPECT_FALSE(std::filesystem::exists(Path("TLmain.tli")));
    // A folder that does not exist makes the save fail with no exception, and no folders are
    // created.
    SaveSettingsFiles(folder_ / "no" / "such" / "folder.tlp", folder_ / "no" / "x.tli", {}, {}, 1,
                      false);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "no"));
}

}  // namespace
}  // namespace tamarel
