/*
 * Parses exchange-file bytes into themes and cards without building a string per line.
 * ParseExchange copies the bytes into the result's ExchangeTexts, then walks them with LineReader,
 * which hands out numbered lines that are cut to the limit and trimmed. ReadTheme reads the header
 * lines through ReadTagged, then calls ReadCard until the next theme-name line. Any failed tagged
 * line records one problem and returns false. ParseExchange then drops that theme and resumes at
 * the next name line.
 */
#include "model/exchange/exchange_reader.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "model/database/tags.h"
#include "model/database/text_fields.h"

namespace tamarel {

namespace {

// The file as numbered lines, each cut at the limit and without its trailing blanks.
class LineReader {
  public:
    // Advancing here makes the first line current at once, numbered 1, or leaves the reader at its
    // end for empty input.
    explicit LineReader(std::string_view bytes) : bytes_(bytes) { Advance(); }

    bool AtEnd() const { return !current_; }
    std::string_view Line() const { return *current_; }
    long Number() const { return number_; }
    void Advance() {
        if (pos_ >= bytes_.size()) {
            current_.reset();
            return;
        }
        std::size_t end = FindLineBreak(bytes_, pos_);
        if (end == std::string_view::npos) end = bytes_.size();
        std::string_view line = bytes_.substr(pos_, end - pos_);
        // When the break is a CR followed directly by LF, both bytes are skipped, so "a\r\nb"
        // yields two lines, not three.
        pos_ = end + 1;
        if (end < bytes_.size() && bytes_[end] == '\r' && pos_ < bytes_.size() &&
            bytes_[pos_] == '\n')
            ++pos_;
        // The line is cut to kExchangeLineLimit before trimming, so blanks just before the cut are
        // removed too.
        current_ = TrimBlanksRight(line.substr(0, kExchangeLineLimit));
        ++number_;
    }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::optional<std::string_view> current_;
    long number_ = 0;
};

bool StartsWith(std::string_view line, std::string_view tag) {
    return line.substr(0, tag.size()) == tag;
}

bool StartsRecord(std::string_view line) {
    return StartsWith(line, tags::kName) || StartsWith(line, tags::kHeadword);
}

// Reads the line expected to carry `tag` into `value`; false (with the problem noted) when the
// current line is neither that tag nor "///".
bool ReadTagged(LineReader& in, std::string_view tag, std::string_view& value,
                std::vector<ExchangeProblem>& problems) {
    if (in.AtEnd()) {
        // At the end of input the problem points one past the last line and has an empty found
        // text, which DescribeProblem reports as "the file ends".
        problems.push_back({in.Number() + 1, "", std::string(tag)});
        return false;
    }
    std::string_view line = in.Line();
    if (StartsWith(line, tag)) {
        value = line.substr(tag.size());
    } else if (StartsWith(line, kEmptyTaggedLine)) {
        value = {};
    } else {
        problems.push_back({in.Number(), std::string(line), std::string(tag)});
        return false;
    }
    in.Advance();
    return true;
}

int NumberOf(std::string_view value) {
    // A missing or negative leading number becomes 0, for example "-3" gives 0.
    return std::max(0, LeadingInteger(value).value_or(0));
}

bool ReadCard(LineReader& in, ExchangeCard& card, ExchangeFile& file,
              std::vector<std::string_view>& content) {
    std::vector<ExchangeProblem>& problems = file.problems;
    card.line = in.Number();
    std::string_view passed, errors;
    // Short-circuiting stops at the first wrong tag, so a card adds at most one problem.
    if (!ReadTagged(in, tags::kHeadword, card.headword, problems) ||
        !ReadTagged(in, tags::kDate, card.date, problems) ||
        !ReadTagged(in, tags::kPassed, passed, problems) ||
        !ReadTagged(in, tags::kErrors, errors, problems))
        return false;
    card.repetitions = NumberOf(passed);
    card.errors = NumberOf(errors);
    content.clear();
    // Every line up to the next headword or name line belongs to the card. Lines past 2 *
    // kExchangeContentPairLimit (198) are consumed but not kept.
    for (; !in.AtEnd() && !StartsRecord(in.Line()); in.Advance()) {
        if (content.size() < 2 * kExchangeContentPairLimit) content.push_back(in.Line());
    }
    // The views are copied into the file's store, so `content` can be cleared and reused for the
    // next card.
    card.content = file.texts.KeepLines(content);
    return true;
}

// `content` is room for a card's content lines, reused from card to card.
bool ReadTheme(LineReader& in, ExchangeTheme& theme, ExchangeFile& file,
               std::vector<std::string_view>& content) {
    theme.line = in.Number();
    for (std::size_t i = 0; i < tags::kThemeHeader.size(); ++i) {
        if (!ReadTagged(in, tags::kThemeHeader[i], theme.header[i], file.problems)) return false;
    }
    while (!in.AtEnd() && !StartsWith(in.Line(), tags::kName)) {
        // The card is added before it is read. A failure leaves it partly filled, but the caller
        // then drops the whole theme.
        if (!ReadCard(in, theme.cards.emplace_back(), file, content)) return false;
    }
    return true;
}

}  // namespace

template <typename T>
T* ExchangeTexts::Blocks<T>::Take(std::size_t count) {
    constexpr std::size_t kBlockBytes = 64 * 1024;
    // A fresh block is taken when the room left is too small, and always on the first call since
    // capacity starts at 0. Earlier blocks stay alive, so earlier views remain valid. For char, a
    // block holds 65536 bytes, or `count` if that is larger.
    if (capacity - used < count) {
        capacity = std::max(kBlockBytes / sizeof(T), count);
        blocks.push_back(std::make_unique_for_overwrite<T[]>(capacity));
        used = 0;
    }
    T* taken = blocks.back().get() + used;
    used += count;
    return taken;
}

std::string_view ExchangeTexts::Keep(std::string_view text) {
    // Empty text takes no storage.
    if (text.empty()) return {};
    char* kept = bytes_.Take(text.size());
    std::memcpy(kept, text.data(), text.size());
    return {kept, text.size()};
}

std::span<const std::string_view> ExchangeTexts::KeepLines(
    std::span<const std::string_view> lines) {
    if (lines.empty()) return {};
    std::string_view* kept = lines_.Take(lines.size());
    std::copy(lines.begin(), lines.end(), kept);
    return {kept, lines.size()};
}

std::string_view ExchangeTheme::MatchName() const {
    return TrimBlanksRight(HeadOf(header[0]));
}

ExchangeFile ParseExchange(std::string_view bytes) {
    ExchangeFile file;
    if (auto nul = bytes.find('\0'); nul != std::string_view::npos) {
        const long line =
            1 + static_cast<long>(std::count(bytes.begin(), bytes.begin() + nul, '\n'));
        file.problems.push_back({line, "a binary file, not an exchange file", ""});
        return file;
    }
    LineReader in(file.texts.Keep(bytes));
    std::vector<std::string_view> content;
    while (!in.AtEnd() && in.Line().empty()) in.Advance();
    while (!in.AtEnd()) {
        ExchangeTheme theme;
        const long start = in.Number();
        if (ReadTheme(in, theme, file, content)) {
            file.themes.push_back(std::move(theme));
            continue;
        }
        // The broken theme is skipped whole; reading goes on at the next theme, which may be
        // the very line that cut it short.
        if (!in.AtEnd() && in.Number() == start) in.Advance();
        while (!in.AtEnd() && !StartsWith(in.Line(), tags::kName)) in.Advance();
    }
    return file;
}

std::string DescribeProblem(const ExchangeProblem& problem) {
    std::string text = "line " + std::to_string(problem.line) + ": ";
    // For a binary file `expected` is empty, so the text is just "line N: " followed by the
    // description.
    if (problem.expected.empty()) return text + problem.found;
    text += problem.found.empty() ? std::string("the file ends") : "\"" + problem.found + "\"";
    return text + " where \"" + problem.expected + "\" or \"" + std::string(kEmptyTaggedLine) +
           "\" was expected";
}

}  // namespace tamarel
