// The rows the multiple-choice test asks, with their running counts, and the statistics files
// that keep those counts between runs.
//
// A test statistics file holds one line per row of the test, in database order: the row's key
// ("theme number, blank, content-line counter"), "#", attempts, "#", successes, or only the key
// and "#" for a row never asked. Its name is the database path less its last two characters,
// "_" and 0 (whole database) or the 1-based number of the one theme tested. The dictionary
// results file has the same lines without keys, one per dictionary line.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

class Database;

// One row of the test.
struct TestEntry {
    std::string key;   // "t c"; empty in the dictionary test
    long line = -1;    // database line of the row's first side; the stretch index in the
                       // dictionary test
    int attempts = 0;  // 0: never asked (or reset)
    int successes = 0;
    friend bool operator==(const TestEntry&, const TestEntry&) = default;
};

// The row as a statistics file stores it: key, "#", and attempts "#" successes once asked.
std::string StoredForm(const TestEntry& entry);

// Mark category 2..5 of a row's score 5 * successes / attempts, computed in single precision
// as the reports print it; 0 when the row was never asked.
float TestScore(int attempts, int successes);
int TestMark(int attempts, int successes);
// The mark category of a score: 2 below 2.5, 3 below 3.5, 4 below 4.5, else 5.
int MarkOfScore(float score);

// Which rows may be asked; kept in the settings in this order.
struct TestOptions {
    bool allRows = false;
    std::array<bool, 4> marks{};  // marks 2, 3, 4 and 5
    bool thisTheme = false;

    bool AnyRowOption() const { return allRows || marks[0] || marks[1] || marks[2] || marks[3]; }
    std::array<bool, 6> ToSettings() const;
    static TestOptions FromSettings(const std::array<bool, 6>& stored);
};

// True when the row may be asked under `options`.
bool TestTakes(const TestEntry& entry, const TestOptions& options);

// ---- test statistics files ----

// The statistics file of the whole database (`themeNumber` 0) or of theme `themeNumber`
// (1-based).
std::filesystem::path TestStatisticsPath(const std::filesystem::path& database, int themeNumber);

struct TestQuestionList {
    std::vector<TestEntry> entries;
    // Rows with stored counts that could not be placed on a row of the test (a damaged line, a
    // line out of order, a row gone); their counts are dropped at the next save.
    int lostRows = 0;
    // Why the statistics file could not be read ("" when it was read or is missing).
    std::string readError;
};

// The rows of the whole database (`themeRow` -1) or of the theme at `themeRow`, with the counts
// of `statistics` (the statistics file's bytes; empty when it is missing). A row is asked when
// both of its lines have at least 2 characters; in a theme whose run order is not 0 only cards
// whose headword has a "#" are asked, unless that theme alone is tested.
TestQuestionList BuildTestQuestions(const Database& db, int themeRow, std::string_view statistics);

// Reads the statistics file at `path` and builds the question list (a missing file is no error).
TestQuestionList LoadTestQuestions(const Database& db, int themeRow,
                                   const std::filesystem::path& path);

// Writes every entry's stored form through a temporary file; "" or the error as text.
std::string SaveTestStatistics(const std::filesystem::path& path,
                               const std::vector<TestEntry>& entries);

// The parsed counts of a stored line's rest after the key: nothing for a damaged rest,
// {0, 0} for an empty one.
std::optional<std::array<int, 2>> ParseStoredCounts(std::string_view rest);

}  // namespace tamarel
