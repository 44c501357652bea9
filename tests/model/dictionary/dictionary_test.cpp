/*
 * Tests the dictionary, whose lines are "headword", two blanks, then the article. A Dictionary
 * loads lines from bytes or a file with a note about anything odd, adds lines and saves them. A
 * DictionarySearch holds the state shared across searches: result line indices, last mode, last
 * shown row and history. Prefix, letter and retrying searches compare search keys and refill the
 * state. Other helpers build entry lines, convert articles to markup, decide the add dialog's OK
 * button and insert new entries in sorted place.
 */
#include "model/dictionary/dictionary.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/dictionary/dictionary_entry.h"
#include "model/dictionary/dictionary_search.h"
#include "model/language/cp1251_literal.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::TempFolder;

// Ends every line with CR LF, as in the dictionary file.
std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Drops the load note; callers here only need the loaded lines.
Dictionary Loaded(const std::string& bytes) {
    Dictionary dictionary;
    dictionary.LoadBytes(bytes);
    return dictionary;
}

// Shows each result as the list row ResultRowText builds for it, so expectations compare what a
// user would see.
std::vector<std::string> Rows(const Dictionary& dictionary, const DictionarySearch& search) {
    std::vector<std::string> rows;
    for (std::size_t row = 0; row < search.results.size(); ++row)
        rows.push_back(ResultRowText(dictionary, search, row));
    return rows;
}

// The lines are sorted by search key. "ice-cream" and "icecream" share the key "icecream", which
// is why one search finds both.
const std::string kSmall = Lines({
    std::string("horse  [hO:s] _n. ") + std::string("лошадь"_cp1251),
    std::string("house  [haUs] _n. ") + std::string("дом"_cp1251),
    std::string("housebound  _a. ") + std::string("прикованный к дому"_cp1251),
    std::string("ice-cream  _n. ") + std::string("мороженое"_cp1251),
    std::string("icecream  _n. ") + std::string("мороженое"_cp1251),
    "O'Neill  _n. name",
});

// Keys are trimmed and lower-cased for Latin and cp1251 Cyrillic alike, with "-" and "'" removed,
// so " - " leaves an empty key.
TEST(SearchKey, TrimsLowerCasesAndDropsHyphensAndApostrophes) {
    struct Case {
        std::string text, key;
    } cases[] = {{"  Ice-cream ", "icecream"},
                 {"O'Neill", "oneill"},
                 {std::string("ДОМ"_cp1251), std::string("дом"_cp1251)},
                 {" - ", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SearchKey(c.text), c.key);
    }
}

// The headword is the text before the first two blanks and must start at column 0. A single blank
// or a leading blank gives no headword, while one blank inside the headword is allowed.
TEST(DictionaryFile, LinesWithoutTheirTwoBlanksHaveNoHeadword) {
    struct Case {
        std::string line, headword;
    } cases[] = {{"house  dom", "house"},
                 {"house dom", ""},
                 {"  house dom", ""},
                 {"ice cream  x", "ice cream"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(HeadwordOf(c.line), c.headword);
    }
}

// A headword matches when its key starts with the typed key, so "houses" finds nothing. Each
// search here returns true because the state is new.
TEST(DictSearchPrefix, FindsEveryHeadwordThatBeginsWithTheKey) {
    const Dictionary dictionary = Loaded(kSmall);
    struct Case {
        std::string text;
        std::vector<std::string> rows;
    } cases[] = {
        {"Ice-cream", {"ice-cream", "icecream"}},
        {"icecream", {"ice-cream", "icecream"}},
        {"HOUSE", {"house", "housebound"}},
        {"ho", {"horse", "house", "housebound"}},
        {"oneill", {"O'Neill"}},
        {"houses", {}},
        {"a", {}},
        {"zz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DictionarySearch search;
        EXPECT_TRUE(DictSearchPrefix(dictionary, search, c.text));
        EXPECT_EQ(Rows(dictionary, search), c.rows);
    }
}

// A line with no headword is never a result, not even "  banana  y", whose text contains the word.
// The lines around it are still found.
TEST(DictSearchPrefix, LinesWithoutHeadwordAreSkippedAndNeverFound) {
    const Dictionary dictionary = Loaded(Lines({"apple  x", "brokenline", "  banana  y",
                                                "cherry  z", "", "date  w", "a note", "figs  v"}));
    for (std::string text : {"cherry", "apple", "date", "figs"}) {
        SCOPED_TRACE(text);
        DictionarySearch search;
        DictSearchPrefix(dictionary, search, text);
        EXPECT_EQ(Rows(dictionary, search), std::vector<std::string>{text});
    }
    DictionarySearch search;
    DictSearchPrefix(dictionary, search, "banana");
    EXPECT_TRUE(search.results.empty());
}

// Repeating the same mode with an equal key ("house" then " House") returns false and keeps the
// results and lastShownRow. A different mode searches again and resets lastShownRow to -1. A blank
// key returns false without touching lastMode.
TEST(DictionarySearch, TheSameSearchTwiceKeepsTheListAndAnotherModeRefillsIt) {
    const Dictionary dictionary = Loaded(kSmall);
    DictionarySearch search;
    ASSERT_TRUE(DictSearchPrefix(dictionary, search, "house"));
    search.lastShownRow = 1;
    EXPECT_FALSE(DictSearchPrefix(dictionary, search, " House"));
    EXPECT_EQ(search.lastShownRow, 1);
    EXPECT_EQ(Rows(dictionary, search), (std::vector<std::string>{"house", "housebound"}));
    EXPECT_TRUE(DictSearchLetters(dictionary, search, "house"));
    EXPECT_EQ(search.lastShownRow, -1);
    EXPECT_FALSE(DictSearchPrefix(dictionary, search, "  "));  // empty key: no search
    EXPECT_EQ(search.lastMode, SearchMode::Letters);
}

// A headword matches when its key holds the typed letters in order, with gaps allowed. "hes" fails
// because no key here has an "s" after its "e". Rows in this mode show the headword lower-cased,
// unlike the prefix rows above.
TEST(DictSearchLetters, ListsHeadwordsWithTheLettersInOrder) {
    const Dictionary dictionary = Loaded(kSmall);
    struct Case {
        std::string text;
        std::vector<std::string> rows;
    } cases[] = {
        {"hse", {"horse", "house", "housebound"}},
        {"hes", {}},
        {"on'l", {"o'neill"}},  // the key drops the apostrophe; the rows show it, lower-cased
        {"icm", {"ice-cream", "icecream"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DictionarySearch search;
        DictSearchLetters(dictionary, search, c.text);
        EXPECT_EQ(Rows(dictionary, search), c.rows);
    }
}

// While nothing is found, the last character is dropped and the search repeated, at most three
// times. The text searched last is returned. "housesxy" loses "y", "x" and "s" to reach "house";
// "housesxyzw" stops at "housesx". A one-character word is searched once, unchanged.
TEST(DictSearchWithRetries, ShortensTheWordAtMostThreeTimesButNeverBelowTwoCharacters) {
    const Dictionary dictionary = Loaded(Lines({"h  x", "house  y", "mouse  z"}));
    struct Case {
        std::string word, searched;
        std::vector<std::string> rows;
    } cases[] = {
        {"houses", "house", {"house"}},
        {"housesxy", "house", {"house"}},
        {"housesxyzw", "housesx", {}},  // three retries only
        {"q", "q", {}},                 // one character is not shortened
        {"hq", "h", {"h", "house"}},
        {"xy", "x", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        DictionarySearch search;
        EXPECT_EQ(DictSearchWithRetries(dictionary, search, c.word), c.searched);
        EXPECT_EQ(Rows(dictionary, search), c.rows);
    }
}

// "zz" found nothing and is left out, and "HOUSE" has the same key as "house", so only three
// entries remain.
TEST(DictionarySearch, OnlyTextsThatFoundSomethingGoIntoTheHistoryOnce) {
    const Dictionary dictionary = Loaded(kSmall);
    DictionarySearch search;
    for (std::string text : {"house", "zz", "horse", "HOUSE", "ho"})
        DictSearchPrefix(dictionary, search, text);
    EXPECT_EQ(search.history, (std::vector<std::string>{"ho", "horse", "house"}));
}

// The trimmed word is returned only when the dictionary is loaded, the word is not blank and it
// differs from the search field. lookupWord is cleared in every case, so the word is handed over
// at most once.
TEST(DictionaryHandOver, TheLookUpWordIsTakenOnceWhenItDiffersFromTheSearchField) {
    struct Case {
        std::string word;
        bool loaded;
        std::string field;
        std::optional<std::string> taken;
    } cases[] = {
        {" houses ", true, "", "houses"},
        {"houses", true, "houses", std::nullopt},
        {"houses", false, "", std::nullopt},
        {"  ", true, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        DictionaryHandOver handOver{c.word, 1};
        EXPECT_EQ(TakeLookupWord(handOver, c.loaded, c.field), c.taken);
        EXPECT_TRUE(handOver.lookupWord.empty());
    }
}

// A "_" label becomes "@label@", "{...}" becomes "\...\" and "N)" becomes a backtick-quoted number
// at the start or after a blank. The cases show that letters, 0, a digit glued to other text, and
// a lone ")" are left alone. "_see" gives the backtick form ahead of the word it points to.
TEST(EntryMarkup, ArticleConventionsBecomeMarkup) {
    struct Case {
        std::string text, markup;
    } cases[] = {
        {"_n. 1) dom 2) {fig.} zhilishche", "@n.@ `1)` dom `2)` \\fig.\\ zhilishche"},
        {"1) one", "`1)` one"},
        {"_see house", "`see `house"},
        {"a) b 0) c x1) d", "a) b 0) c x1) d"},  // no number, zero, not after a blank
        {"(a) 3) c", "(a) `3)` c"},
        {")", ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConvertEntryMarkup(c.text), c.markup);
    }
}

// The headword pane joins headword and transcription with one blank, and the article pane holds
// the converted rest. A line without a headword gives two empty panes.
TEST(EntryMarkup, LineSplitsIntoHeadwordAndArticlePanes) {
    struct Case {
        std::string line, headword, article;
    } cases[] = {
        {"house  [haUs] _n. 1) dom", "house [haUs]", "@n.@ `1)` dom"},
        {"house  _n. dom", "house", "@n.@ dom"},
        {"ice cream  moroz", "ice cream", "moroz"},
        {"nohead", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const EntryMarkup markup = EntryMarkupOf(c.line);
        EXPECT_EQ(markup.headword, c.headword);
        EXPECT_EQ(markup.article, c.article);
    }
}

// Fields are trimmed, and square brackets are added when the transcription lacks them. An empty
// transcription still leaves its place, so three blanks come between word and translation.
TEST(AddToDictionary, EntryLineHasTwoBlanksAndTranscriptionInBrackets) {
    struct Case {
        std::string word, transcription, translation, line;
    } cases[] = {
        {" cat ", "[k{t]", " koshka ", "cat  [k{t] koshka"},
        {"cat", "k{t", "koshka", "cat  [k{t] koshka"},
        {"cat", "", "koshka", "cat   koshka"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(BuildEntryLine(c.word, c.transcription, c.translation), c.line);
    }
}

// The transcription loses its brackets and the article loses its markup characters. With
// shortTranslation the article is cut to kFragmentTranslationLimit characters; otherwise it is
// kept whole.
TEST(AddToDictionary, FragmentCardCopiesWordTranscriptionAndPlainArticle) {
    const std::string longArticle(300, 'x');
    struct Case {
        std::string line;
        bool shortTranslation;
        std::string word, transcription, translation;
    } cases[] = {
        {"house  [haUs] _n. 1) dom 2) {fig.} sem'ya", false, "house", "haUs",
         "n. 1) dom 2) fig. sem'ya"},
        {"ice cream  _n. morozhenoe", false, "ice cream", "", "n. morozhenoe"},
        {"long  " + longArticle, true, "long", "",
         longArticle.substr(0, kFragmentTranslationLimit)},
        {"long  " + longArticle, false, "long", "", longArticle},
        {"nohead", false, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 20));
        const FragmentEntry entry = EntryForFragment(c.line, c.shortTranslation);
        EXPECT_EQ(entry.word, c.word);
        EXPECT_EQ(entry.transcription, c.transcription);
        EXPECT_EQ(entry.translation, c.translation);
    }
}

// Both fields filled closes with tag 1. A single missing field keeps the dialog open and focuses
// that field. Both empty with the box ticked closes with tag 2, unless the tag is
// kFragmentModeEntered, which stays open on the word field.
TEST(AddToDictionary, OkButtonDecidesByTheFieldsTheBoxAndTheMode) {
    using Focus = EntryOkDecision::Focus;
    struct Case {
        std::string word, translation;
        bool box;
        int tag;
        bool closes;
        int result;
        Focus focus;
    } cases[] = {
        {"cat", "koshka", false, 0, true, 1, Focus::None},
        {"cat", "", false, 0, false, 0, Focus::Translation},
        {"", "koshka", false, 0, false, 0, Focus::Word},
        {"", "", true, 0, true, 2, Focus::None},
        {"", "", true, kFragmentModeEntered, false, kFragmentModeEntered, Focus::Word},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word + "/" + c.translation);
        const EntryOkDecision decision = DecideEntryOk(c.word, c.translation, c.box, c.tag);
        EXPECT_EQ(decision.closes, c.closes);
        EXPECT_EQ(decision.tag, c.result);
        EXPECT_EQ(decision.focus, c.focus);
    }
}

// Only an identical headword counts as already there: "House" differs from "house" in case and is
// added between "house" and "housebound". After each add, the loop checks that no line's headword
// sorts before the line above it.
TEST(AddToDictionary, NewEntryGoesToItsSortedPlaceUnlessTheWordIsThereAlready) {
    struct Case {
        std::string word;
        AddOutcome outcome;
        std::vector<std::string> rows;  // the search for the word afterwards
    } cases[] = {
        {"house", AddOutcome::AlreadyThere, {"house", "housebound"}},
        {"House", AddOutcome::Added, {"house", "House", "housebound"}},
        {"houseboat", AddOutcome::Added, {"houseboat"}},
        {"aardvark", AddOutcome::Added, {"aardvark"}},
        {"zebra", AddOutcome::Added, {"zebra"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        Dictionary dictionary = Loaded(kSmall);
        DictionarySearch search;
        EXPECT_EQ(AddToDictionary(dictionary, search, c.word, "", "x"), c.outcome);
        EXPECT_EQ(dictionary.Modified(), c.outcome == AddOutcome::Added);
        EXPECT_EQ(Rows(dictionary, search), c.rows);
        for (std::size_t i = 1; i < dictionary.LineCount(); ++i)
            EXPECT_FALSE(HeadwordKeyLess(HeadwordOf(dictionary.Line(i)),
                                         HeadwordOf(dictionary.Line(i - 1))));
    }
}

// Save returns an empty string on success and clears Modified. The file's start shows "hound"
// written right after "horse", its sorted place, with brackets added to its transcription.
TEST(DictionaryFile, SavingWritesTheLinesInOrderAndLoadsBackTheSame) {
    TempFolder folder;
    const auto path = folder.Write("dict1.txts", kSmall);
    Dictionary dictionary;
    ASSERT_TRUE(dictionary.Load(path).read);
    DictionarySearch search;
    AddToDictionary(dictionary, search, "hound", "haUnd", "gonchaya");
    ASSERT_EQ(dictionary.Save(path), "");
    EXPECT_FALSE(dictionary.Modified());

    Dictionary again;
    const DictionaryLoad load = again.Load(path);
    EXPECT_TRUE(load.read);
    EXPECT_EQ(load.note, "");
    DictionarySearch found;
    DictSearchPrefix(again, found, "hou");
    EXPECT_EQ(Rows(again, found), (std::vector<std::string>{"hound", "house", "housebound"}));
    const std::string start = std::string("horse  [hO:s] _n. ") + std::string("лошадь"_cp1251) +
                              "\r\nhound  [haUnd] gonchaya\r\n";
    EXPECT_EQ(folder.Read("dict1.txts").substr(0, start.size()), start);
}

// Each bad file is still read where possible, with a note, and none counts as modified. An
// unsorted file stays searchable, UTF-8 text is found by its cp1251 form, and UTF-16 is not read
// at all. A line without its two blanks or a missing final line end gives no note.
TEST(DictionaryFile, BadFilesAreReadAsFarAsPossibleWithANote) {
    const std::string cyrillicUtf8 = "дом  house\n";  // a UTF-8 source literal
    struct Case {
        std::string name, bytes;
        bool read;
        std::string noteStart;
        std::string find;  // a word the search must find afterwards ("" none)
    } cases[] = {
        {"empty", "", true, "The dictionary file is empty", ""},
        {"unsorted", Lines({"zebra  z", "apple  a", "mango  m"}), true,
         "The dictionary file is not sorted (line 2)", "apple"},
        {"utf8", "cat  x\n" + cyrillicUtf8, true, "The dictionary file is in UTF-8",
         std::string("дом"_cp1251)},
        {"utf16",
         "\xFF\xFE"
         "c\0a\0",
         false, "The dictionary file is in UTF-16", ""},
        {"no blanks", Lines({"apple a", "banana  b"}), true, "", "banana"},
        {"no line end", "apple  a", true, "", "apple"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dictionary dictionary;
        const DictionaryLoad load = dictionary.LoadBytes(c.bytes);
        EXPECT_EQ(load.read, c.read);
        EXPECT_EQ(load.note.substr(0, c.noteStart.size()), c.noteStart);
        EXPECT_FALSE(dictionary.Modified());
        if (!c.find.empty()) {
            DictionarySearch search;
            DictSearchPrefix(dictionary, search, c.find);
            EXPECT_EQ(Rows(dictionary, search), std::vector<std::string>{c.find});
        }
    }
}

// A failed load also empties a dictionary that already held lines.
TEST(DictionaryFile, MissingFileIsNotReadAndLeavesAnEmptyDictionary) {
    TempFolder folder;
    Dictionary dictionary = Loaded(kSmall);
    const DictionaryLoad load = dictionary.Load(folder / "DICT" / "dict1.txts");
    EXPECT_FALSE(load.read);
    EXPECT_FALSE(load.note.empty());
    EXPECT_EQ(dictionary.LineCount(), 0u);
}

// A save killed at any moment leaves the old or the new dictionary, whole.
TEST(DictionaryFile, KilledSaveLeavesTheOldOrTheNewFileWhole) {
    // 20000 lines make each save long enough for a kill to land in the middle of a write.
    TempFolder folder;
    std::string old;
    for (int i = 0; i < 20000; ++i)
        old += "word" + std::to_string(100000 + i) + "  [w3:d] _n. slovo\r\n";
    const auto path = folder.Write("dict1.txts", old);
    Dictionary dictionary;
    dictionary.Load(path);
    dictionary.Add("zzz  new");
    const std::string added = std::string(old) + "zzz  new\r\n";
    // The delays spread the kill over different moments of the save, from the very start to well
    // into it.
    for (int delayMicroseconds : {0, 200, 1000, 3000, 10000}) {
        SCOPED_TRACE(delayMicroseconds);
        pid_t child = ::fork();
        // The child saves in a loop that never ends, so the SIGKILL always interrupts one save or
        // the gap between two.
        if (child == 0) {
            for (;;) dictionary.Save(path);
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The file must equal one of the two complete contents, never a mix or a truncated copy.
        const std::string now = folder.Read("dict1.txts");
        EXPECT_TRUE(now == old || now == added);
    }
}

}  // namespace
}  // namespace tamarel

namespace tamarel {
namespace {

// The dictionary that ships with the program: read without a note (sorted, in cp1251), every
// line an entry, and the common words there.
TEST(ShippedDictionary, IsSortedEveryLineHasAHeadwordAndCommonWordsAreFound) {
    Dictionary dictionary;
    // TAMAREL_SOURCE_DATA_DIR must be defined when the tests are built; it points the test at the
    // data folder in the source tree.
    const DictionaryLoad load =
        dictionary.Load(std::filesystem::path(TAMAREL_SOURCE_DATA_DIR) / "DICT" / "dict1.txts");
    ASSERT_TRUE(load.read);
    EXPECT_EQ(load.note, "");
    EXPECT_GE(dictionary.LineCount(), 3000u);
    for (std::size_t i = 0; i < dictionary.LineCount(); ++i)
        EXPECT_FALSE(HeadwordOf(dictionary.Line(i)).empty()) << "line " << i + 1;
    for (std::string word : {"house", "go", "beautiful", "ice cream", "the"}) {
        SCOPED_TRACE(word);
        DictionarySearch search;
        DictSearchPrefix(dictionary, search, word);
        ASSERT_FALSE(search.results.empty());
        // The exact headword must be the first result, since it sorts before the longer headwords
        // that start with it.
        EXPECT_EQ(HeadwordOf(dictionary.Line(search.results.front())), word);
    }
}

}  // namespace
}  // namespace tamarel
