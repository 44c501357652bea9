/*
 * Reads and writes the dictionary test's results (one stored string per dictionary line) and gives
 * the test its row texts. PrepareDictionaryTest loads the results, counts damaged or unfitting
 * counts as lost, and builds one entry per line of the stretch. SaveDictionaryResults writes those
 * entries' counts back at firstLine + entry.line and rewrites the whole file, so it needs the
 * DictionaryTest that preparation returned to keep every other line. DictionaryTestTexts reads the
 * stretch's lines through the supplied function, offset by the same first line.
 */
#include "model/exercises/dictionary_test.h"

#include <algorithm>

#include "model/database/base_lines.h"
#include "model/database/text_fields.h"
#include "model/exercises/dictionary_drill.h"
#include "model/shell/file_io.h"

namespace tamarel {

std::filesystem::path DictionaryResultsPath(const std::filesystem::path& dictionaryFile) {
    std::string name = dictionaryFile.string();
    // For example, "DICT\dict1.txt" becomes "DICT\dict1._0". A name shorter than three characters
    // gives just "_0".
    name.resize(name.size() >= 3 ? name.size() - 3 : 0);
    return name + "_0";
}

DictionaryTest PrepareDictionaryTest(const std::filesystem::path& resultsFile,
                                     std::size_t lineCount, std::size_t first, std::size_t last) {
    DictionaryTest test;
    std::error_code missing;
    // This error_code overload reports failure instead of throwing. Any failure is treated as no
    // results file.
    if (std::filesystem::exists(resultsFile, missing)) {
        FileBytes file = ReadWholeFile(resultsFile);
        if (!file.ok()) {
            test.readError = file.error;
        } else {
            BaseLines stored =
                BaseLines::FromFileBytes(std::string_view(file.data.get(), file.size));
            // Stored lines are taken as they are only when there is exactly one per dictionary
            // line.
            if (stored.size() == lineCount) {
                for (std::size_t i = 0; i < stored.size(); ++i)
                    test.results.emplace_back(stored[i]);
            } else {
                for (std::size_t i = 0; i < stored.size(); ++i) {
                    const std::string_view line = stored[i];
                    const auto counts =
                        ParseStoredCounts(line.substr(std::min<std::size_t>(1, line.size())));
                    // Every line of a file with the wrong length is dropped, so each line counts
                    // as lost unless it starts with "#", its counts parse and it records no
                    // attempt.
                    if (!line.starts_with('#') || !counts || (*counts)[0] > 0) ++test.lostRows;
                }
            }
        }
    }
    // A missing, unreadable or mismatched file gives every dictionary line a fresh "#".
    if (test.results.size() != lineCount) test.results.assign(lineCount, "#");
    test.firstLine = first;
    // Lines past the dictionary's end are skipped, and first > last gives no entries at all.
    for (std::size_t i = first; i <= last && i < lineCount; ++i) {
        const std::string& stored = test.results[i];
        auto counts = stored.starts_with('#')
                          ? ParseStoredCounts(std::string_view(stored).substr(1))
                          : std::nullopt;
        // Counts that do not parse are counted as lost, and the row starts again at 0 attempts and
        // 0 successes.
        if (!counts) {
            ++test.lostRows;
            counts = std::array<int, 2>{0, 0};
        }
        // The entry's line is its offset within the stretch, which the save and the texts add back
        // to firstLine.
        test.entries.push_back({"", static_cast<long>(i - first), (*counts)[0], (*counts)[1]});
    }
    return test;
}

std::string SaveDictionaryResults(const std::filesystem::path& resultsFile, DictionaryTest& test,
                                  const std::vector<TestEntry>& entries) {
    for (const TestEntry& entry : entries) {
        const std::size_t line = test.firstLine + static_cast<std::size_t>(entry.line);
        // An entry whose line falls outside the results is ignored.
        if (line < test.results.size()) test.results[line] = StoredForm(entry);
    }
    std::string content;
    // Every line, the last one included, ends in CRLF.
    for (const std::string& line : test.results) content += line + "\r\n";
    return WriteFileSafely(resultsFile, content);
}

std::string DictionaryTestTexts::Question(const TestEntry& entry, int side) const {
    std::string text = SplitDictionaryLine(line_(firstLine_ + entry.line), side, false).text;
    // Strips leading blanks, including the blank that the headword side puts in front.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string DictionaryTestTexts::Plain(const TestEntry& entry, int side) const {
    return SplitDictionaryLine(line_(firstLine_ + entry.line), side, true).text;
}

}  // namespace tamarel
