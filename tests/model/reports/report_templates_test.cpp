// The shipped report templates, filled with the data their print commands write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/language/cp1251_literal.h"
#include "model/reports/report_engine.h"

namespace tamarel {
namespace {

using namespace std::string_literals;

std::string ReadTemplate(const std::string& name) {
    std::ifstream in(std::filesystem::path(TAMAREL_SOURCE_DATA_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Braces of the report, ignoring the escaped ones of values.
int BraceBalance(std::string_view rtf) {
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

struct TemplateCase {
    std::string templateName;
    std::string data;
    std::vector<std::string> shown;  // texts that must reach the report
};

std::string Titles() {
    return "|0:TtlLeft:"s + std::string("Перевод"_cp1251) +
           "\n|0:TtlRight:" + std::string("Слово"_cp1251) +
           "\n|0:filterttl:" + std::string("Фильтр:"_cp1251) +
           "\n|0:themettl:" + std::string("Тема:"_cp1251) + "\n";
}

TEST(ReportTemplates, EveryFieldOfItsCommandsIsFilled) {
    const std::string dom(std::string("дом"_cp1251));
    const std::string words = "|1:P:1|1:NR:" + dom + "|1:NF:house|1:T:[haus]\n" +
                              "|1:P:2|1:NR:a{b}\\c|1:NR2:sch\xF6n|1:T:\n";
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
        ReportOptions options;
        options.date = "07.03.2024";
        options.charsets = ThemeCharsetLists(204, 0);
        std::vector<std::string> fonts;
        options.installFont = [&](std::string_view file) { fonts.emplace_back(file); };
        std::string report;
        auto result = MakeReport(tpl, c.data, options, [&](std::string_view piece) {
            report.append(piece);
            return true;
        });
        ASSERT_TRUE(result.ok()) << result.error;
        for (const auto& text : c.shown) EXPECT_NE(report.find(text), std::string::npos) << text;
        EXPECT_NE(report.find("07.03.2024"), std::string::npos);
        EXPECT_EQ(report.find('#'), std::string::npos);
        EXPECT_EQ(report.find_first_of("\x01\x02\x03\x04\x05\x06\x07\x08\x0B"s), std::string::npos);
        EXPECT_EQ(report.find("\\fcharset238"), std::string::npos);
        EXPECT_EQ(BraceBalance(report), 0);
        if (report.find("[haus]") != std::string::npos) {
            EXPECT_NE(report.find("PhoneticTM"), std::string::npos);
            EXPECT_EQ(fonts, (std::vector<std::string>{"Phonetic.ttf"}));
        }
    }
}

}  // namespace
}  // namespace tamarel
