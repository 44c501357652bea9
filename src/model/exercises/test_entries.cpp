/*
 * Builds the list of rows the multiple-choice test asks and keeps their attempt and success counts
 * in a statistics file. BuildTestQuestions walks the database lines once, pairing content lines
 * into rows keyed by theme number and content-line counter. For each row, in the same order, it
 * asks StoredStatistics, which reads the file forward only, for the stored counts. Lines passed
 * over with counts in them are reported as lost. StoredForm, SaveTestStatistics and the score
 * functions turn the counts back into file lines and marks.
 */
#include "model/exercises/test_entries.h"

#include <charconv>

#include "model/database/base_lines.h"
#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/shell/file_io.h"

namespace tamarel {

namespace {

// A row needs texts of at least this many characters on both sides to be asked.
constexpr std::size_t kShortestAskedText = 2;

std::optional<int> Decimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, negative numbers and values too big for an int all count as no number:
    // "12x" and "-3" give nothing.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

bool IsTagLine(std::string_view line) {
    // A tag line is one tag letter followed by ":"; every other line of a card is content.
    return line.size() >= 2 && line[1] == ':' &&
           tags::kAllLetters.find(line[0]) != std::string_view::npos;
}

struct StoredKey {
    int theme = 0;
    int counter = 0;
};

std::optional<StoredKey> ParseKey(std::string_view key) {
    const std::size_t blank = key.find(' ');
    // The key needs a blank between its two numbers: "3 17" gives theme 3, counter 17, and a
    // second blank makes the counter fail to parse.
    if (blank == std::string_view::npos) return std::nullopt;
    const std::optional<int> theme = Decimal(key.substr(0, blank));
    const std::optional<int> counter = Decimal(key.substr(blank + 1));
    if (!theme || !counter) return std::nullopt;
    return StoredKey{*theme, *counter};
}

// The statistics file read forward only, in step with the walk over the database: a stored
// line is either taken by the row with its key, or passed over (and lost) when the walk has
// gone beyond it. Lines out of order are therefore passed over, never searched for.
class StoredStatistics {
  public:
    explicit StoredStatistics(std::string_view bytes) : lines_(BaseLines::FromFileBytes(bytes)) {}

    // The counts stored for the row with this key; {0, 0} when there are none.
    std::array<int, 2> Take(int theme, int counter) {
        for (; next_ < lines_.size(); ++next_) {
            const std::string_view line = lines_[next_];
            const std::size_t hash = line.find('#');
            const std::optional<StoredKey> key =
                hash == std::string_view::npos ? std::nullopt : ParseKey(line.substr(0, hash));
            // Keys grow in file order, so a stored key beyond the wanted one means this row has no
            // line; next_ is not advanced, so that line stays for a later row.
            if (key && (key->theme > theme || (key->theme == theme && key->counter > counter)))
                return {0, 0};
            if (key && key->theme == theme && key->counter == counter) {
                ++next_;
                const auto counts = ParseStoredCounts(line.substr(hash + 1));
                // A damaged count on the row's own line is counted lost, and the row starts from
                // zero.
                if (!counts) ++lost_;
                return counts.value_or(std::array<int, 2>{0, 0});
            }
            // A passed-over line is lost only when it held something; a bare key and "#" had no
            // counts to lose.
            if (HoldsCounts(line)) ++lost_;
        }
        return {0, 0};
    }

    // Lines lost so far, and those never reached.
    int Lost() {
        for (; next_ < lines_.size(); ++next_)
            if (HoldsCounts(lines_[next_])) ++lost_;
        return lost_;
    }

  private:
    // A line that a row's key and "#" alone would not explain: it held counts, or is damaged.
    static bool HoldsCounts(std::string_view line) {
        const std::size_t hash = line.find('#');
        if (hash == std::string_view::npos) return !line.empty();
        const auto counts = ParseStoredCounts(line.substr(hash + 1));
        // "2 5#" and "2 5#0#0" hold nothing; a rest that fails to parse or shows at least one
        // attempt does.
        return !counts || (*counts)[0] > 0;
    }

    BaseLines lines_;
    std::size_t next_ = 0;
    int lost_ = 0;
};

}  // namespace

std::string StoredForm(const TestEntry& entry) {
    // Example: key "2 5" with 4 attempts and 3 successes gives "2 5#4#3"; never asked, it gives "2
    // 5#".
    std::string form = entry.key + "#";
    if (entry.attempts > 0)
        form += std::to_string(entry.attempts) + "#" + std::to_string(entry.successes);
    return form;
}

float TestScore(int attempts, int successes) {
    if (attempts <= 0) return 0.0f;
    // 3 successes in 4 attempts give 3.75, which MarkOfScore makes a 4.
    return 5.0f * static_cast<float>(successes) / static_cast<float>(attempts);
}

int TestMark(int attempts, int successes) {
    if (attempts <= 0) return 0;
    return MarkOfScore(TestScore(attempts, successes));
}

int MarkOfScore(float score) {
    if (score < 2.5f) return 2;
    if (score < 3.5f) return 3;
    if (score < 4.5f) return 4;
    return 5;
}

std::array<bool, 6> TestOptions::ToSettings() const {
    // The order must match FromSettings, which reads the same six positions back.
    return {allRows, marks[0], marks[1], marks[2], marks[3], thisTheme};
}

TestOptions TestOptions::FromSettings(const std::array<bool, 6>& stored) {
    TestOptions options;
    options.allRows = stored[0];
    for (int i = 0; i < 4; ++i) options.marks[i] = stored[i + 1];
    options.thisTheme = stored[5];
    return options;
}

bool TestTakes(const TestEntry& entry, const TestOptions& options) {
    if (options.allRows) return true;
    if (entry.attempts <= 0) return false;
    // Marks 2..5 index marks[0..3]; a row never asked is taken only under allRows.
    return options.marks[TestMark(entry.attempts, entry.successes) - 2];
}

std::filesystem::path TestStatisticsPath(const std::filesystem::path& database, int themeNumber) {
    std::string name = database.string();
    // The last two characters are cut off before "_" and the number are added: "words.ab" and
    // theme 3 give "words._3".
    name.resize(name.size() >= 2 ? name.size() - 2 : 0);
    return name + "_" + std::to_string(themeNumber);
}

std::optional<std::array<int, 2>> ParseStoredCounts(std::string_view rest) {
    // An empty rest is a row never asked.
    if (rest.empty()) return std::array<int, 2>{0, 0};
    const std::size_t hash = rest.find('#');
    if (hash == std::string_view::npos) return std::nullopt;
    const std::optional<int> attempts = Decimal(rest.substr(0, hash));
    const std::optional<int> successes = Decimal(rest.substr(hash + 1));
    // More successes than attempts counts as damage: "3#4" gives nothing, "4#3" gives {4, 3}.
    if (!attempts || !successes || *successes > *attempts) return std::nullopt;
    return std::array<int, 2>{*attempts, *successes};
}

TestQuestionList BuildTestQuestions(const Database& db, int themeRow, std::string_view statistics) {
    TestQuestionList list;
    StoredStatistics stored(statistics);
    const BaseLines& lines = db.Lines();
    const bool oneTheme = themeRow >= 0;
    long start = 0;
    int theme = 0;
    if (oneTheme) {
        start = db.ThemeLineOf(themeRow);
        // A theme without a name line gives an empty list; otherwise the walk starts on the line
        // after it, with the theme's 1-based number and every card included.
        if (start < 0) return list;
        ++start;
        theme = themeRow + 1;
    }
    int runOrder = 0;
    // Across the whole database, lines before the first theme name are not included.
    bool include = oneTheme;
    bool firstLine = true;
    int counter = 0;
    // Example: theme 2 with a headword line and content lines "cat", "kot", "dog", "pies" gives
    // rows keyed "2 1" and "2 3", since the counter counts both sides.
    for (std::size_t i = static_cast<std::size_t>(start); i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (lines.StartsWith(i, tags::kName)) {
            // Reaching the next theme ends a one-theme walk.
            if (oneTheme) break;
            runOrder = db.TagNumber(static_cast<long>(i), tags::kRunOrder);
            ++theme;
            // Across the whole database, a theme with run order 0 includes all its cards;
            // otherwise each headword decides below.
            include = runOrder == 0;
            counter = 0;
        } else if (!IsTagLine(line)) {
            // The counter grows even for excluded lines, so a row's key does not depend on which
            // cards are included.
            ++counter;
            if (!include) continue;
            if (firstLine) {
                const std::string key = std::to_string(theme) + " " + std::to_string(counter);
                // Take is called for each first side in database order, matching the forward-only
                // reading of the file.
                const auto counts = stored.Take(theme, counter);
                list.entries.push_back({key, static_cast<long>(i), counts[0], counts[1]});
                // A first side that is too short still takes its stored line, but it is marked so
                // that its second side removes the row.
                if (line.size() < kShortestAskedText) list.entries.back().line = -1;
            } else if (line.size() < kShortestAskedText || list.entries.back().line < 0) {
                list.entries.pop_back();
            }
            firstLine = !firstLine;
            continue;
        } else if (lines.StartsWith(i, tags::kHeadword)) {
            // Under a nonzero run order, a card is asked in the whole-database test only if its
            // headword value, after the tag letter and ":", holds a "#".
            include = oneTheme || runOrder == 0 || line.substr(2).find('#') != std::string::npos;
        } else {
            continue;  // the other card lines
        }
        // A theme or card begins: a first side without its second side is not a row.
        if (!firstLine) list.entries.pop_back();
        firstLine = true;
    }
    // A first side left alone at the end of the database is dropped too.
    if (!firstLine) list.entries.pop_back();
    list.lostRows = stored.Lost();
    return list;
}

TestQuestionList LoadTestQuestions(const Database& db, int themeRow,
                                   const std::filesystem::path& path) {
    std::string bytes;
    std::string error;
    std::error_code missing;
    // The error_code form keeps a failing check from throwing; such a file is treated as missing.
    if (std::filesystem::exists(path, missing)) {
        FileBytes file = ReadWholeFile(path);
        if (file.ok())
            bytes.assign(file.data.get(), file.size);
        else
            error = file.error;
    }
    // A file that could not be read still gives the question list, with no stored counts and the
    // error passed on.
    TestQuestionList list = BuildTestQuestions(db, themeRow, bytes);
    list.readError = error;
    return list;
}

std::string SaveTestStatistics(const std::filesystem::path& path,
                               const std::vector<TestEntry>& entries) {
    std::string content;
    // One CRLF-ended line per entry in the given order, which the next forward-only read expects
    // to be database order.
    for (const TestEntry& entry : entries) content += StoredForm(entry) + "\r\n";
    return WriteFileSafely(path, content);
}

}  // namespace tamarel
