// One run of the multiple-choice test: which row is asked next, the five answers shown, the
// verdicts and the protocol of the answers given, which the learner can step through and answer
// again.
//
// The session works on a question list (test_entries.h) and reads the rows' texts through
// TestTexts, so the card test and the dictionary test share it. Chance comes from the program's
// Random; tests seed it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/exercises/test_entries.h"

namespace tamarel {

class BaseLines;
class Random;
class UserDialogs;

inline constexpr int kTestAnswerRows = 5;

// The two sides of a row: side 1 is the foreign text, side 0 the native one.
class TestTexts {
  public:
    virtual ~TestTexts() = default;
    // The side's text as the question shows it: markup kept, comments cut, leading blanks off.
    virtual std::string Question(const TestEntry& entry, int side) const = 0;
    // The side's text shown plain: no comment, no transcription, no markup characters.
    virtual std::string Plain(const TestEntry& entry, int side) const = 0;
};

// The texts of card rows: side 0 is the row's first line, side 1 its second.
class CardTestTexts : public TestTexts {
  public:
    explicit CardTestTexts(const BaseLines& lines) : lines_(lines) {}
    std::string Question(const TestEntry& entry, int side) const override;
    std::string Plain(const TestEntry& entry, int side) const override;

  private:
    const BaseLines& lines_;
};

// A text shown plain: the part before "#", without "[...]" groups (the text before each
// trimmed at its end) and without the hidden markup characters.
std::string PlainTestText(std::string_view text);

// A question shown: the side asked, the row (0..4) of the right answer, and the question-list
// indexes shown in the five rows (the right one among them).
struct TestQuestion {
    int side = 0;
    int rightRow = 0;
    int question = -1;
    std::array<int, kTestAnswerRows> rows{};
    friend bool operator==(const TestQuestion&, const TestQuestion&) = default;
};

// One answer given.
struct TestProtocolEntry {
    TestQuestion question;
    int chosen = 0;  // answer row 0..4
    bool right = false;
    friend bool operator==(const TestProtocolEntry&, const TestProtocolEntry&) = default;
};

// The first row taken scanning from `start` towards the end (`forward`) or from `start` - 1
// towards the beginning, then the other way; -1 when no row is taken.
int FindTestRow(const std::vector<TestEntry>& entries, const TestOptions& options, int start,
                bool forward);

class TestSession {
  public:
    TestSession(std::vector<TestEntry> entries, const TestTexts& texts, Random& random);

    std::vector<TestEntry>& Entries() { return entries_; }
    const std::vector<TestEntry>& Entries() const { return entries_; }
    const TestTexts& Texts() const { return texts_; }

    TestOptions options;
    // The dictionary test takes any row: the option all rows holds before every choice.
    bool allRowsAlways = false;

    // Chooses the next question and its four other answers. False when none fits `options`
    // or the list has fewer than five rows.
    bool ChooseQuestion();
    bool HasQuestion() const { return current_.question >= 0; }
    const TestQuestion& Current() const { return current_; }

    std::string QuestionText() const;
    // The answer in row 0..4 as its label shows it: one blank and the plain text.
    std::string AnswerText(int row) const;

    struct Verdict {
        bool right = false;
        bool counted = false;  // the row's attempts went up
    };
    // The learner chose answer row 0..4 of the current question. Counts the answer into the
    // row (unless a right answer is given again to a question answered right before) and
    // records it in the protocol. Afterwards Browsing() tells whether the next protocol entry
    // is to be shown (ShowProtocolEntry is already done) or a new question is to be chosen.
    Verdict Answer(int row);

    // ---- the protocol ----
    const std::vector<TestProtocolEntry>& Protocol() const { return protocol_; }
    // 0..Protocol().size(); the size means a new question is shown.
    int Position() const { return position_; }
    bool Browsing() const { return position_ < static_cast<int>(protocol_.size()); }
    // The entry shown while browsing.
    const TestProtocolEntry& ShownEntry() const { return protocol_[position_]; }
    // ">>": true when the next protocol entry is shown; false when a new question is to be
    // chosen (a question shown but not answered is skipped).
    bool Next();
    // "<<": the previous protocol entry is shown; false at the first one.
    bool Previous();
    // Starts a new protocol (after the set-up was confirmed again).
    void ClearProtocol();
    // Every row never asked again: key and line only.
    void ResetCounts();

  private:
    void ShowProtocolEntry();

    std::vector<TestEntry> entries_;
    const TestTexts& texts_;
    Random& random_;
    TestQuestion current_;
    std::vector<TestProtocolEntry> protocol_;
    int position_ = 0;
};

// The texts of the question asked when nothing fits the options.
struct TestChoiceTexts {
    std::string caption;  // the window's caption
    std::string allRows;  // no row fits: test all rows?
    std::string tooFew;   // "%d" stands for the number of rows the test could ask
};

// Chooses the next question; when no row fits, asks whether to test all rows and, on yes,
// tries once more with that option on. A list of fewer than five rows cannot be tested at all,
// and the learner is told so instead. False: no question; the set-up comes again.
bool ChooseQuestionOrAsk(TestSession& session, UserDialogs& dialogs, const TestChoiceTexts& texts);

}  // namespace tamarel
