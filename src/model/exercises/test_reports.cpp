/*
 * Builds the text lines fed to the test's two reports: the results over all question rows and the
 * protocol of the answers given in one run. Each line starts with "|", a level digit and a field
 * name; level 0 lines carry totals and the mark, while level 1 and 2 lines carry per-answer or
 * per-row entries. Both functions read row texts through TestTexts::Plain, and both print their
 * average with MarkLine, so mark and score look the same in either report.
 */
#include "model/exercises/test_reports.h"

#include <cstdio>

#include "model/database/text_fields.h"
#include "model/reports/report_data.h"

namespace tamarel {

namespace {

// Printed numbers get this added, so a value just below a rounding step shows as the reports
// always showed it.
constexpr double kPrintNudge = 1e-12;

std::string Format(const char* format, auto... values) {
    // snprintf cuts longer output, so a formatted value never exceeds 63 characters.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// "|0:Mark" with the mark of `score` and the score: "|0:Mark4:3.75".
std::string MarkLine(float score) {
    return "|0:Mark" +
           Format("%d:%4.2lf\n", MarkOfScore(score), static_cast<double>(score) + kPrintNudge);
}

std::string SideField(const char* section, int side, const std::string& text) {
    // Side 1 gets the field NF: and any other side NR:, so each side keeps its field whichever
    // side was asked.
    return std::string(section) + (side == 1 ? "NF:" : "NR:") + PlainForReport(text);
}

}  // namespace

std::string TestResultsReportData(const std::vector<TestEntry>& entries, const TestTexts& texts,
                                  const std::string& caption) {
    long attempts = 0;
    long successes = 0;
    int answered = 0;
    std::array<int, 4> perMark{};
    for (const TestEntry& entry : entries) {
        // Rows never asked stay out of the sums, the answered count and the per-mark counts, yet
        // still count in wTotal.
        if (entry.attempts <= 0) continue;
        attempts += entry.attempts;
        successes += entry.successes;
        ++answered;
        // perMark[0] to perMark[3] hold marks 2 to 5, so TestMark must return 2..5 here.
        ++perMark[TestMark(entry.attempts, entry.successes) - 2];
    }
    std::string data;
    // Without any attempt there is no mark line; e.g. 7 successes in 10 attempts give 3.5, printed
    // as 3.50.
    if (attempts > 0)
        data += MarkLine(5.0f * static_cast<float>(successes) / static_cast<float>(attempts));
    data += "|0:Ttl:" + caption + "\n";
    data += "|0:wTotal:" + std::to_string(entries.size()) + "\n";
    // e.g. 3 answered rows of 8 give 37.5, printed as "3  /  37.5%"; an empty list gives 0 and
    // avoids a division by zero.
    const float share = entries.empty() ? 0.0f
                                        : 100.0f * static_cast<float>(answered) /
                                              static_cast<float>(entries.size());
    data += "|0:wPassed:" +
            Format("%d  / %5.1lf%%", answered, static_cast<double>(share) + kPrintNudge) + "\n";
    for (int mark = 2; mark <= 5; ++mark)
        data +=
            "|0:wPassed" + std::to_string(mark) + ":" + std::to_string(perMark[mark - 2]) + "\n";
    data += "|0:Attempts:" + std::to_string(attempts) + "\n";
    data += "|0:Successes:" + std::to_string(successes) + "\n";
    // With no row at mark 2 or 3, the "|1:" header and the row list are left out.
    if (perMark[0] == 0 && perMark[1] == 0) return data;
    data += "|1:\n";
    for (const TestEntry& entry : entries) {
        if (entry.attempts <= 0) continue;
        const float score = TestScore(entry.attempts, entry.successes);
        // The list takes rows scoring below 3.5; each line carries both plain sides, attempts,
        // successes and the score.
        if (score >= 3.5f) continue;
        data +=
            SideField("|2:", 1, texts.Plain(entry, 1)) + SideField("|2:", 0, texts.Plain(entry, 0));
        data +=
            "|2:p1:" + std::to_string(entry.attempts) + "|2:p2:" + std::to_string(entry.successes) +
            "|2:p3:" +
            std::string(TrimBlanks(Format("%10.2lf", static_cast<double>(score) + kPrintNudge))) +
            "\n";
    }
    return data;
}

std::string TestVerdictText(bool right, const std::string& rightText,
                            const std::string& wrongText) {
    return "  " + (right ? rightText : wrongText) + "  ";
}

std::string TestProtocolReportData(const std::vector<TestProtocolEntry>& protocol,
                                   const std::vector<TestEntry>& entries, const TestTexts& texts,
                                   const std::string& rightText, const std::string& wrongText) {
    std::string data;
    int wrong = 0;
    for (const TestProtocolEntry& answer : protocol) {
        if (!answer.right) ++wrong;
        // answer.question.question must be a valid index into entries.
        const TestEntry& entry = entries[answer.question.question];
        const int asked = answer.question.side;
        // est3 marks a right answer, est2 a wrong one.
        data += std::string("|1:est") + (answer.right ? "3" : "2") + ":" +
                TestVerdictText(answer.right, rightText, wrongText);
        data += SideField("|1:", asked, texts.Plain(entry, asked));
        data += SideField("|1:", 1 - asked, texts.Plain(entry, 1 - asked));
        data += "\n";
    }
    const int given = static_cast<int>(protocol.size());
    // An empty protocol gets no mark or count lines, which also keeps the mark from dividing by
    // zero.
    if (given == 0) return data;
    // e.g. 8 answers with 2 wrong give 5 * 6 / 8 = 3.75.
    data += MarkLine(5.0f * static_cast<float>(given - wrong) / static_cast<float>(given));
    data += "|0:Attempts:" + std::to_string(given) + "\n";
    data += "|0:Successes:" + std::to_string(given - wrong) + "\n";
    return data;
}

}  // namespace tamarel
