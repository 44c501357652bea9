/*
 * Tests for the reader that turns delimited word lists into one exchange theme named after the
 * given name. Each test feeds text to ParseDelimitedText or ParseImportFile and checks three
 * things: the theme header, the cards and the problems reported. A card's headword is stored in
 * the code page chosen for the words. Its content is the translation in Cp1251 followed by the
 * headword. Entries that cannot be stored are reported with their line number, and the other
 * entries still become cards.
 */
#include "model/exchange/delimited_reader.h"

#include <gtest/gtest.h>

#include "model/language/codepage.h"
#include "support/model/db_builder.h"
#include "support/model/exchange_content.h"

namespace tamarel {
namespace {

using testing::Cp1251;

// Converts expected UTF-8 text to the bytes of the given page, so expected headwords compare in
// the same encoding the reader stores.
std::string In(CodePage page, std::string_view utf8) {
    return FromUtf8(page, utf8).bytes;
}

// The charset text in header slot 5 goes with the page of the words: "0" with Cp1252, "204" with
// Cp1251 and "161" with Cp1253. In the first case the BOM, the "#" settings lines and the blank
// line are not read as entries, and the third field "extra" is dropped.
TEST(DelimitedReaderTest, EntriesBecomeCardsOfOneTheme) {
    struct Case {
        std::string name;
        std::string text;
        std::string charset;
        CodePage wordPage;
        std::vector<std::pair<std::string, std::string>> cards;  // word, translation (UTF-8)
    };
    // In the quoted case the comma stays inside its field, and each doubled quote becomes one
    // quote.
    const Case cases[] = {
        {"tab-separated with exporter settings, BOM and CR LF",
         "\xEF\xBB\xBF#separator:tab\r\n#html:false\r\ngo\tидти\textra\r\n\r\nrun\tбежать\r\n",
         "0",
         CodePage::Cp1252,
         {{"go", "идти"}, {"run", "бежать"}}},
        {"comma-separated with quotes",
         "\"to be, or not\",\"быть \"\"или\"\" нет\"\nsee,видеть\n",
         "0",
         CodePage::Cp1252,
         {{"to be, or not", "быть \"или\" нет"}, {"see", "видеть"}}},
        {"German words keep their umlauts",
         "Wörter\tслова\n",
         "0",
         CodePage::Cp1252,
         {{"Wörter", "слова"}}},
        {"Cyrillic words", "дом\thouse\n", "204", CodePage::Cp1251, {{"дом", "house"}}},
        {"Greek words", "λόγος\tслово\n", "161", CodePage::Cp1253, {{"λόγος", "слово"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeFile file = ParseDelimitedText(c.text, "Deck");
        // The streamed message is built only when the expectation fails, so problems[0] is read
        // only for a damaged file.
        EXPECT_FALSE(file.damaged()) << DescribeProblem(file.problems[0]);
        ASSERT_EQ(file.themes.size(), 1u);
        const ExchangeTheme& theme = file.themes[0];
        EXPECT_EQ(theme.MatchName(), "Deck");
        // Slot 5 holds the charset text, slot 3 the font name, and slot 10 must be filled.
        EXPECT_EQ(theme.header[5], c.charset);
        EXPECT_EQ(theme.header[3], "Arial");
        EXPECT_FALSE(theme.header[10].empty());
        ASSERT_EQ(theme.cards.size(), c.cards.size());
        for (std::size_t i = 0; i < c.cards.size(); ++i) {
            const std::string word = In(c.wordPage, c.cards[i].first);
            EXPECT_EQ(theme.cards[i].headword, word);
            EXPECT_EQ(testing::ContentOf(theme.cards[i]),
                      (std::vector<std::string>{Cp1251(c.cards[i].second), word}));
        }
    }
}

TEST(DelimitedReaderTest, CharacterThatCannotBeStoredIsReportedWithItsEntry) {
    struct Case {
        std::string name;
        std::string text;
        long line;
        std::size_t cards;
    };
    const Case cases[] = {
        {"a Russian word among German ones", "one\tодин\nWörter\tслова\nдом\tдом\n", 3, 2},
        {"a translation in Chinese", "tea\t茶\nwater\tвода\n", 1, 1},
        {"an entry without a word", "\tпусто\nwater\tвода\n", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeFile file = ParseDelimitedText(c.text, "Deck");
        ASSERT_EQ(file.problems.size(), 1u);
        EXPECT_EQ(file.problems[0].line, c.line);
        ASSERT_EQ(file.themes.size(), 1u);
        EXPECT_EQ(file.themes[0].cards.size(), c.cards);
    }
}

// In the first case, #columns swaps Front and Back and names a Tags column the reader ignores. The
// ISO dates keep a two-digit year in dotted form, and the time part is dropped. In the second
// case, empty history fields give 0 and no date, and "not a date" also gives no date. In the third
// case, "date\tдата" names only one column, so that line is read as an entry, and the extra field
// 7 is ignored.
TEST(DelimitedReaderTest, HeaderNamesTheColumnsAndTheHistoryColumnsBecomeTheCardState) {
    struct Expected {
        std::string headword, translation, date;
        int repetitions, errors;
    };
    struct Case {
        std::string name;
        std::string text;
        std::vector<Expected> cards;
    };
    const Case cases[] = {
        {"a #columns: line in another order, with a column not read here",
         "#separator:tab\n#columns:Back\tFront\tTags\tReviews\tGrade\tLast review\n"
         "идти\tgo\tverbs\t5\t3\t2024-03-01\n"
         "бежать\trun\t\t2\t0\t2024-02-28T09:30:00\n",
         {{"go", "идти", "24.03.01", 3, 0}, {"run", "бежать", "24.02.28", 0, 1}}},
        {"a first line of column names, comma-separated, empty history fields",
         "word,translation,grade,count,date\nsee,видеть,,,\nhear,слышать,2,4,not a date\n",
         {{"see", "видеть", "", 0, 0}, {"hear", "слышать", "", 2, 0}}},
        {"a first line that only partly names columns is an entry",
         "date\tдата\nday\tдень\t7\n",
         {{"date", "дата", "", 0, 0}, {"day", "день", "", 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeFile file = ParseDelimitedText(c.text, "Deck");
        EXPECT_FALSE(file.damaged()) << DescribeProblem(file.problems[0]);
        ASSERT_EQ(file.themes.size(), 1u);
        const auto& cards = file.themes[0].cards;
        ASSERT_EQ(cards.size(), c.cards.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(c.cards[i].headword);
            EXPECT_EQ(cards[i].headword, c.cards[i].headword);
            EXPECT_EQ(testing::ContentOf(cards[i]),
                      (std::vector<std::string>{Cp1251(c.cards[i].translation),
                                                c.cards[i].headword}));
            EXPECT_EQ(cards[i].date, c.cards[i].date);
            EXPECT_EQ(cards[i].repetitions, c.cards[i].repetitions);
            EXPECT_EQ(cards[i].errors, c.cards[i].errors);
        }
    }
}

// The format is chosen from the bytes. Exchange content keeps the theme name from the file. Plain
// tab text takes the given name in Cp1251. A trailing NUL byte yields no themes.
TEST(DelimitedReaderTest, ImportFileIsReadByItsContent) {
    const std::string exchange = testing::Db().theme("Verbs").card("go").fileBytes();
    EXPECT_EQ(ParseImportFile(exchange, "x").themes[0].MatchName(), "Verbs");
    EXPECT_EQ(ParseImportFile("go\tидти\n", "Мои слова").themes[0].MatchName(),
              Cp1251("Мои слова"));
    EXPECT_TRUE(ParseImportFile(exchange + std::string(1, '\0'), "x").themes.empty());
}

}  // namespace
}  // namespace tamarel
