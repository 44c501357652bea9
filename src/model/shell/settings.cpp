/*
 * Reads and writes the settings file as one fixed sequence of fields, and a companion file that
 * holds recent databases and prompter values. BuildFields lists each field once with its writer
 * and its reader. WriteSettings and ReadSettings walk that same list in the same order, so a
 * field's place in the file is its place in the vector, and inserting or moving an entry shifts
 * every later field. Reading starts from the current settings. A field whose reader yields no
 * value, or a value its check rejects, leaves the current value as it is.
 */
#include "model/shell/settings.h"

#include "model/database/text_fields.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "model/shell/settings_fields.h"
#include "model/shell/settings_password.h"

namespace tamarel {
namespace {

// One field of the settings file: how it is written and how reading it changes the record.
struct FieldDef {
    FieldKind kind;
    int width;
    // The month argument lets field 68 store the month given to WriteSettings rather than a
    // settings member.
    std::function<void(FieldWriter&, const Settings&, int month)> write;
    std::function<void(FieldReader&, Settings&)> read;
};

using Getter = std::function<int(const Settings&)>;
using Setter = std::function<void(Settings&, int)>;

// Builds a number field from a getter and a setter; a value the reader does not return leaves the
// setting unchanged.
FieldDef Number(Getter get, Setter set) {
    return {FieldKind::Number, kNumberFieldWidth,
            [get](FieldWriter& w, const Settings& s, int) { w.Number(get(s)); },
            [set](FieldReader& r, Settings& s) {
                if (auto v = r.Number()) set(s, *v);
            }};
}

FieldDef Number(int Settings::*member) {
    return Number([member](const Settings& s) { return s.*member; },
                  [member](Settings& s, int v) { s.*member = v; });
}

// A number taken from the file only when `accept` says so.
FieldDef NumberWhen(int Settings::*member, bool (*accept)(int)) {
    // A rejected value keeps the current setting. For example, a size of 5 read for field 25 fails
    // AboveFive and is ignored.
    return Number([member](const Settings& s) { return s.*member; },
                  [member, accept](Settings& s, int v) {
                      if (accept(v)) s.*member = v;
                  });
}

// Written as 1 or 0; any nonzero value read back counts as true.
FieldDef Flag(bool Settings::*member) {
    return Number([member](const Settings& s) { return s.*member ? 1 : 0; },
                  [member](Settings& s, int v) { s.*member = v != 0; });
}

// Writes 0 and ignores what it reads, only keeping the field's place in the sequence.
FieldDef AlwaysZero() {
    return Number([](const Settings&) { return 0; }, [](Settings&, int) {});
}

// The value read is narrowed to float before it is stored.
FieldDef Real(float Settings::*member) {
    return {FieldKind::Real, kNumberFieldWidth,
            [member](FieldWriter& w, const Settings& s, int) { w.Real(s.*member); },
            [member](FieldReader& r, Settings& s) {
                if (auto v = r.Real()) s.*member = static_cast<float>(*v);
            }};
}

// The same width goes to the writer and the reader; accept, when given, can reject a text read,
// which keeps the current value.
FieldDef Text(std::string Settings::*member, int width,
              bool (*accept)(const std::string&) = nullptr) {
    return {FieldKind::Text, width,
            [member, width](FieldWriter& w, const Settings& s, int) { w.Text(s.*member, width); },
            [member, width, accept](FieldReader& r, Settings& s) {
                auto v = r.Text(width);
                if (v && (!accept || accept(*v))) s.*member = std::move(*v);
            }};
}

// Clamps to a single digit, so packing never carries into a neighbour. For example, 12 is written
// as 9 and -3 as 0.
int Digit(int value) {
    return std::clamp(value, 0, 9);
}

// Digit `index` (0 = last) of the decimal text of `value`; 0 where the text is shorter.
int DigitOf(int value, int index) {
    // The sign is dropped. For DigitOf(-305, i), index 0 gives 5, index 1 gives 0 and index 2
    // gives 3.
    long long v = std::llabs(static_cast<long long>(value));
    for (int i = 0; i < index; ++i) v /= 10;
    return static_cast<int>(v % 10);
}

// Field 10: hints, row-height step, speech and sounds as four digits.
FieldDef SearchAndSoundDigits() {
    // Flags whose false is written as 1 are inverted on reading. For example, hints on, step 3,
    // speech off and sounds on give 0 + 300 + 10 + 1 = 311, and reading 311 gives digit 3 = 0, so
    // hints are on again.
    return Number(
        [](const Settings& s) {
            return 1000 * (s.searchHints ? 0 : 1) + 100 * Digit(s.searchRowHeightStep) +
                   10 * (s.speechOn ? 0 : 1) + (s.soundsOn ? 1 : 0);
        },
        [](Settings& s, int v) {
            s.soundsOn = DigitOf(v, 0) != 0;
            s.speechOn = DigitOf(v, 1) == 0;
            s.searchRowHeightStep = DigitOf(v, 2);
            s.searchHints = DigitOf(v, 3) == 0;
        });
}

// Field 105: eight option digits behind a leading 1.
FieldDef OptionDigits() {
    // Digits 0 to 7 hold the options and digit 9 is the leading 1; reading looks only at digits 0
    // to 7. The largest value, about 1.1 billion, still fits in int. soundHints is written as 1 or
    // 2 and read as true unless the digit is 2, so a 0 there reads as true.
    return Number(
        [](const Settings& s) {
            return 1'000'000'000 + 10'000'000 * Digit(s.textOrderOption) +
                   1'000'000 * Digit(s.exchangeOption) + 100'000 * (s.askBeforeSafetyCopy ? 0 : 1) +
                   10'000 * Digit(s.wordEntryCheckFromBook) + 1'000 * (s.askBeforeQuit ? 0 : 1) +
                   100 * (s.notesPanelVisible ? 1 : 0) + 10 * (s.soundHints ? 1 : 2) +
                   Digit(s.prompterDigit105);
        },
        [](Settings& s, int v) {
            s.prompterDigit105 = DigitOf(v, 0);
            s.soundHints = DigitOf(v, 1) != 2;
            s.notesPanelVisible = DigitOf(v, 2) != 0;
            s.askBeforeQuit = DigitOf(v, 3) != 1;
            s.wordEntryCheckFromBook = DigitOf(v, 4);
            s.askBeforeSafetyCopy = DigitOf(v, 5) != 1;
            s.exchangeOption = DigitOf(v, 6);
            s.textOrderOption = DigitOf(v, 7);
        });
}

constexpr int kPairBase = 10'000;

// 10000 x a + b, each of a and b in 0..9999.
FieldDef PackedPair(int Settings::*a, int Settings::*b) {
    // Both halves are clamped to 0..9999, so the largest value, 99999999, fits in int. For
    // example, a = 12 and b = 345 give 120345, which reads back as 12 and 345. Because / and %
    // truncate toward zero, a read of -5 gives 0 and -5.
    return Number(
        [a, b](const Settings& s) {
            return kPairBase * std::clamp(s.*a, 0, kPairBase - 1) +
                   std::clamp(s.*b, 0, kPairBase - 1);
        },
        [a, b](Settings& s, int v) {
            s.*a = v / kPairBase;
            s.*b = v % kPairBase;
        });
}

// Pair index stores bookValues110to112[2*index] and [2*index+1]; indices 0 to 2 cover six
// elements.
FieldDef BookPackedPair(int index) {
    return Number(
        [index](const Settings& s) {
            return kPairBase * std::clamp(s.bookValues110to112[2 * index], 0, kPairBase - 1) +
                   std::clamp(s.bookValues110to112[2 * index + 1], 0, kPairBase - 1);
        },
        [index](Settings& s, int v) {
            s.bookValues110to112[2 * index] = v / kPairBase;
            s.bookValues110to112[2 * index + 1] = v % kPairBase;
        });
}

// One flag per test selection, written as 1 or 0.
FieldDef TestSelection(int index) {
    return Number([index](const Settings& s) { return s.testSelection[index] ? 1 : 0; },
                  [index](Settings& s, int v) { s.testSelection[index] = v != 0; });
}

bool AboveFive(int v) {
    return v > 5;
}
bool AboveZero(int v) {
    return v > 0;
}
bool NotZero(int v) {
    return v != 0;
}
// Keeps an empty path in the file from clearing a stored path.
bool NotEmpty(const std::string& text) {
    return !text.empty();
}
// Field 120 accepts only an empty text or a password hash; any other text keeps the current hash.
bool IsHashOrEmpty(const std::string& text) {
    return text.empty() || IsEditPasswordHash(text);
}

constexpr int kFontNameWidth = 30;
constexpr int kFileNameWidth = 80;
constexpr int kPasswordWidth = 20;
constexpr int kPathWidth = static_cast<int>(kStoredPathWidth);
// Field 99 stores orderHints less 3. For example, orderHints 5 is written as 2, and a read 2
// becomes 5 again.
constexpr int kOrderHintsOffset = 3;

// Each trailing number is the field's 1-based position in the file; both loops add consecutive
// positions.
std::vector<FieldDef> BuildFields() {
    using S = Settings;
    std::vector<FieldDef> f;
    f.push_back(Number(&S::mainWindowTop));                        // 1
    f.push_back(Number(&S::mainWindowLeft));                       // 2
    f.push_back(Number(&S::mainWindowHeight));                     // 3
    f.push_back(Number(&S::mainWindowWidth));                      // 4
    f.push_back(Number(&S::searchWindowTop));                      // 5
    f.push_back(Number(&S::searchWindowLeft));                     // 6
    f.push_back(Number(&S::searchWindowHeight));                   // 7
    f.push_back(Number(&S::searchWindowWidth));                    // 8
    f.push_back(Flag(&S::columnSwap));                             // 9
    f.push_back(SearchAndSoundDigits());                           // 10
    f.push_back(Number(&S::greetingDuration));                     // 11
    f.push_back(Number(&S::messageLeft));                          // 12
    f.push_back(Number(&S::messageTop));                           // 13
    f.push_back(Number(&S::diagramValue1));                        // 14
    f.push_back(Number(&S::diagramValue2));                        // 15
    f.push_back(Number(&S::diagramValue3));                        // 16
    f.push_back(Number(&S::diagramValue4));                        // 17
    f.push_back(Number(&S::diagramView));                          // 18
    f.push_back(Number(&S::bookExtraColour1));                     // 19
    f.push_back(Flag(&S::mainWindowMaximised));                    // 20
    f.push_back(Flag(&S::hideWhenInactive));                       // 21
    f.push_back(Number(&S::currentThemeRow));                      // 22
    f.push_back(Number(&S::wordColour));                           // 23
    f.push_back(Flag(&S::automaticComments));                      // 24
    f.push_back(NumberWhen(&S::bookWordListFontSize, AboveFive));  // 25
    f.push_back(Number(&S::bookValue26));                          // 26
    f.push_back(Number(&S::bookValue27));                          // 27
    f.push_back(Number(&S::messageFontSizeLimit));                 // 28
    f.push_back(Flag(&S::boldPassed));                             // 29
    f.push_back(Number(&S::prompterLeft));                         // 30
    f.push_back(Number(&S::prompterTop));                          // 31
    f.push_back(Number(&S::prompterHeight));                       // 32
    f.push_back(Number(&S::prompterWidth));                        // 33
    f.push_back(Flag(&S::prompterFlag34));                         // 34
    f.push_back(Number(&S::prompterStartDelayHours));              // 35
    f.push_back(Number(&S::prompterStartDelayMinutes));            // 36
    f.push_back(Number(&S::prompterStopAfterHours));               // 37
    f.push_back(Number(&S::prompterStopAfterMinutes));             // 38
    f.push_back(Number(&S::prompterStartOption));                  // 39
    f.push_back(Number(&S::bookExtraColour2));                     // 40
    f.push_back(Number(&S::interfaceLanguage));                    // 41
    f.push_back(Number(&S::greetingFontCharset));                  // 42
    f.push_back(Text(&S::greetingFontName, kFontNameWidth));       // 43
    f.push_back(Number(&S::bookExtraColour3));                     // 44
    f.push_back(AlwaysZero());                                     // 45
    f.push_back(Number(&S::messageFontCharset));                   // 46
    f.push_back(Text(&S::messageFontName, kFontNameWidth));        // 47
    f.push_back(Number(&S::currentCardRow));                       // 48
    f.push_back(Number(&S::searchColumn0Width));                   // 49
    f.push_back(Number(&S::searchColumn1Width));                   // 50
    f.push_back(Number(&S::learningColumn0Width));                 // 51
    f.push_back(Number(&S::learningGridValue52));                  // 52
    f.push_back(NumberWhen(&S::bookMarkColour, NotZero));          // 53
    f.push_back(Flag(&S::bookFlag54));                             // 54
    f.push_back(Flag(&S::bookFlag55));                             // 55
    f.push_back(Number(&S::printOption));                          // 56
    f.push_back(Text(&S::testFileName, kFileNameWidth));           // 57
    for (int i = 0; i < 6; ++i) f.push_back(TestSelection(i));     // 58-63
    f.push_back(Number(&S::testWindowLeft));                       // 64
    f.push_back(Number(&S::testWindowTop));                        // 65
    f.push_back(Number(&S::textAreaWidth));                        // 66
    f.push_back(Number(&S::textAreaHeight));                       // 67
    // Writes the month passed to WriteSettings, while reading fills lastRunMonth, so the file
    // holds the month of the latest save.
    f.push_back({FieldKind::Number, kNumberFieldWidth,             // 68
                 [](FieldWriter& w, const Settings&, int month) { w.Number(month); },
                 [](FieldReader& r, Settings& s) {
                     if (auto v = r.Number()) s.lastRunMonth = *v;
                 }});
    f.push_back(NumberWhen(&S::bookValue69, AboveZero));                          // 69
    // Stored inverted: 0 means the reminder is on, and any value other than 1 reads as on.
    f.push_back(Number([](const Settings& s) { return s.newsReminder ? 0 : 1; },  // 70
                       [](Settings& s, int v) { s.newsReminder = v != 1; }));
    f.push_back(Number(&S::wordOrderLeft));                                 // 71
    f.push_back(Number(&S::wordOrderTop));                                  // 72
    f.push_back(Number(&S::wordOrderHeight));                               // 73
    f.push_back(Number(&S::wordOrderWidth));                                // 74
    f.push_back(Flag(&S::wordOrderOneClick));                               // 75
    // A read 0 becomes 1 try; other values are kept as they are.
    f.push_back(Number([](const Settings& s) { return s.wordOrderTries; },  // 76
                       [](Settings& s, int v) { s.wordOrderTries = v == 0 ? 1 : v; }));
    f.push_back(Number(&S::pickThemeRow));                                                  // 77
    f.push_back(Number(&S::pickNativeFirst));                                               // 78
    f.push_back(Number(&S::pickLowerCase));                                                 // 79
    f.push_back(Number(&S::pickCardTypePlusOne));                                           // 80
    f.push_back(Flag(&S::textCheckBox));                                                    // 81
    f.push_back(Number(&S::bookValue82));                                                   // 82
    f.push_back(Number(&S::cardEditLeft));                                                  // 83
    f.push_back(Number(&S::cardEditTop));                                                   // 84
    f.push_back(Number(&S::cardEditWidth));                                                 // 85
    f.push_back(Number(&S::cardEditHeight));                                                // 86
    f.push_back(Number(&S::testWindowWidth));                                               // 87
    f.push_back(NumberWhen(&S::dictionaryWindowHeight, NotZero));                           // 88
    f.push_back(NumberWhen(&S::dictionaryWindowWidth, NotZero));                            // 89
    f.push_back(Number(&S::dictionaryWindowTop));                                           // 90
    f.push_back(Number(&S::dictionaryWindowLeft));                                          // 91
    f.push_back(Number(&S::testWindowHeight));                                              // 92
    f.push_back(Number(&S::dictionaryDrillStart));                                          // 93
    f.push_back(Number(&S::dictionaryDrillSize));                                           // 94
    f.push_back(Number(&S::dictionaryDrillPodkid));                                         // 95
    f.push_back(Number(&S::prompterValue96));                                               // 96
    f.push_back(NumberWhen(&S::backgroundColour, NotZero));                                 // 97
    f.push_back(NumberWhen(&S::selectionColour, NotZero));                                  // 98
    f.push_back(Number([](const Settings& s) { return s.orderHints - kOrderHintsOffset; },  // 99
                       [](Settings& s, int v) { s.orderHints = v + kOrderHintsOffset; }));
    f.push_back(Number(&S::secondCharset));                                  // 100
    // Stored as wordCharset + 1, so a 0 or a negative value in the file keeps the current charset.
    f.push_back(Number([](const Settings& s) { return s.wordCharset + 1; },  // 101
                       [](Settings& s, int v) {
                           if (v > 0) s.wordCharset = v - 1;
                       }));
    f.push_back(Number(&S::prompterListPrint));                         // 102
    f.push_back(Number(&S::spellingValue103));                          // 103
    f.push_back(Number(&S::spellingValue104));                          // 104
    f.push_back(OptionDigits());                                        // 105
    f.push_back(Number(&S::notesPanelHeight));                          // 106
    f.push_back(Number(&S::bookLeftPaneColour));                        // 107
    f.push_back(Number(&S::bookRightPaneColour));                       // 108
    f.push_back(PackedPair(&S::textOrderValueA, &S::textOrderValueB));  // 109
    for (int i = 0; i < 3; ++i) f.push_back(BookPackedPair(i));         // 110-112
    f.push_back(Number(&S::textOrderMode));                             // 113
    // Field 114 holds two values in one field through the writer's Pair format; a pair the reader
    // does not return keeps both.
    f.push_back(
        {FieldKind::Pair, kNumberFieldWidth,  // 114
         [](FieldWriter& w, const Settings& s, int) { w.Pair(s.bookPairValue1, s.bookPairValue2); },
         [](FieldReader& r, Settings& s) {
             if (auto v = r.Pair()) std::tie(s.bookPairValue1, s.bookPairValue2) = *v;
         }});
    f.push_back(Number(&S::comparisonCount1));                               // 115
    f.push_back(Number(&S::comparisonCount2));                               // 116
    f.push_back(Real(&S::comparisonSum1));                                   // 117
    f.push_back(Real(&S::comparisonSum2));                                   // 118
    // Like field 45, this keeps its place but carries no setting.
    f.push_back(AlwaysZero());                                               // 119
    f.push_back(Text(&S::editPasswordHash, kPasswordWidth, IsHashOrEmpty));  // 120
    f.push_back(Text(&S::databasePath, kPathWidth, NotEmpty));               // 121
    f.push_back(Text(&S::sampleFile, kPathWidth, NotEmpty));                 // 122
    return f;
}

// Built on first use under the language's rule for static locals and then shared by every read and
// write.
const std::vector<FieldDef>& Fields() {
    static const std::vector<FieldDef> fields = BuildFields();
    return fields;
}

constexpr int kCompanionTextWidth = 80;
constexpr int kCompanionNumberWidth = 10;
constexpr int kScreenMargin = 4;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Accepts bytes that start with a digit, after at most one minus sign, such as "-12" or "7"; empty
// input or anything else is not a settings file.
bool IsSettingsFile(std::string_view bytes) {
    if (!bytes.empty() && bytes[0] == '-') bytes.remove_prefix(1);
    return !bytes.empty() && IsDigit(bytes[0]);
}

// For input that is not a settings file, current comes back unchanged except for the pane colour
// rule, which runs in every case.
Settings ReadSettings(std::string_view bytes, const Settings& current) {
    Settings settings = current;
    if (IsSettingsFile(bytes)) {
        FieldReader reader(bytes);
        for (const FieldDef& field : Fields()) field.read(reader, settings);
    }
    ApplyBookPaneColourRule(settings);
    return settings;
}

std::string WriteSettings(const Settings& settings, int currentMonth) {
    FieldWriter writer;
    for (const FieldDef& field : Fields()) field.write(writer, settings, currentMonth);
    return writer.Take();
}

// Reads kRecentDatabaseCount captions, then the prompter list text, then one text per prompter
// value. Blank captions are dropped. The recent list is replaced when every caption was read or at
// least one non-empty caption was found, so a truncated file with no captions keeps the current
// list.
CompanionSettings ReadCompanionSettings(std::string_view bytes, const CompanionSettings& current) {
    CompanionSettings companion = current;
    FieldReader reader(bytes);
    std::vector<std::string> recent;
    bool recentComplete = true;
    for (int i = 0; i < kRecentDatabaseCount; ++i) {
        auto caption = reader.Text(static_cast<int>(kRecentDatabaseWidth));
        if (!caption) recentComplete = false;
        if (caption && !caption->empty()) recent.push_back(std::move(*caption));
    }
    if (recentComplete || !recent.empty()) companion.recentDatabases = std::move(recent);
    if (auto text = reader.Text(kCompanionTextWidth)) companion.prompterListText = *text;
    for (int& value : companion.prompterValues) {
        // A text with no leading integer becomes kEmptyPrompterValue; a missing text keeps the
        // current value.
        if (auto text = reader.Text(kCompanionNumberWidth))
            value = LeadingInteger(*text).value_or(kEmptyPrompterValue);
    }
    return companion;
}

// Writes at most kRecentDatabaseCount non-empty captions and pads the rest with empty ones, so the
// prompter fields always start at the same position.
std::string WriteCompanionSettings(const CompanionSettings& companion) {
    FieldWriter writer;
    int written = 0;
    for (const std::string& caption : companion.recentDatabases) {
        if (written == kRecentDatabaseCount) break;
        if (caption.empty()) continue;
        writer.Text(caption, static_cast<int>(kRecentDatabaseWidth));
        ++written;
    }
    for (; written < kRecentDatabaseCount; ++written)
        writer.Text("", static_cast<int>(kRecentDatabaseWidth));
    writer.Text(companion.prompterListText, kCompanionTextWidth);
    // kEmptyPrompterValue is written as an empty text.
    for (int value : companion.prompterValues) {
        writer.Text(value == kEmptyPrompterValue ? std::string() : std::to_string(value),
                    kCompanionNumberWidth);
    }
    return writer.Take();
}

// A left pane colour of 0 or of the default background resets both panes to the book pane default;
// any other colour keeps both panes as read.
void ApplyBookPaneColourRule(Settings& settings) {
    if (settings.bookLeftPaneColour == 0 ||
        settings.bookLeftPaneColour == kDefaultBackgroundColour) {
        settings.bookLeftPaneColour = kDefaultBookPaneColour;
        settings.bookRightPaneColour = kDefaultBookPaneColour;
    }
}

// Moves the window up or left so its far edge ends kScreenMargin inside the screen. For example,
// top 700 and height 400 on a screen 1000 high give 1100 > 1000, so top becomes 1000 - 400 - 4 =
// 596. A window taller than the screen gets a negative top.
void KeepMainWindowOnScreen(Settings& settings, int screenWidth, int screenHeight) {
    if (settings.mainWindowTop + settings.mainWindowHeight > screenHeight)
        settings.mainWindowTop = screenHeight - settings.mainWindowHeight - kScreenMargin;
    if (settings.mainWindowLeft + settings.mainWindowWidth > screenWidth)
        settings.mainWindowLeft = screenWidth - settings.mainWindowWidth - kScreenMargin;
}

}  // namespace tamarel
