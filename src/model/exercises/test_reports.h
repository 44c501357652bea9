// The report data of the test: the results of all rows ("tlpic2.rtf") and the protocol of the
// answers given in this run ("tlpic3.rtf"). Both return the data file's lines, each ended by
// "\n", as cp1251 bytes; averages are computed in single precision as the marks are.
#pragma once

#include <string>
#include <vector>

#include "model/exercises/test_session.h"

namespace tamarel {

inline constexpr char kTestResultsTemplate[] = "tlpic2.rtf";
inline constexpr char kTestProtocolTemplate[] = "tlpic3.rtf";

// Totals of the rows asked at least once; the mark line, and the list of rows with marks 2 and
// 3, appear only when there is something to show.
std::string TestResultsReportData(const std::vector<TestEntry>& entries, const TestTexts& texts,
                                  const std::string& caption);

// The verdict text of a protocol line: two blanks, the right or wrong text, two blanks.
std::string TestVerdictText(bool right, const std::string& rightText, const std::string& wrongText);

// One line per answer (verdict, the question's side asked, then the other side), then the mark
// and counts of this run.
std::string TestProtocolReportData(const std::vector<TestProtocolEntry>& protocol,
                                   const std::vector<TestEntry>& entries, const TestTexts& texts,
                                   const std::string& rightText, const std::string& wrongText);

}  // namespace tamarel
