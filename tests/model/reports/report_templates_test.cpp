// The shipped report templates, filled with the data their print commands write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "model/language/cp1251_literal.h"
#include "model/reports/report_data.h"
#include "model/reports/report_engine.h"

namespace tamarel {
namespace {

using namespace std::string_literals;

// Reads a shipped template from TAMAREL_SOURCE_DATA_DIR as raw bytes; a missing file gives an
// empty string, which the later starts_with("{\\rtf1") check rejects.
std::string ReadTemplate(const std::string& name) {
    std::ifstream in(std::filesystem::path(TAMAREL_SOURCE_DATA_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Braces of the report, ignoring the escaped ones of values.
int BraceBalance(std::string_view rtf) {
    // Returns -1 as soon as a "}" has no opening brace, and otherwise the depth still open at the
    // end, so 0 means balanced. For example, "{a\{}" skips the escaped brace and ends at 0.
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;  // "\{" and "\}" are text
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}') {
            if (--depth < 0) return -1;
        }
    }
    return depth;
}

// The character set of the font in force at `at`: the font table's "\fcharset" of the font
// the last "\fN" of the open groups chose ("\plain" goes back to font 0).
int FontCharsetAt(std::string_view rtf, std::size_t at) {
    // First maps each font table entry "{\fN...\fcharsetM" from N to M; the lazy match may not
    // cross ";", "{" or "}", so the charset has to sit in the same entry as its font number.
    std::map<int, int> charsets;
    static const std::regex entry(R"(\{\\f(\d+)[^;{}]*?\\fcharset(\d+))");
    for (std::cregex_iterator it(rtf.data(), rtf.data() + rtf.size(), entry), end; it != end; ++it)
        charsets[std::stoi((*it)[1])] = std::stoi((*it)[2]);
    // A stack holding the font in force for each open group: "{" copies the enclosing font and "}"
    // restores it, and the outermost level is never popped.
    std::vector<int> fonts{0};
    for (std::size_t i = 0; i < at; ++i) {
        if (rtf[i] == '{') {
            fonts.push_back(fonts.back());
        } else if (rtf[i] == '}') {
            if (fonts.size() > 1) fonts.pop_back();
        } else if (rtf[i] == '\\') {
            // A control word is letters followed by optional digits, so "\fs24" reads as the name
            // "fs" and leaves the font alone, while "\f1" selects font 1 for the current group.
            std::size_t word = i + 1, digits = word;
            while (digits < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[digits])))
                ++digits;
            std::size_t end = digits;
            while (end < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[end]))) ++end;
            std::string_view name = rtf.substr(word, digits - word);
            if (name == "f" && end > digits)
                fonts.back() = std::stoi(std::string(rtf.substr(digits, end - digits)));
            else if (name == "plain")
                fonts.back() = 0;
            i = name.empty() ? i + 1 : end - 1;  // "\\'7B", "\\{": the next byte is escaped
        }
    }
    // A font number with no table entry gives 0, because operator[] inserts a zero value.
    return charsets[fonts.back()];
}

struct Filled {
    ReportResult result;
    std::string report;
    std::vector<std::string> fonts;  // the FONT= files
};

// The template filled as a print command does for a theme with Cyrillic native text.
Filled FillTemplate(std::string_view tpl, std::string_view data, int foreignCharset) {
    ReportOptions options;
    options.date = "07.03.2024";
    // Native text is always charset 204 here, and only the foreign charset varies per test.
    options.charsets = ThemeCharsetLists(204, foreignCharset);
    Filled filled;
    // Collects the FONT= files so tests can check that Phonetic.ttf was requested.
    options.installFont = [&](std::string_view file) { filled.fonts.emplace_back(file); };
    filled.result = MakeReport(tpl, data, options, [&](std::string_view piece) {
        filled.report.append(piece);
        return true;
    });
    return filled;
}

// A German word in the bytes of its character set (238, cp1250); in cp1251 its "ß" is "Я".
const std::string kStrasse = "Stra\337e";

// Keeps everything written in memory, so a header from WriteSearchReportHeader can be put in front
// of hand-written data lines.
class DataBuffer : public ReportDataOut {
  public:
    bool Write(std::string_view bytes) override {
        text.append(bytes);
        return true;
    }
    std::string text;
};

struct TemplateCase {
    std::string templateName;
    std::string data;
    std::vector<std::string> shown;  // texts that must reach the report
};

std::string Titles() {
    // The title globals the templates use, given as cp1251 bytes like all native text.
    return "|0:TtlLeft:"s + std::string("Перевод"_cp1251) +
           "\n|0:TtlRight:" + std::string("Слово"_cp1251) +
           "\n|0:filterttl:" + std::string("Фильтр:"_cp1251) +
           "\n|0:themettl:" + std::string("Тема:"_cp1251) + "\n";
}

TEST(ReportTemplates, EveryFieldOfItsCommandsIsFilled) {
    const std::string dom(std::string("дом"_cp1251));
    // The second word carries the RTF special characters, which must reach the report escaped as
    // "a\'7Bb\'7D\'5Cc", and it fills a second native field, NR2.
    const std::string words = "|1:P:1|1:NR:" + dom + "|1:NF:house|1:T:[haus]\n" +
                              "|1:P:2|1:NR:a{b}\\c|1:NR2:sch\xF6n|1:T:\n";
    // The same word in section 2, the layout used when the columns are swapped.
    const std::string swapped = "|2:P:1|2:NR:" + dom + "|2:NF:house|2:T:[haus]\n";
    const std::vector<TemplateCase> cases = {
        {"tlpic.rtf",
         "|0:Ttl:Found\n|0:Filter:hou\n|0:Theme:Home\n|0:WordOnly:words\n" + Titles() + words,
         {"Found", "hou", "Home", "words", std::string("Перевод"_cp1251), "1.", dom, "house",
          "[haus]", "2.", "a\\'7Bb\\'7D\\'5Cc", "sch\xF6n", "\\fcharset204", "\\fcharset0"}},
        {"tlpic.rtf",
         Titles() + "|0:Theme:Home\n" + swapped,
         {"Home", std::string("Слово"_cp1251), dom, "house", "[haus]"}},
        {"TLpic4.rtf", Titles() + words, {dom, "house", "[haus]", "sch\xF6n"}},
        {"TLpic4.rtf", Titles() + swapped, {dom, "house", "[haus]"}},
        {"tlpic2.rtf",
         "|0:Mark4:4.21\n|0:Ttl:Test\n|0:wTotal:20\n|0:wPassed:12  /  60.0%\n|0:wPassed2:1\n"
         "|0:wPassed3:2\n|0:wPassed4:4\n|0:wPassed5:5\n|0:Attempts:31\n|0:Successes:26\n|1:\n"
         "|2:NF:house|2:NR:" +
             dom + "|2:p1:3|2:p2:1|2:p3:1.67\n",
         {"4.21", "Test", "20", "12  /  60.0%", "31", "26", "house", dom, "1.67"}},
        {"tlpic3.rtf",
         "|1:est3:  Right  |1:NF:house|1:NR:" + dom + "\n|1:est2:  Wrong  |1:NR:" + dom +
             "|1:NF:home\n|0:Mark3:2.50\n|0:Attempts:2\n|0:Successes:1\n",
         {"  Right  ", "  Wrong  ", "house", "home", dom, "2.50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateName + "\n" + c.data);
        std::string tpl = ReadTemplate(c.templateName);
        ASSERT_TRUE(tpl.starts_with("{\\rtf1"));
        // Foreign charset 0 makes the engine rewrite any \fcharset238 in the font table to 0, so
        // none of them may remain in the report.
        auto [result, report, fonts] = FillTemplate(tpl, c.data, 0);
        ASSERT_TRUE(result.ok()) << result.error;
        for (const auto& text : c.shown) EXPECT_NE(report.find(text), std::string::npos) << text;
        EXPECT_NE(report.find("07.03.2024"), std::string::npos);
        // No "#" may survive, which shows every marker was consumed. Control bytes 1 to 8 and 11
        // must not leak into the report either.
        EXPECT_EQ(report.find('#'), std::string::npos);
        EXPECT_EQ(report.find_first_of("\x01\x02\x03\x04\x05\x06\x07\x08\x0B"s), std::string::npos);
        EXPECT_EQ(report.find("\\fcharset238"), std::string::npos);
        EXPECT_EQ(BraceBalance(report), 0);
        // Whenever a transcription reached the report, the phonetic font must be named and
        // Phonetic.ttf requested exactly once.
        if (report.find("[haus]") != std::string::npos) {
            EXPECT_NE(report.find("PhoneticTM"), std::string::npos);
            EXPECT_EQ(fonts, (std::vector<std::string>{"Phonetic.ttf"}));
        }
    }
}

// The header written by WriteSearchReportHeader must put the search text in a font whose charset
// matches its bytes: 204 for the Cyrillic word, and 238 for the German one when the foreign
// charset is 238.
TEST(ReportTemplates, TheSearchTextPrintsInTheFontOfItsText) {
    struct Case {
        std::string searchText;
        int charset;
    } cases[] = {{std::string("дом"_cp1251), 204}, {kStrasse, 238}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.searchText);
        DataBuffer data;
        WriteSearchReportHeader(data, {"Found", c.searchText, "Home", ""});
        auto filled = FillTemplate(ReadTemplate("tlpic.rtf"), data.text + Titles(), 238);
        ASSERT_TRUE(filled.result.ok()) << filled.result.error;
        // FontCharsetAt follows the groups and the \fN words up to the first occurrence of the
        // search text.
        auto at = filled.report.find(c.searchText);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(FontCharsetAt(filled.report, at), c.charset);
    }
}

// A word processor saving a template puts a section marker in a formatting group of its own
// and ends the paragraph in the next group.
std::string AsSavedByWordProcessor(std::string tpl) {
    // For sections 1 to 8, both the opening "#Dn#" and the closing "#nD#" forms of a "{#..# }"
    // group are rewritten into a bold group followed by a paragraph group.
    for (char n = '1'; n <= '8'; ++n) {
        for (const std::string& name : {"D"s + n, n + "D"s}) {
            const std::string shipped = "{#" + name + "# }";
            const std::string saved = "{\\b #" + name + "#}{\\f0 \\par }";
            // The search resumes where the replacement starts; the replacement never contains the
            // shipped form, so the loop ends.
            for (auto at = tpl.find(shipped); at != std::string::npos; at = tpl.find(shipped, at))
                tpl.replace(at, shipped.size(), saved);
        }
    }
    return tpl;
}

struct RowsCase {
    std::string templateName;
    std::string data;
    std::vector<std::string> rows;  // a text of each row, found once in the report
};

std::vector<RowsCase> RowsCases() {
    // Three rows, "house1" to "house3", are written in each template's section layout; each must
    // appear exactly once, which catches both lost and duplicated copies.
    const std::vector<std::string> rows = {"house1", "house2", "house3"};
    std::string section1, section2, weak, protocol;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // For example, i = 0 gives "|1:P:1|1:NR:x|1:NF:house1|1:T:".
        section1 += "|1:P:" + n + "|1:NR:x|1:NF:" + rows[i] + "|1:T:\n";
        section2 += "|2:P:" + n + "|2:NR:x|2:NF:" + rows[i] + "|2:T:\n";
        weak += "|2:NF:" + rows[i] + "|2:NR:x|2:p1:1|2:p2:0|2:p3:2\n";
        protocol += "|1:est2:-|1:NF:" + rows[i] + "|1:NR:x\n";
    }
    return {
        {"tlpic.rtf", Titles() + section1, rows},
        {"tlpic.rtf", Titles() + section2, rows},
        {"TLpic4.rtf", Titles() + section1, rows},
        {"tlpic2.rtf", "|0:Ttl:Test\n|1:\n" + weak, rows},
        {"tlpic3.rtf", protocol + "|0:Attempts:3\n", rows},
    };
}

TEST(ReportTemplates, MarkersAsAWordProcessorSavesThemGiveBalancedReportsWithEveryRow) {
    for (const auto& c : RowsCases()) {
        SCOPED_TRACE(c.templateName + "\n" + c.data);
        const std::string tpl = AsSavedByWordProcessor(ReadTemplate(c.templateName));
        // The rewrite must have changed the template, otherwise the case would only repeat the
        // shipped form.
        ASSERT_NE(tpl, ReadTemplate(c.templateName));
        auto filled = FillTemplate(tpl, c.data, 238);
        ASSERT_TRUE(filled.result.ok()) << filled.result.error;
        EXPECT_EQ(BraceBalance(filled.report), 0);
        for (const auto& row : c.rows) {
            auto first = filled.report.find(row);
            EXPECT_NE(first, std::string::npos) << row;
            // A second search starting after the first hit must fail, so the row was not printed
            // twice.
            EXPECT_EQ(filled.report.find(row, first + 1), std::string::npos) << row;
        }
    }
}

// LibreOffice, when installed, converts the reports to text: every row reaches the text, and
// the foreign search text keeps its letters. This is how an unbalanced report shows: the
// converter stops after the header.
std::filesystem::path OnPath(const std::string& program) {
    // Splits PATH on ":" and returns the first directory entry that holds the program. It returns
    // an empty path when PATH is unset or nothing is found, and an empty entry checks the program
    // name relative to the working directory.
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        auto colon = rest.find(':');
        std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / program;
        if (std::filesystem::exists(candidate)) return candidate;
        rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
    }
    return {};
}

TEST(ReportTemplates, LibreOfficeShowsEveryRowAndTheSearchText) {
    auto office = OnPath("soffice");
    // Falls back to the second program name, and skips the test when neither is found.
    if (office.empty()) office = OnPath("libreoffice");
    if (office.empty()) GTEST_SKIP() << "LibreOffice is not installed";
    // The process id in the folder name keeps concurrent runs apart.
    const auto dir = std::filesystem::path(::testing::TempDir()) /
                     ("tamarel_report_office_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    DataBuffer search;
    WriteSearchReportHeader(search, {"Found", kStrasse, "Home", ""});
    struct Report {
        std::string name;
        RowsCase rows;
        bool searchReport;
    };
    std::vector<Report> reports;
    std::string files;
    for (const auto& c : RowsCases()) {
        // Each rows case is filled twice, once from the shipped template and once as a word
        // processor saves it, giving ten reports. Only the tlpic.rtf ones also get the search
        // header with kStrasse.
        for (bool saved : {false, true}) {
            Report report{"report" + std::to_string(reports.size() + 1), c,
                          c.templateName == "tlpic.rtf"};
            std::string tpl = ReadTemplate(c.templateName);
            if (saved) tpl = AsSavedByWordProcessor(tpl);
            auto filled = FillTemplate(tpl, (report.searchReport ? search.text : "") + c.data, 238);
            ASSERT_TRUE(filled.result.ok()) << filled.result.error;
            std::ofstream(dir / (report.name + ".rtf"), std::ios::binary) << filled.report;
            files += " \"" + (dir / (report.name + ".rtf")).string() + "\"";
            reports.push_back(std::move(report));
        }
    }
    // One converter call handles every file. It uses a user profile inside the test folder, writes
    // UTF-8 text next to the reports and discards console output.
    const std::string command =
        "\"" + office.string() + "\" --headless --norestore -env:UserInstallation=file://" +
        (dir / "profile").string() + " --convert-to \"txt:Text (encoded):UTF8\" --outdir \"" +
        dir.string() + "\"" + files + " >/dev/null 2>&1";
    // Any nonzero exit status fails the test before the text files are read.
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const auto& report : reports) {
        SCOPED_TRACE(report.name + " " + report.rows.templateName);
        std::ifstream in(dir / (report.name + ".txt"), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        // A row missing from the converted text means the converter stopped early, which is how an
        // unbalanced report shows.
        for (const auto& row : report.rows.rows)
            EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
        if (report.searchReport) {
            // The UTF-8 text must hold the German word with its original letter, which shows the
            // charset 238 font kept its byte meaning.
            EXPECT_NE(text.find("Straße"), std::string::npos) << text;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tamarel
