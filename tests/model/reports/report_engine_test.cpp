/*
 * Tests MakeReport, which fills an RTF or plain-text template from data lines of the form
 * "|section:name:value", and MakeReportFiles, which does the same from and to files. Most cases go
 * through Fill, which collects every written piece into one string, and compare that string with
 * the expected report. Error cases compare the error text and the count of data lines read.
 * Further tests cover the progress callback stopping a run, a failing writer, output in pieces of
 * at most 4096 bytes, font markers with charset lists, and the date and time texts. A fixture
 * writes real files in a fresh temporary folder per test to check that a failure leaves an
 * existing report untouched and no ".part" file behind.
 */
#include "model/reports/report_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/language/cp1251_literal.h"

namespace tamarel {
namespace {

using namespace std::string_literals;

// Fixes the date and time, so #DATE# and #TIME# expand to known text whatever the clock says; the
// other options keep their defaults.
ReportOptions FixedOptions() {
    ReportOptions options;
    options.date = "07.03.2024";
    options.time = "09:05";
    return options;
}

struct Filled {
    std::string report;
    ReportResult result;
};

// The writer appends each piece and always reports success, so any error in the result comes from
// the template or the data, never from writing.
Filled Fill(std::string_view templateText, std::string_view data,
            const ReportOptions& options = FixedOptions()) {
    Filled filled;
    // Returning true tells the engine that the write succeeded; a writer that returns false ends
    // the report with kReportWriteError, as AFailedWriteEndsTheReport checks.
    filled.result = MakeReport(templateText, data, options, [&](std::string_view piece) {
        filled.report.append(piece);
        return true;
    });
    return filled;
}

struct FillCase {
    std::string name;
    std::string templateText;
    std::string data;
    std::string expected;
};

TEST(MakeReport, FillsTemplatesAsTheMarkersSay) {
    // A data line holds one or more "|N:Name:value" fields, where N is 0 for globals and otherwise
    // a section number; the text between #Dn# and #nD# is repeated once per line of section n. For
    // example, three "|1:W:" lines turn "Head #D1#<#W#>#1D# Foot" into "Head <a><b><c> Foot". A
    // template starting with "{\rtf1" is treated as RTF: values get "{", "}" and "\" escaped as
    // \'XX, and font table charsets are rewritten, 0 becoming 204 under the default options.
    const std::vector<FillCase> cases = {
        {"a template without markers is copied, character sets replaced",
         R"({\rtf1{\fonttbl{\f0\fcharset0 Arial;}}Hello\par})", "|0:X:1\n",
         R"({\rtf1{\fonttbl{\f0\fcharset204 Arial;}}Hello\par})"},
        {"a field without data vanishes with its name", "Price: #Price#.", "", "Price: ."},
        {"RTF special characters of a value are escaped", R"({\rtf1 #V#})", "|0:V:a{b}\\c\n",
         R"({\rtf1 a\'7Bb\'7D\'5Cc})"},
        {"plain text values are not escaped", "#V#", "|0:V:a{b}\\c\n", "a{b}\\c"},
        {"Cyrillic and accented Latin bytes pass unchanged", R"({\rtf1 #V#})",
         "|0:V:"s + std::string("Дом"_cp1251) + " \xE4\xF6\xFC\xDF\n",
         R"({\rtf1 )"s + std::string("Дом"_cp1251) + " \xE4\xF6\xFC\xDF}"},
        {"two fields of one section line fill one copy", "H#D1#[#A#,#B#]#1D#F", "|1:A:x|1:B:y\n",
         "H[x,y]F"},
        {"a global line sets only its first field", "#A#-#B#", "|0:A:1|0:B:2\n", "1-"},
        {"header once, section per line, footer last", "Head #D1#<#W#>#1D# Foot",
         "|1:W:a\n|1:W:b\n|1:W:c\n", "Head <a><b><c> Foot"},
        {"a placeholder is filled wherever it stands", "#D1#(#W#=#W#)#1D#", "|1:W:a\n", "(a=a)"},
        {"a section line without a field still makes a copy", "#D1#[row]#1D#", "|1:\n|1:\n",
         "[row][row]"},
        {"section 8 exists in RTF", R"({\rtf1 H{#D8# }<#W#>{#8D# }F})", "|8:W:x\n",
         R"({\rtf1 H{}<x>{}F})"},
        {"the word processor's formatting inside a name is dropped", R"({\rtf1 #{\b Na}me#})",
         "|0:Name:Bob\n", R"({\rtf1 Bob})"},
        {"a name with an RTF hex escape is kept as written", R"({\rtf1 #\'e0#})", "|0:\\'e0:v\n",
         R"({\rtf1 v})"},
        {"@ switches the marker character", "#@$#$DATE$ #x#", "", "07.03.2024 #x#"},
        {"## is a literal #, also in plain text", "a##b", "", "a\\'23b"},
        {"DATE, TIME and EOP in RTF", R"({\rtf1 #DATE# #TIME##EOP#})", "",
         R"({\rtf1 07.03.2024 09:05{\page}})"},
        {"EOP in plain text is a form feed", "a#EOP#b", "", "a\fb"},
        {"FONT= produces nothing", "a#FONT=Phonetic.ttf#b", "", "ab"},
        {"|EOL: and |EOP: in RTF", R"({\rtf1 #V#})", "|0:V:a|EOL:b|EOP:c\n",
         R"({\rtf1 a{\par}b{\page}c})"},
        {"|EOL: and |EOP: in plain text", "#V#", "|0:V:a|EOL:b|EOP:c\n", "a\nb\fc"},
        {"empty lines, # lines and lines that are no field lines are ignored", "#V#",
         "\n# |0:V:no\nnothing here\n|0:V:yes\n", "yes"},
        {"a line without its name's colon carries no field", "[#V#]", "|0:V\n|0::x\n", "[]"},
        {"DOS lines are recoded until |WIN:", "#A#/#B#",
         "|DOS:\n|0:A:\x8F\xE0\xA8\xA2\xA5\xE2\n|WIN:\n|0:B:\xCF\n",
         std::string("Привет/П"_cp1251)},
        {"a line longer than 4095 bytes is one line", "<#V#>",
         "|0:V:" + std::string(10000, 'x') + "\n", "<" + std::string(10000, 'x') + ">"},
        {"the last line needs no line feed", "#V#", "|0:V:end", "end"},
        {"a section line for a missing section is skipped", "H#D1#<#W#>#1D#F", "|2:W:x\n", "HF"},
        {"section 2 first brings the text before section 1", "H#D1#one#1D##D2#two #W##2D#F",
         "|2:W:x\n", "Htwo xF"},
        {"section 2 before section 1 brings all before section 1", "H#D2#two #W##2D#M#D1#one#1D#F",
         "|2:W:x\n", "HMtwo xF"},
        {"a global in the footer after the sections fills the footer", "H#D1#<#W#>#1D#F #G#",
         "|1:W:a\n|0:G:g\n", "H<a>F g"},
        {"a global line moves the header up to its section", "T=#T# #D1#<#W#>#1D# end",
         "|0:T:t\n|1:W:a\n", "T=t <a> end"},
        {"after a section marker RTF drops up to the group's brace",
         R"({\rtf1 H{\b #D1#\b0 x}<#W#>{#1D# }F})", "|1:W:a\n", R"({\rtf1 H{\b }<a>{}F})"},
        {"a brace right after a section marker is kept and the drop goes to the next",
         R"({\rtf1 {#D1#}x}<#W#>{#1D#}y}Z})", "|1:W:a\n", R"({\rtf1 {}}<a>{}}Z})"},
        {"a brace right after a section marker goes with a dropped group's opening",
         R"({\rtf1 H{\b #D1#}{\f0 \par }<#W#>{\b #1D#}{\f0 \par }F})", "|1:W:a\n|1:W:b\n",
         R"({\rtf1 H{\b }<a>{\b }<b>{\b }F})"},
        {"a brace right after a section marker stays when the drop opens no group",
         R"({\rtf1 H{\b #D1#}#W#{\b #1D#}})", "|1:W:a\n", R"({\rtf1 H{\b }a{\b }})"},
        {"the drop stops at the next marker", R"({\rtf1 #D1##W#, #1D#})", "|1:W:a\n|1:W:b\n",
         R"({\rtf1 a, b, })"},
        {"plain text drops nothing after a section marker", "H#D1#x<#W#>#1D#y", "|1:W:a\n",
         "Hx<a>y"},
    };
    // SCOPED_TRACE tags any failure with the case name, so each case in the table can be told
    // apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto filled = Fill(c.templateText, c.data);
        // Streaming the error text shows which message the engine gave when a case was expected to
        // succeed.
        EXPECT_TRUE(filled.result.ok()) << filled.result.error;
        EXPECT_EQ(filled.report, c.expected);
    }
}

struct ErrorCase {
    std::string name;
    std::string templateText;
    std::string data;
    std::string_view message;
    int linesRead;
};

TEST(MakeReport, BrokenTemplatesAndDataGiveTheStructureError) {
    // linesRead counts the data lines consumed before the error: 0 when the template itself is
    // faulty, 1 or 2 when the offending section number first appears on that data line. Section 8
    // is rejected in plain text but allowed in RTF, where 9 is rejected.
    const std::vector<ErrorCase> cases = {
        {"a marker cut off", "text #DATE", "", kReportStructureError, 0},
        {"a marker cut off after a switch", "#@$#$DATE", "", kReportStructureError, 0},
        {"section 8 in plain text data", "#D1#x#1D#", "|1:A:a\n|8:A:b\n", kReportStructureError, 2},
        {"section 9 in RTF data", R"({\rtf1 x})", "|9:A:a\n", kReportStructureError, 1},
        {"section 8 in a plain template", "#D8#x#8D#", "", kReportStructureError, 0},
        {"section 9 in an RTF template", R"({\rtf1 #D9#x#9D#})", "", kReportStructureError, 0},
        {"section 12 in a template", "#12D#", "", kReportStructureError, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto filled = Fill(c.templateText, c.data);
        EXPECT_EQ(filled.result.error, c.message);
        EXPECT_EQ(filled.result.linesRead, c.linesRead);
    }
}

TEST(MakeReport, ProgressCountsEveryLineAndCanStop) {
    std::vector<int> seen;
    auto options = FixedOptions();
    // The callback receives the running line count; returning true asks the engine to stop.
    options.progress = [&](int count) {
        seen.push_back(count);
        return count == 3;
    };
    // The four data lines include an empty one and a "#" note, and these are counted too, so the
    // callback sees 1, 2, 3. It stops on the third line, before "|0:V:4" is read, which makes
    // linesRead 3 and the error kReportStopped.
    auto filled = Fill("#V#", "|0:V:1\n\n# note\n|0:V:4\n", options);
    EXPECT_EQ(filled.result.error, kReportStopped);
    EXPECT_EQ(filled.result.linesRead, 3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(MakeReport, AFailedWriteEndsTheReport) {
    // With section data and with none alike, the first failed write ends the report, so the writer
    // is called exactly once; even empty data leaves header text to write.
    for (std::string data : {"|1:W:a\n|1:W:b\n", ""}) {
        SCOPED_TRACE(data);
        int writes = 0;
        auto result = MakeReport("H#D1#<#W#>#1D#F", data, FixedOptions(), [&](std::string_view) {
            ++writes;
            return false;
        });
        EXPECT_EQ(result.error, kReportWriteError);
        EXPECT_EQ(writes, 1);
    }
}

TEST(MakeReport, WritesInPiecesOfAtMost4096Bytes) {
    std::vector<std::size_t> pieces;
    std::string report;
    // A 10000-byte value with no final line feed gives pieces of 4096, 4096 and 1808 bytes, which
    // add up to 10000.
    auto result = MakeReport("#V#", "|0:V:" + std::string(10000, 'y'), FixedOptions(),
                             [&](std::string_view piece) {
                                 pieces.push_back(piece.size());
                                 report.append(piece);
                                 return true;
                             });
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(pieces, (std::vector<std::size_t>{4096, 4096, 1808}));
    EXPECT_EQ(report, std::string(10000, 'y'));
}

TEST(MakeReport, FontMarkersAreHandedOnAndCharsetListsApplied) {
    std::vector<std::string> fonts;
    auto options = FixedOptions();
    // installFont receives the file named in #FONT=...#, while the marker itself writes nothing
    // into the report.
    options.installFont = [&](std::string_view file) { fonts.emplace_back(file); };
    // With these lists, \fcharset0 in the font table becomes 204 and \fcharset238 becomes 0, as
    // the expected report shows.
    options.charsets = ThemeCharsetLists(204, 0);
    auto filled =
        Fill(R"({\rtf1{\f0\fcharset0 A;}{\f1\fcharset238 B;}#FONT=Phonetic.ttf#})", "", options);
    ASSERT_TRUE(filled.result.ok());
    EXPECT_EQ(fonts, (std::vector<std::string>{"Phonetic.ttf"}));
    EXPECT_EQ(filled.report, R"({\rtf1{\f0\fcharset204 A;}{\f1\fcharset0 B;}})");
}

TEST(ReportClockTexts, DateAndTimeAreZeroPadded) {
    // Date 2024-03-07 at 9:05 gives "07.03.2024" and "09:05", each part padded to two digits.
    LocalDateTime now{{2024, 3, 7}, 9, 5, 0, 0};
    EXPECT_EQ(ReportDateText(now), "07.03.2024");
    EXPECT_EQ(ReportTimeText(now), "09:05");
}

// Files in a fresh folder per test.
class MakeReportFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name joins the random seed with the test name so that tests don't share
        // files, and remove_all first clears anything left by an earlier run.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("tamarel_report_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Put(const std::string& name, std::string_view bytes) {
        auto path = dir_ / name;
        // Binary mode keeps bytes such as "\r\n" exactly as given, which ReadsAndWritesTextLines
        // depends on.
        std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
        return path;
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file as raw bytes; a file that can't be opened yields an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path dir_;
};

TEST_F(MakeReportFilesTest, ReadsAndWritesTextLines) {
    // Template and data both end their lines with CRLF; linesRead of 2 shows that each CRLF line
    // counts once.
    auto tpl = Put("t.rtf", "{\\rtf1 #D1#\r\n#W#\r\n#1D#}\r\n");
    auto data = Put("TLdat.tmp", "|1:W:a\r\n|1:W:b|EOL:c\r\n");
    auto result = MakeReportFiles(data, tpl, dir_ / "TLrep.rtf", FixedOptions());
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.linesRead, 2);
    // The drop after the opening marker stops at the next marker, so the line break goes.
    EXPECT_EQ(Read(dir_ / "TLrep.rtf"), "{\\rtf1 a\r\nb{\\par}c\r\n}\r\n");
    // No ".part" file may remain beside the report after a successful run.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "TLrep.rtf.part"));
}

TEST_F(MakeReportFilesTest, FailuresLeaveTheOldReportAndNoPartialOne) {
    struct Case {
        std::string name;
        bool templateExists, dataExists;
        std::string templateText;
        std::filesystem::path report;
        std::string_view message;
    };
    const std::vector<Case> cases = {
        {"missing template", false, true, "", "TLrep.rtf", kReportTemplateNotOpened},
        {"missing data", true, false, "#D1##1D#", "TLrep.rtf", kReportDataNotOpened},
        {"report folder missing", true, true, "x", "no/TLrep.rtf", kReportFileNotOpened},
        {"report name is a folder", true, true, "x", "folder", kReportFileNotOpened},
        {"template cut in a marker", true, true, "abc #D1#x#1", "TLrep.rtf", kReportStructureError},
    };
    // This directory makes the "folder" case name a report path that can't be opened as a file.
    std::filesystem::create_directories(dir_ / "folder");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an old report and only the input files it names, so files from one
        // case can't satisfy the next.
        Put("TLrep.rtf", "old report");
        std::filesystem::remove(dir_ / "t.rtf");
        std::filesystem::remove(dir_ / "TLdat.tmp");
        if (c.templateExists) Put("t.rtf", c.templateText);
        if (c.dataExists) Put("TLdat.tmp", "|1:W:a\n");
        auto result =
            MakeReportFiles(dir_ / "TLdat.tmp", dir_ / "t.rtf", dir_ / c.report, FixedOptions());
        EXPECT_EQ(result.error, c.message);
        // Whatever the failure, the report from before the call must still be there with its
        // content unchanged.
        EXPECT_EQ(Read(dir_ / "TLrep.rtf"), "old report");
        EXPECT_FALSE(std::filesystem::exists(dir_ / "TLrep.rtf.part"));
    }
}

}  // namespace
}  // namespace tamarel
