/*
 * Runs one multiple-choice test. ChooseQuestion picks a row through FindTestRow and fills five
 * answer rows with distinct question-list indexes; Answer counts the choice into that row and
 * records it in the protocol; Next and Previous move position_ through the protocol so earlier
 * questions can be shown and answered again. current_, protocol_ and position_ are the shared
 * state: position_ equal to the protocol's size means a fresh question, and anything below means
 * an entry is being browsed and current_ is a copy of its question. ChooseQuestionOrAsk wraps
 * ChooseQuestion with the dialogs for short lists and for no fitting row.
 */
#include "model/exercises/test_session.h"

#include <algorithm>

#include "model/database/base_lines.h"
#include "model/database/text_fields.h"
#include "model/learning/markup_characters.h"
#include "model/shell/random.h"
#include "model/shell/user_dialogs.h"

namespace tamarel {

namespace {

std::string_view TrimLeftBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

}  // namespace

std::string PlainTestText(std::string_view text) {
    std::string plain = TakeBrackets(HeadOf(text)).text;
    std::erase_if(plain, [](char c) { return markup::IsHiddenMarkup(c); });
    return plain;
}

std::string CardTestTexts::Question(const TestEntry& entry, int side) const {
    // side is added to entry.line, so it must be 0 or 1 to stay within the row's two lines.
    return std::string(TrimLeftBlanks(HeadOf(lines_[entry.line + side])));
}

std::string CardTestTexts::Plain(const TestEntry& entry, int side) const {
    return PlainTestText(lines_[entry.line + side]);
}

int FindTestRow(const std::vector<TestEntry>& entries, const TestOptions& options, int start,
                bool forward) {
    const int count = static_cast<int>(entries.size());
    auto scanForward = [&] {
        for (int i = std::max(start, 0); i < count; ++i)
            if (TestTakes(entries[i], options)) return i;
        return -1;
    };
    auto scanBackward = [&] {
        for (int i = std::min(start, count) - 1; i >= 0; --i)
            if (TestTakes(entries[i], options)) return i;
        return -1;
    };
    // e.g. with 10 rows and start 4, a forward search checks rows 4..9 and then 3..0, while a
    // backward one checks 3..0 and then 4..9; start is clamped, so an out-of-range start still
    // scans the list.
    int found = forward ? scanForward() : scanBackward();
    if (found < 0) found = forward ? scanBackward() : scanForward();
    return found;
}

TestSession::TestSession(std::vector<TestEntry> entries, const TestTexts& texts, Random& random)
    : entries_(std::move(entries)), texts_(texts), random_(random) {}

bool TestSession::ChooseQuestion() {
    current_ = {};
    const int count = static_cast<int>(entries_.size());
    // Five distinct answers cannot be drawn from fewer rows, and the drawing loop below would
    // never end.
    if (count < kTestAnswerRows) return false;
    // Set before the search so the dictionary test takes every row even if the set-up cleared the
    // option.
    if (allRowsAlways) options.allRows = true;
    const int start = random_.Below(count);
    // One draw decides both the starting row and, by its parity, the side asked.
    const int side = start % 2;
    const bool forward = random_.Below(2) == 0;
    const int question = FindTestRow(entries_, options, start, forward);
    if (question < 0) return false;

    TestQuestion next;
    next.side = side;
    next.question = question;
    next.rightRow = random_.Below(kTestAnswerRows);
    // -1 marks a free slot: std::find locates the next one, and no real index (all are 0 or more)
    // can be mistaken for it.
    next.rows.fill(-1);
    next.rows[next.rightRow] = question;
    // Four other rows, each shown once; their texts may still be equal.
    for (int placed = 1; placed < kTestAnswerRows;) {
        const int drawn = random_.Below(count);
        // A duplicate is drawn again; this covers the question itself, which already sits in its
        // row.
        if (std::find(next.rows.begin(), next.rows.end(), drawn) != next.rows.end()) continue;
        *std::find(next.rows.begin(), next.rows.end(), -1) = drawn;
        ++placed;
    }
    current_ = next;
    return true;
}

std::string TestSession::QuestionText() const {
    if (!HasQuestion()) return {};
    return texts_.Question(entries_[current_.question], current_.side);
}

std::string TestSession::AnswerText(int row) const {
    if (!HasQuestion() || row < 0 || row >= kTestAnswerRows) return {};
    return " " + texts_.Plain(entries_[current_.rows[row]], 1 - current_.side);
}

TestSession::Verdict TestSession::Answer(int row) {
    Verdict verdict;
    if (!HasQuestion()) return verdict;
    verdict.right = row == current_.rightRow;
    // Answering right again what was answered right before changes nothing.
    verdict.counted = !Browsing() || !protocol_[position_].right || !verdict.right;
    TestEntry& entry = entries_[current_.question];
    if (verdict.counted) {
        ++entry.attempts;
        if (verdict.right) ++entry.successes;
    }
    const TestProtocolEntry line{current_, row, verdict.right};
    // Browsing before the last entry: the entry is overwritten, the next one is shown, and
    // current_ stays filled.
    if (Browsing() && position_ < static_cast<int>(protocol_.size()) - 1) {
        protocol_[position_] = line;
        ++position_;
        ShowProtocolEntry();
        return verdict;
    }
    // At the last entry it is overwritten, otherwise appended; position_ then equals the size and
    // current_ is cleared, so a new question must be chosen.
    if (Browsing())
        protocol_[position_] = line;
    else
        protocol_.push_back(line);
    position_ = static_cast<int>(protocol_.size());
    current_ = {};
    return verdict;
}

bool TestSession::Next() {
    // e.g. with 3 entries, position 1 moves to 2; at position 2 or 3 the position becomes 3 and
    // false is returned.
    if (position_ < static_cast<int>(protocol_.size()) - 1) {
        ++position_;
        ShowProtocolEntry();
        return true;
    }
    position_ = static_cast<int>(protocol_.size());
    return false;
}

bool TestSession::Previous() {
    if (position_ <= 0) return false;
    --position_;
    ShowProtocolEntry();
    return true;
}

void TestSession::ClearProtocol() {
    protocol_.clear();
    position_ = 0;
    current_ = {};
}

void TestSession::ResetCounts() {
    for (TestEntry& entry : entries_) entry.attempts = entry.successes = 0;
}

void TestSession::ShowProtocolEntry() {
    // current_ becomes the stored question, so the same side, rows and right row are shown as when
    // it was first asked.
    current_ = protocol_[position_].question;
}

bool ChooseQuestionOrAsk(TestSession& session, UserDialogs& dialogs, const TestChoiceTexts& texts) {
    const int count = static_cast<int>(session.Entries().size());
    if (count < kTestAnswerRows) {
        std::string text = texts.tooFew;
        // Only the first "%d" is replaced.
        if (const std::size_t at = text.find("%d"); at != std::string::npos)
            text.replace(at, 2, std::to_string(count));
        dialogs.ShowMessageText(texts.caption, text);
        return false;
    }
    if (session.ChooseQuestion()) return true;
    if (dialogs.AskQuestion(texts.caption, texts.allRows, QuestionButtons::YesNoYesFocused) !=
        Answer::Yes)
        return false;
    // The option stays on in the session's options for later choices.
    session.options.allRows = true;
    return session.ChooseQuestion();
}

}  // namespace tamarel
