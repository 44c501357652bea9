// KVTML files read with the platform's XML parser into themes and cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/exchange/delimited_reader.h"
#include "model/exchange/kvtml_reader.h"
#include "model/language/codepage.h"
#include "platform/xml_reader.h"
#include "support/model/exchange_content.h"

namespace tamarel {
namespace {

// Gives the bytes a word has in the given code page, as the headwords read from the file are
// stored.
std::string In(CodePage page, std::string_view utf8) {
    return FromUtf8(page, utf8).bytes;
}

// A KVTML 2.0 document whose identifier 0 is the word side with the given locale and identifier 1
// is Russian; an empty locale leaves the locale element empty.
std::string Kvtml(std::string_view wordLocale, std::string_view body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
           "<kvtml version=\"2.0\">\n"
           " <information><title>Mine</title></information>\n"
           " <identifiers>\n"
           "  <identifier id=\"0\"><name>Word</name><locale>" +
           std::string(wordLocale) +
           "</locale></identifier>\n"
           "  <identifier id=\"1\"><name>Russian</name><locale>ru</locale></identifier>\n"
           " </identifiers>\n" +
           std::string(body) + "</kvtml>\n";
}

// A grade, when given, goes inside the Russian translation after its text.
std::string Entry(int id, std::string_view word, std::string_view translation,
                  std::string_view grade = "") {
    return "  <entry id=\"" + std::to_string(id) + "\">\n   <translation id=\"0\"><text>" +
           std::string(word) + "</text></translation>\n   <translation id=\"1\"><text>" +
           std::string(translation) + "</text>" + std::string(grade) +
           "</translation>\n  </entry>\n";
}

// The stem names the theme that collects entries belonging to no lesson.
ExchangeFile Read(const std::string& bytes, std::string_view stem = "stem") {
    return ParseImportFile(bytes, stem, &platform::ReadXmlTree);
}

TEST(KvtmlImportTest, LessonsBecomeThemesAndEntriesCards) {
    const std::string entries = " <entries>\n" + Entry(0, "go", "идти") +
                                Entry(1, "run", "бежать") + Entry(2, "loose", "свободный") +
                                " </entries>\n";
    // "go" belongs both to "Verbs" and to the nested "Sub"; "loose" belongs to no lesson.
    const std::string lessons =
        " <lessons>\n  <container><name>Verbs</name><entry id=\"1\"/><entry id=\"0\"/>\n"
        "   <container><name>Sub</name><entry id=\"0\"/></container>\n  </container>\n"
        " </lessons>\n";
    const ExchangeFile file = Read(Kvtml("en", entries + lessons));
    EXPECT_FALSE(file.damaged());
    ASSERT_EQ(file.themes.size(), 3u);
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"Verbs", {"run", "go"}}, {"Sub", {"go"}}, {"stem", {"loose"}}};
    for (std::size_t t = 0; t < expected.size(); ++t) {
        SCOPED_TRACE(expected[t].first);
        const ExchangeTheme& theme = file.themes[t];
        EXPECT_EQ(theme.MatchName(), expected[t].first);
        EXPECT_EQ(theme.header[5], "0");  // the word side's character set from its locale
        ASSERT_EQ(theme.cards.size(), expected[t].second.size());
        for (std::size_t c = 0; c < theme.cards.size(); ++c)
            EXPECT_EQ(theme.cards[c].headword, expected[t].second[c]);
    }
    // Card content lists the Russian side in cp1251 first, then the word.
    EXPECT_EQ(testing::ContentOf(file.themes[0].cards[0]),
              (std::vector<std::string>{In(CodePage::Cp1251, "бежать"), "run"}));
}

TEST(KvtmlImportTest, CharacterSetsFollowLocalesElseTheLetters) {
    struct Case {
        std::string name, locale, word, charset;
    };
    const Case cases[] = {
        {"German locale", "de", "Straße", "0"},
        {"Polish locale", "pl_PL", "źle", "238"},
        {"no locale: Greek letters", "", "καλά", "161"},
        {"unknown locale: Western letters", "xx", "café", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExchangeFile file =
            Read(Kvtml(c.locale, " <entries>\n" + Entry(0, c.word, "слово") + " </entries>\n"));
        ASSERT_EQ(file.themes.size(), 1u);
        EXPECT_EQ(file.themes[0].header[5], c.charset);
        // The headword is stored in the code page that the chosen character set maps to.
        EXPECT_EQ(file.themes[0].cards[0].headword,
                  In(CodePageOfCharset(std::stoi(c.charset)), c.word));
    }
}

TEST(KvtmlImportTest, GradeCountAndDateBecomeTheLearningState) {
    struct Case {
        std::string name, grade;
        int passed, errors;
        std::string date;
    };
    // Taken case by case: the current grade gives the repetitions, an ISO date becomes year, month
    // and day in two digits each, and a date that cannot be read is left empty.
    const Case cases[] = {
        {"no grade", "", 0, 0, ""},
        {"grade 3 practised",
         "<grade fromid=\"0\"><currentgrade>3</currentgrade><count>5</count>"
         "<errorcount>1</errorcount><date>2008-04-17T10:00:00</date></grade>",
         3, 0, "08.04.17"},
        {"fell back to grade 0",
         "<grade fromid=\"0\"><currentgrade>0</currentgrade><count>2</count>"
         "<errorcount>2</errorcount><date>2025-12-01T08:30:00</date></grade>",
         0, 1, "25.12.01"},
        {"a date that is none", "<grade><currentgrade>1</currentgrade><date>soon</date></grade>", 1,
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExchangeFile file =
            Read(Kvtml("en", " <entries>\n" + Entry(0, "go", "идти", c.grade) + " </entries>\n"));
        ASSERT_EQ(file.themes.size(), 1u);
        const ExchangeCard& card = file.themes[0].cards[0];
        EXPECT_EQ(card.repetitions, c.passed);
        EXPECT_EQ(card.errors, c.errors);
        EXPECT_EQ(card.date, c.date);
    }
}

TEST(KvtmlImportTest, BrokenPartsAreLeftOutAndNamed) {
    struct Case {
        std::string name, bytes;
        std::vector<std::string> headwords;  // of all themes read
        std::string problem;                 // part of the first problem
        long line;
    };
    const std::string two = " <entries>\n" + Entry(0, "go", "идти") + Entry(1, "run", "бежать");
    // Each cut length is measured from the document with just the two whole entries, so the cut
    // input ends partway through the part being added.
    const Case cases[] = {
        {"breaks off inside an entry",
         Kvtml("en", two + "  <entry id=\"2\">\n   <translation id=\"0\"><text>sw")
             .substr(0, Kvtml("en", two).size() + 40),
         {"go", "run"},
         "<entry>",
         18},
        {"breaks off inside a lesson",
         Kvtml("en", two + " </entries>\n <lessons>\n  <container><name>A</name><entry id=\"0\"/>")
             .substr(0, Kvtml("en", two).size() + 70),
         {},
         "<container>",
         20},
        {"a character the word side cannot hold",
         Kvtml("en",
               " <entries>\n" + Entry(0, "go", "идти") + Entry(1, "ΩΩ", "омега") + " </entries>\n"),
         {"go"},
         "cannot hold",
         14},
        {"not KVTML", "<?xml version=\"1.0\"?>\n<html><body/></html>\n", {}, "<html>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExchangeFile file = Read(c.bytes);
        std::vector<std::string> headwords;
        for (const auto& theme : file.themes)
            for (const auto& card : theme.cards) headwords.emplace_back(card.headword);
        EXPECT_EQ(headwords, c.headwords);
        bool named = false;
        for (const auto& problem : file.problems)
            named = named || (problem.found.find(c.problem) != std::string::npos &&
                              (c.line == 0 || problem.line == c.line));
        std::string all;
        // All problems are described in the failure message so a mismatch shows what was found.
        for (const auto& problem : file.problems) all += DescribeProblem(problem) + "\n";
        EXPECT_TRUE(named) << all;
    }
}

TEST(KvtmlImportTest, WithoutAnXmlParserTheFileIsRefused) {
    // Called without a reader for XML, so the KVTML file gives no themes and counts as damaged.
    const ExchangeFile file = ParseImportFile(
        Kvtml("en", " <entries>\n" + Entry(0, "go", "идти") + " </entries>\n"), "stem");
    EXPECT_TRUE(file.themes.empty());
    EXPECT_TRUE(file.damaged());
}

}  // namespace
}  // namespace tamarel
