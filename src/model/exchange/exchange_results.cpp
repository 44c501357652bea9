/*
 * Builds the report shown after an export or import and appends it to a protocol file.
 * ResultsLines frames the sorted ProtocolLine texts between two rules, with ResultsHeadLine's line
 * above them and the total below. AppendToProtocolFile adds that report after whatever the file
 * already holds.
 */
#include "model/exchange/exchange_results.h"

#include <algorithm>
#include <cstdio>

#include "model/shell/file_io.h"

namespace tamarel {

namespace {
// Blank CR LF lines after each report, which keep one run's report apart from the next in the same
// protocol file.
constexpr int kEmptyLinesAfterReport = 4;
}  // namespace

std::string ProtocolLine(int count, std::string_view themeName) {
    char number[16];
    // Padding the count with blanks to six characters keeps text sorting in count order for counts
    // of up to six digits: "     9 -" sorts before "    42 -" because a blank precedes a digit.
    std::snprintf(number, sizeof number, "%6d", count);
    return std::string(number) + " -\t" + std::string(themeName);
}

std::string ResultsHeadLine(CivilDate today, std::string_view text, std::string_view fileName,
                            std::string_view databasePath) {
    std::string middle(text);
    // Only the first "%s" is replaced; a text without one is kept as it is.
    if (auto at = middle.find("%s"); at != std::string::npos) middle.replace(at, 2, fileName);
    return FormatDate(kLongDateLayout, today) + " " + middle + " " + std::string(databasePath);
}

std::vector<std::string> ResultsLines(std::string_view headLine, std::vector<std::string> protocol,
                                      std::string_view totalText, int total) {
    std::sort(protocol.begin(), protocol.end());
    std::vector<std::string> lines;
    lines.emplace_back(headLine);
    lines.emplace_back(kResultsRuleWidth, '_');
    lines.insert(lines.end(), protocol.begin(), protocol.end());
    lines.emplace_back(kResultsRuleWidth, '_');
    lines.push_back(std::string(totalText) + std::to_string(total));
    return lines;
}

std::string AppendToProtocolFile(const std::filesystem::path& file,
                                 const std::vector<std::string>& report) {
    FileBytes old = ReadWholeFile(file);
    std::string bytes = old.ok() ? std::string(old.data.get(), old.size) : std::string();
    for (const auto& line : report) bytes += line + "\r\n";
    for (int i = 0; i < kEmptyLinesAfterReport; ++i) bytes += "\r\n";
    return WriteFileSafely(file, bytes);
}

}  // namespace tamarel
