// The multiple-choice test over a stretch of dictionary lines.
//
// Each dictionary line is a row: its headword (with the transcription) is side 1, its article
// side 0. Attempts and successes are kept per dictionary line in a results file of their own,
// one line per dictionary line ("#", or "#", attempts, "#", successes); results are tied to
// line positions only, so a file of another length starts afresh.
//
// The flow: PrepareDictionaryTest reads the results and makes the question list of the
// stretch; the test runs on it with DictionaryTestTexts (the option all rows always on); when
// answers were given, SaveDictionaryResults writes the stretch's counts back, every other
// line as it was read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/exercises/test_session.h"

namespace tamarel {

// The dictionary file's name without its last three characters, then "_0".
std::filesystem::path DictionaryResultsPath(const std::filesystem::path& dictionaryFile);

struct DictionaryTest {
    std::vector<std::string> results;  // one per dictionary line, as stored
    std::size_t firstLine = 0;         // the stretch's first dictionary line
    // The stretch's rows, in file order; entry k is dictionary line firstLine + k.
    std::vector<TestEntry> entries;
    int lostRows = 0;       // stored counts that were damaged or did not fit the dictionary
    std::string readError;  // the results file exists but could not be read
};

// The test over dictionary lines `first` to `last` (both counted from 0, `last` limited to the
// dictionary's end) of a dictionary of `lineCount` lines, with the results stored at
// `resultsFile`. A stretch of fewer than five lines gives fewer than five entries, which the
// test refuses with its message.
DictionaryTest PrepareDictionaryTest(const std::filesystem::path& resultsFile,
                                     std::size_t lineCount, std::size_t first, std::size_t last);

// Puts the counts of `entries` (the test's question list) into the results and writes them;
// "" or the error as text.
std::string SaveDictionaryResults(const std::filesystem::path& resultsFile, DictionaryTest& test,
                                  const std::vector<TestEntry>& entries);

// The rows' texts; `line(i)` gives dictionary line i.
class DictionaryTestTexts : public TestTexts {
  public:
    DictionaryTestTexts(std::function<std::string_view(std::size_t)> line, std::size_t firstLine)
        : line_(std::move(line)), firstLine_(firstLine) {}
    std::string Question(const TestEntry& entry, int side) const override;
    std::string Plain(const TestEntry& entry, int side) const override;

  private:
    std::function<std::string_view(std::size_t)> line_;
    std::size_t firstLine_;
};

}  // namespace tamarel
