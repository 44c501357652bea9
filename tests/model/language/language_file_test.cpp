/*
 * Tests reading language files. It covers parsing one "key.text" line with an optional
 * TAB-separated menu shortcut, loading whole files into LanguageTexts with their multi-line blocks
 * and load options, and keeping earlier texts when a key or a file is missing. The second half
 * loads the three shipped language files. It checks that they define every program key once, end
 * their lines with CR LF and fit the blocks' uses. It also checks that they leave the menu-bar Alt
 * letters free and keep the texts the program matches on.
 */
#include "model/language/language_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/language/codepage.h"
#include "model/language/cp1251_literal.h"
#include "model/language/key_tables.h"
#include "model/language/language_keys.h"

namespace tamarel {
namespace {

// The modifier pair that a "#3" suffix selects.
constexpr int kCtrlAlt = kShortcutCtrl | kShortcutAlt;
constexpr int kVkS = 83;
constexpr int kVkInsert = 45;
constexpr int kVkF2 = 113;

// The bytes of a language file made of `lines`, each ended by `end`.
std::string FileOf(const std::vector<std::string>& lines, std::string_view end = "\r\n") {
    // Every line, the last included, gets the line ending.
    std::string bytes;
    for (const auto& line : lines) bytes += line + std::string(end);
    return bytes;
}

TEST(LanguageFile, ParsesOneLine) {
    struct Case {
        std::string name;
        std::string line;
        int key;
        std::string text;
        MenuShortcut shortcut;
    } cases[] = {
        {"underscore is a blank, bar a line break",
         "80.Two_words|third",
         80,
         "Two words\nthird",
         {}},
        {"further full stops belong to the text",
         "82.Quit Tamarel? Really.",
         82,
         "Quit Tamarel? Really.",
         {}},
        {"TAB 45 is Insert and leaves the text",
         "35.&New_card\t45",
         35,
         "&New card",
         {kVkInsert, 0}},
        {"#3 gives Ctrl+Alt", "13.Settings\t83#3", 13, "Settings", {kVkS, kCtrlAlt}},
        {"#2 gives Shift", "13.Settings\t83#2", 13, "Settings", {kVkS, kShortcutShift}},
        {"any other character gives Ctrl",
         "13.Settings\t83#7",
         13,
         "Settings",
         {kVkS, kShortcutCtrl}},
        {"no # at all: the plain key", "13.Settings\t83", 13, "Settings", {kVkS, 0}},
        {"a # in the caption decides the modifier",
         "13.Item_#1_of_two\t83#3",
         13,
         "Item #1 of two",
         {kVkS, kShortcutAlt}},
        {"# at the end gives Ctrl", "16.Save\t83#", 16, "Save", {kVkS, kShortcutCtrl}},
        {"code 0 keeps the TAB part in the text", "16.Save\t0#3", 16, "Save\t0#3", {}},
        {"a code that is no number keeps the TAB part", "16.Save\tS", 16, "Save\tS", {}},
        {"a code beyond the virtual keys gives none", "16.Save\t999", 16, "Save\t999", {}},
        {"ten characters after the TAB are read", "35.New\t0000000045", 35, "New", {kVkInsert, 0}},
        {"the eleventh is not", "35.New\t00000000045", 35, "New", {4, 0}},
        {"a line without a full stop is its own text", "62Help", 62, "62Help", {}},
        {"no leading number: key 0", "Hello.world", 0, "world", {}},
        {"the filter key is taken raw",
         "690.Exchange_files|*.tls|All|*.*",
         690,
         "Exchange_files|*.tls|All|*.*",
         {}},
        {"the exercise filter key is taken raw",
         "861.Exercises_(*.tlt)|*.tlt",
         861,
         "Exercises_(*.tlt)|*.tlt",
         {}},
        {"Cyrillic text stays cp1251",
         std::string("81.Карточки_темы"_cp1251),
         81,
         std::string("Карточки темы"_cp1251),
         {}},
    };
    // The cases show these rules. Leading digits are the key (0 if there are none), and the text
    // after the first full stop keeps any later full stops. "_" becomes a blank and "|" a line
    // break, except in keys 690 and 861, which are taken raw. After a TAB, up to ten characters
    // give the virtual key, so "00000000045" reads as 4; a code of 0, one that is not a number or
    // one beyond the virtual keys leaves the TAB part in the text. The line's first "#" sets the
    // modifier: 3 is Ctrl+Alt, 2 Shift, 1 Alt and anything else Ctrl.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageLine parsed = ParseLanguageLine(c.line);
        EXPECT_EQ(parsed.key, c.key);
        EXPECT_EQ(parsed.text, c.text);
        EXPECT_EQ(parsed.shortcut, c.shortcut);
    }
}

TEST(LanguageFile, LoadsTextsShortcutsAndBlocks) {
    struct Case {
        std::string name;
        std::string_view lineEnd;
    } cases[] = {{"CR LF", "\r\n"}, {"LF", "\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageTexts texts;
        // The comment line and the unknown key 999 are left out of keys, and trailing blanks are
        // trimmed. After key 300 or 710, the following lines form blocks that each end at a blank
        // line, so key 300 gets two blocks. Keys are listed in file order.
        auto load = LoadLanguage(
            FileOf({"; comment line without a key", "80.Themes   ", "999.not a key of the program",
                    "36.&Edit\t113", "300.", "Fine", "Good   ", "", "1Well,", "2try again", "",
                    "710.Keyboard", "English (USA)                00000409", "", "81.Cards"},
                   c.lineEnd),
            {}, texts);
        EXPECT_TRUE(load.ok());
        EXPECT_EQ(load.keys, (std::vector<int>{80, 36, 300, 710, 81}));
        EXPECT_EQ(texts.Text(80), "Themes");
        EXPECT_EQ(texts.Text(36), "&Edit");
        EXPECT_EQ(texts.Shortcut(36), (MenuShortcut{kVkF2, 0}));
        EXPECT_EQ(texts.KeptShortcut(36), (MenuShortcut{kVkF2, 0}));
        EXPECT_EQ(texts.Text(999), "");
        EXPECT_EQ(texts.Block(kOkCaptionsKey, 0), (std::vector<std::string>{"Fine", "Good"}));
        EXPECT_EQ(texts.Block(kOkCaptionsKey, 1),
                  (std::vector<std::string>{"1Well,", "2try again"}));
        EXPECT_EQ(texts.Block(kKeyboardLayoutsKey, 0),
                  (std::vector<std::string>{"English (USA)                00000409"}));
        EXPECT_EQ(texts.Text(81), "Cards");
    }
}

TEST(LanguageFile, OkCaptionBlockKeepsThirtyEntries) {
    std::vector<std::string> lines{"300."};
    for (int i = 1; i <= 32; ++i) lines.push_back("Caption " + std::to_string(i));
    lines.push_back("");
    lines.push_back("3Oops");
    LanguageTexts texts;
    LoadLanguage(FileOf(lines), {}, texts);
    const auto& first = texts.Block(kOkCaptionsKey, 0);
    // Thirty-two captions go in, but the block stays at kMaxOkCaptions entries. With "Caption 29"
    // at index 28 and "Caption 32" last, each line past the limit overwrites the final slot.
    ASSERT_EQ(first.size(), kMaxOkCaptions);
    EXPECT_EQ(first[28], "Caption 29");
    EXPECT_EQ(first.back(), "Caption 32");
    // The line after the blank line starts the second block.
    EXPECT_EQ(texts.Block(kOkCaptionsKey, 1), (std::vector<std::string>{"3Oops"}));
}

TEST(LanguageFile, ShortcutSwitches) {
    const std::string file =
        FileOf({"30.&Train\t13", "36.&Edit\t113", "37.&Delete\t46", "16.&Save\t83#"});
    struct Case {
        std::string name;
        LanguageLoadOptions options;
        std::vector<int> keys;
        bool saveHasShortcut;
        bool gridKeysHaveShortcut;
    } cases[] = {
        {"shortcuts on", {}, {30, 36, 37, 16}, true, true},
        {"shortcuts off: none, and key 30 is not read", {true, false}, {36, 37, 16}, false, false},
        {"grid editing: 36 and 37 lose theirs", {false, true}, {30, 36, 37, 16}, true, false},
    };
    // With shortcuts off, no key gets a shortcut and key 30's line is not read; with grid editing
    // on, only keys 36 and 37 lose theirs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageTexts texts;
        // A text set beforehand shows whether the load replaced key 30.
        texts.SetText(30, "Before");
        auto load = LoadLanguage(file, c.options, texts);
        EXPECT_EQ(load.keys, c.keys);
        EXPECT_EQ(texts.Shortcut(16).empty(), !c.saveHasShortcut);
        EXPECT_EQ(texts.Shortcut(36).empty(), !c.gridKeysHaveShortcut);
        EXPECT_EQ(texts.Shortcut(37).empty(), !c.gridKeysHaveShortcut);
        // The kept shortcuts always hold what the file says, so they can be restored later.
        EXPECT_EQ(texts.KeptShortcut(36), (MenuShortcut{kVkF2, 0}));
        EXPECT_EQ(texts.KeptShortcut(37), (MenuShortcut{46, 0}));
        bool read30 = std::find(c.keys.begin(), c.keys.end(), 30) != c.keys.end();
        EXPECT_EQ(texts.Text(30), read30 ? "&Train" : "Before");
    }
}

TEST(LanguageFile, MissingKeysAndFilesKeepPreviousTexts) {
    LanguageTexts texts;
    LoadLanguage(FileOf({"80.Themes", "81.Cards", "35.&New\t45"}), {}, texts);

    // A second load replaces only key 80; the texts and shortcuts it does not name stay as they
    // were.
    auto second = LoadLanguage(FileOf({std::string("80.Темы"_cp1251)}), {}, texts);
    EXPECT_EQ(second.keys, std::vector<int>{80});
    EXPECT_EQ(texts.Text(80), "Темы"_cp1251);
    EXPECT_EQ(texts.Text(81), "Cards");
    EXPECT_EQ(texts.Shortcut(35), (MenuShortcut{kVkInsert, 0}));

    auto missing =
        LoadLanguageFile(std::filesystem::path(::testing::TempDir()) / "no-TL9.lng", {}, texts);
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("no-TL9.lng"), std::string::npos);
    EXPECT_TRUE(missing.keys.empty());
    EXPECT_EQ(texts.Text(80), "Темы"_cp1251);
    EXPECT_EQ(texts.Text(81), "Cards");
}

// The three shipped language files.

std::string ReadShipped(const std::string& name) {
    // Read in binary so the CR bytes survive for the line-ending check; the directory comes from a
    // build-time macro.
    std::ifstream in(std::filesystem::path(TAMAREL_SOURCE_DATA_DIR) / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One shipped file: its name, its raw bytes, the texts it loads into and the keys it defines.
struct Shipped {
    std::string name;
    std::string bytes;
    LanguageTexts texts;
    std::set<int> keys;
};

std::vector<Shipped> LoadShipped() {
    std::vector<Shipped> files;
    for (std::string name : {"TL1.lng", "TL2.lng", "TL3.lng"}) {
        // Each file loads into its own empty LanguageTexts with default options.
        Shipped file{name, ReadShipped(name), {}, {}};
        auto load = LoadLanguage(file.bytes, {}, file.texts);
        file.keys.insert(load.keys.begin(), load.keys.end());
        files.push_back(std::move(file));
    }
    return files;
}

TEST(ShippedLanguageFiles, DefineEveryKeyOnce) {
    // The program's full key list; each file must define exactly these keys.
    const std::set<int> expected(LanguageKeys().begin(), LanguageKeys().end());
    for (const auto& file : LoadShipped()) {
        SCOPED_TRACE(file.name);
        ASSERT_FALSE(file.bytes.empty());
        EXPECT_EQ(file.keys, expected);
        for (int key : expected) {
            // The OK-captions key is exempt, since what it holds is in its blocks.
            if (key != kOkCaptionsKey) {
                EXPECT_FALSE(file.texts.Text(key).empty()) << key;
            }
        }
        // CR LF throughout: every LF has its CR.
        auto lf = std::count(file.bytes.begin(), file.bytes.end(), '\n');
        auto crlf = 0;
        // Counts the LF bytes that have a CR just before them; starting at index 1 means an LF in
        // the first byte can never pair.
        for (std::size_t i = 1; i < file.bytes.size(); ++i)
            crlf += file.bytes[i] == '\n' && file.bytes[i - 1] == '\r';
        EXPECT_EQ(lf, crlf);
    }
}

TEST(ShippedLanguageFiles, BlocksFitTheirUse) {
    auto files = LoadShipped();
    // The first file's layout block is the reference the other files must match line for line.
    const auto& layouts0 = files[0].texts.Block(kKeyboardLayoutsKey, 0);
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const auto& ok = file.texts.Block(kOkCaptionsKey, 0);
        // Entry 5 captions the first-start question, so there must be more than five.
        EXPECT_GT(ok.size(), 5u);
        const auto& warnings = file.texts.Block(kOkCaptionsKey, 1);
        EXPECT_FALSE(warnings.empty());
        // Each warning entry starts with a digit from 1 to 9 and has text after it.
        for (const auto& entry : warnings) {
            ASSERT_GE(entry.size(), 2u);
            EXPECT_TRUE(entry[0] >= '1' && entry[0] <= '9') << entry;
        }
        // Keyboard layouts: the same codes in characters 30 and 31, in the same order.
        const auto& layouts = file.texts.Block(kKeyboardLayoutsKey, 0);
        ASSERT_EQ(layouts.size(), layouts0.size());
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            ASSERT_GE(layouts[i].size(), 31u) << layouts[i];
            // substr(29, 2) reads characters 30 and 31, counting from one.
            EXPECT_EQ(layouts[i].substr(29, 2), layouts0[i].substr(29, 2));
        }
    }
}

// The virtual keys that open a menu-bar menu with Alt: its "&" letter and, for a Cyrillic
// letter, the Latin letter on the same key, since a Latin shortcut also answers that key while
// a Cyrillic layout is active.
std::set<int> MnemonicKeys(std::string_view caption) {
    std::set<int> keys;
    // Looks for the first single "&": a doubled "&&" is a literal ampersand and is stepped over,
    // and a "&" in the last place has no letter after it and is ignored.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // Upper-cased so the letter matches its virtual key; "&f", for example, gives 'F', code
        // 70.
        auto letter = static_cast<char>(UpperCp1251(static_cast<unsigned char>(caption[i + 1])));
        auto isKeyCode = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
        // Letters and digits are their own virtual-key codes; other letters get codes of their
        // own beyond every virtual key.
        keys.insert(isKeyCode(letter) ? letter : 0x1000 + static_cast<unsigned char>(letter));
        // The Cyrillic letter's position in the Cyrillic key table finds the Latin letter on the
        // same key in the Latin table.
        if (auto at = key_tables::kCyrillicShort.find(letter); at != std::string_view::npos) {
            auto latin = static_cast<char>(UpperCp1251(key_tables::kLatinShort[at]));
            if (isKeyCode(latin)) keys.insert(latin);
        }
        // Only the first mnemonic counts.
        break;
    }
    return keys;
}

TEST(ShippedLanguageFiles, AltShortcutsLeaveTheMenuBarMnemonicsFree) {
    // The menu-bar controls on form FormTL, whose captions' "&" letters open their menus with Alt.
    const std::set<std::string_view> menuBar = {"N1", "N3", "N4", "N3_2"};
    for (const auto& file : LoadShipped()) {
        SCOPED_TRACE(file.name);
        std::map<int, int> opener;  // virtual key -> key of the menu or command that takes Alt+it
        // Only rows of FormTL are checked. Each row claims either the keys of its caption's
        // mnemonic or the key of its Alt shortcut.
        for (const auto& row : LanguageTargets()) {
            if (row.form != "FormTL") continue;
            std::set<int> taken;
            if (row.role == LanguageRole::Caption && menuBar.contains(row.control)) {
                taken = MnemonicKeys(file.texts.Text(row.key));
                EXPECT_FALSE(taken.empty()) << row.key << " " << file.texts.Text(row.key);
            } else if (row.role == LanguageRole::Shortcut) {
                auto shortcut = file.texts.Shortcut(row.key);
                // Only a shortcut whose modifiers are exactly Alt competes with the mnemonics.
                if (shortcut.modifiers == kShortcutAlt) taken.insert(shortcut.virtualKey);
            }
            for (int vk : taken) {
                // The first row to take a key owns it; a different row taking the same key fails
                // the check.
                auto [at, fresh] = opener.emplace(vk, row.key);
                EXPECT_TRUE(fresh || at->second == row.key)
                    << "Alt+" << std::string(1, char(vk)) << ": keys " << at->second << " and "
                    << row.key;
            }
        }
    }
}

// Column 0 of the learning grid and of the reports holds the pair's first line, the native
// text; the question of a run is the column-1 text. So the title over column 0 (182) names the
// native side and the one over column 1 (183) the foreign side, in the words of the direction
// texts: 400 "foreign - native" while the columns are not swapped, 401 the reverse.
TEST(ShippedLanguageFiles, ColumnTitlesNameTheSidesOfTheDirectionTexts) {
    for (const auto& file : LoadShipped()) {
        SCOPED_TRACE(file.name);
        const auto& t = file.texts;
        // Compared upper-cased, so a title matches its direction text whatever its case.
        auto upper = [&](int key) { return UpperCp1251(t.Text(key)); };
        EXPECT_TRUE(upper(401).starts_with(upper(182))) << t.Text(182) << " / " << t.Text(401);
        EXPECT_TRUE(upper(400).starts_with(upper(183))) << t.Text(183) << " / " << t.Text(400);
        EXPECT_TRUE(upper(400).ends_with(upper(182))) << t.Text(182) << " / " << t.Text(400);
    }
}

TEST(ShippedLanguageFiles, TextsKeepWhatTheProgramReliesOn) {
    for (const auto& file : LoadShipped()) {
        SCOPED_TRACE(file.name);
        const auto& t = file.texts;
        // The results lines put the file name where "%s" stands.
        EXPECT_NE(t.Text(751).find("%s"), std::string::npos);
        EXPECT_NE(t.Text(754).find("%s"), std::string::npos);
        // Run orders are recognised by the combo text containing an item's caption.
        std::vector<std::string_view> types{t.Text(107), t.Text(108), t.Text(109), t.Text(110),
                                            t.Text(139)};
        // No caption may contain another; otherwise a combo text holding one would also seem to
        // hold the other.
        for (std::size_t i = 0; i < types.size(); ++i)
            for (std::size_t j = 0; j < types.size(); ++j) {
                if (i != j) {
                    EXPECT_EQ(types[i].find(types[j]), std::string::npos) << i << j;
                }
            }
        // The chart view is told by the combo text equal to 430 or not.
        EXPECT_NE(t.Text(430), t.Text(431));
        // A right test verdict must not contain the wrong one's text and the other way round.
        EXPECT_EQ(t.Text(405).find(t.Text(406)), std::string::npos);
        EXPECT_EQ(t.Text(406).find(t.Text(405)), std::string::npos);
        // Search report titles are cut to twenty characters.
        EXPECT_LE(t.Text(180).size(), 20u);
        EXPECT_LE(t.Text(181).size(), 20u);
        // Menu commands the other windows name carry their keys.
        for (int key : {13, 16, 20, 30, 35, 36, 37, 38, 39, 40, 42, 46, 62})
            EXPECT_FALSE(t.Shortcut(key).empty()) << key;
    }
}

}  // namespace
}  // namespace tamarel
