/*
 * Runs the word order exercise: a card's sentence is broken into shuffled words that the learner
 * puts back in order. ReadOrderCard turns the database lines of a card into a question, accepted
 * sentences, a comment and extra words; WordPool and ShuffleWords make the word pool. OrderBoard
 * moves words between the pool and the answer, and WordOrderExercise walks the card list, skips
 * unusable cards, spends hints and judges answers, recording each final verdict in the training
 * session. LoadCard must come before Hint and Judge. Judge advances to the next card after a skip
 * and after a right or wrong verdict, but not after try again.
 */
#include "model/exercises/word_order.h"

#include <utility>

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/language/codepage.h"
#include "model/language/language_texts.h"
#include "model/learning/training_rows.h"
#include "model/learning/training_session.h"
#include "model/shell/random.h"
#include "model/shell/user_dialogs.h"

namespace tamarel {

namespace {

// Language texts of the verdicts.
constexpr int kRightCaption = 405;
constexpr int kWrongText = 778;
constexpr int kTryAgainText = 780;

// A theme of this run order keeps the letter case of the words.
constexpr int kWordOrderRunOrder = 4;

}  // namespace

std::string ComparableForm(std::string_view text) {
    // The comparison key: UpperCp1251 applied first, then SplitPunctuation; answers and sentences
    // are always compared in this form.
    return SplitPunctuation(UpperCp1251(text));
}

// Splits on single blanks, so two blanks give an empty word, while one trailing blank gives none.
// Example: "a  b" gives "a", "" and "b"; empty text gives no words.
std::vector<std::string> WordsOf(std::string_view text, bool keepCase) {
    const std::string split = keepCase ? SplitPunctuation(text) : ComparableForm(text);
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < split.size()) {
        std::size_t end = split.find(' ', start);
        if (end == std::string::npos) end = split.size();
        words.push_back(split.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

void ShuffleWords(std::vector<std::string>& words, Random& random) {
    const int n = static_cast<int>(words.size());
    // Makes 2n random swaps; with no words the loop never runs, so Below is never called with 0.
    for (int i = 0; i < 2 * n; ++i) {
        const int a = random.Below(n);
        const int b = random.Below(n);
        std::swap(words[a], words[b]);
    }
}

OrderCard ReadOrderCard(const Database& db, long cardLine, bool fillersWithCommentOnly) {
    OrderCard card;
    const BaseLines& lines = db.Lines();
    const long count = static_cast<long>(lines.size());
    // An invalid line or a line without the headword tag gives an empty card that is not askable.
    if (cardLine < 0 || cardLine >= count || !lines.StartsWith(cardLine, tags::kHeadword))
        return card;
    const std::string_view headword = lines[cardLine].substr(tags::kHeadword.size());
    // A headword with "#1" is asked through HeadOf; any other '#' makes the card unusable here.
    if (headword.find("#1") != std::string_view::npos)
        card.question = std::string(HeadOf(headword));
    else if (headword.find('#') == std::string_view::npos)
        card.question = std::string(headword);
    else
        return card;
    card.askable = true;

    // The date, passed and errors lines between the headword and the sentences are skipped.
    long q = cardLine + 1;
    while (q < count && (lines.StartsWith(q, tags::kDate) || lines.StartsWith(q, tags::kPassed) ||
                         lines.StartsWith(q, tags::kErrors)))
        ++q;
    std::vector<std::string> texts;
    // Sentences run until an empty line or the start of the next record.
    for (; q < count && !lines[q].empty() && !db.IsRecordStart(q); ++q) {
        // Only a first body line with '~' is a template: each later line is filled into it, and
        // reading ends after that loop.
        if (texts.empty() && lines[q].find('~') != std::string_view::npos) {
            const std::string templ(lines[q]);
            for (++q; q < count && !lines[q].empty() && !db.IsRecordStart(q); ++q) {
                if (static_cast<int>(texts.size()) >= kMaxOrderSentences) break;
                // With commandRun set, only filler lines that carry a '#' comment are used.
                if (fillersWithCommentOnly && lines[q].find('#') == std::string_view::npos)
                    continue;
                texts.push_back(FillTemplate(templ, lines[q]).text);
            }
            break;
        }
        // Plain sentences are capped at kMaxOrderSentences like filled ones.
        if (static_cast<int>(texts.size()) >= kMaxOrderSentences) break;
        texts.emplace_back(lines[q]);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        const std::size_t hash = text.find('#');
        card.sentences.push_back(text.substr(0, hash));
        if (i != 0 || hash == std::string::npos) continue;
        const std::size_t second = text.find('#', hash + 1);
        card.comment =
            text.substr(hash + 1, second == std::string::npos ? second : second - hash - 1);
        if (second != std::string::npos) card.extraWords = text.substr(second + 1);
    }
    return card;
}

std::vector<std::string> WordPool(const OrderCard& card, bool keepCase) {
    // The pool holds only the first sentence and the extra words; the other sentences are only
    // alternatives that Judge and HintRow accept.
    if (card.sentences.empty()) return {};
    std::string text = card.sentences[0];
    if (!card.extraWords.empty()) text += " " + card.extraWords;
    return WordsOf(text, keepCase);
}

// ---- OrderBoard ----

void OrderBoard::Start(std::vector<std::string> words) {
    words_ = std::move(words);
    answer_.clear();
}

bool OrderBoard::MoveToAnswer(int row) {
    if (row < 0 || row >= static_cast<int>(words_.size())) return false;
    // The word joins the answer and leaves the pool, and later rows move up by one.
    answer_ = JoinPunctuation(answer_ + " " + words_[row]);
    words_.erase(words_.begin() + row);
    return true;
}

bool OrderBoard::MoveLastBack() {
    // The answer is split again so that joined punctuation can go back as a word of its own.
    const std::string split = SplitPunctuation(answer_);
    if (split.empty()) return false;
    const std::size_t blank = split.rfind(' ');
    if (blank == std::string::npos) {
        words_.push_back(split);
        answer_.clear();
    } else {
        words_.push_back(split.substr(blank + 1));
        answer_ = JoinPunctuation(split.substr(0, blank));
    }
    return true;
}

void OrderBoard::MoveAllToAnswer() {
    while (!words_.empty()) MoveToAnswer(0);
}

void OrderBoard::MoveAllBack(bool keepCase) {
    // Without keepCase the words come back in comparison form through WordsOf, not as they were
    // shown.
    for (std::string& word : WordsOf(answer_, keepCase)) words_.push_back(std::move(word));
    answer_.clear();
}

// The first sentence, in card order, that starts with the answer decides the hint. It gives the
// first pool row that extends the match, or -1 when none does, and kNoSentence when no sentence
// starts that way. The added blanks keep "GO" from matching "GOING". Example: answer "I", sentence
// "I GO HOME": the row "GO" gives "I GO ", which matches.
int OrderBoard::HintRow(const std::vector<std::string>& sentences) const {
    const std::string answer = ComparableForm(answer_);
    const std::string prefix = answer.empty() ? std::string() : answer + " ";
    for (const std::string& sentence : sentences) {
        const std::string whole = ComparableForm(sentence) + " ";
        if (!whole.starts_with(prefix)) continue;
        for (int row = 0; row < static_cast<int>(words_.size()); ++row) {
            const std::string longer = ComparableForm(answer + " " + words_[row]) + " ";
            if (whole.starts_with(longer)) return row;
        }
        return -1;
    }
    return kNoSentence;
}

// ---- WordOrderExercise ----

WordOrderExercise::WordOrderExercise(Database& db, TrainingSession& session, Random& random,
                                     const LanguageTexts& texts, std::vector<int> cards,
                                     OrderOptions options)
    : db_(db),
      session_(session),
      random_(random),
      texts_(texts),
      cards_(std::move(cards)),
      options_(options) {
    // At least one try, so the first wrong answer can already be final.
    if (options_.tries < 1) options_.tries = 1;
    // Only a theme of the word order run order keeps the letter case of the words.
    keepCase_ = db_.RunOrder() == kWordOrderRunOrder;
}

bool WordOrderExercise::LoadCard() {
    // Cards that are not askable, give fewer than two words or have a mostly Latin question are
    // skipped, and position_ moves on to the next card.
    while (position_ < static_cast<int>(cards_.size()) && !SingleCardDone()) {
        cardLine_ = db_.CardLineOf(cards_[position_]);
        card_ = ReadOrderCard(db_, cardLine_, options_.commandRun);
        std::vector<std::string> words = WordPool(card_, keepCase_);
        if (!card_.askable || words.size() < 2 || LatinMajority(card_.question)) {
            ++position_;
            continue;
        }
        ShuffleWords(words, random_);
        board_.Start(std::move(words));
        // Each card starts with the first try and the full number of hints.
        tries_ = 1;
        hintsLeft_ = options_.hints;
        return true;
    }
    // -1 marks that no card is loaded any more.
    cardLine_ = -1;
    return false;
}

bool WordOrderExercise::Hint() {
    if (hintsLeft_ <= 0) return false;
    --hintsLeft_;
    // A row of -1 moves nothing, yet the hint is still spent.
    const int row = board_.HintRow(card_.sentences);
    if (row == OrderBoard::kNoSentence)
        board_.MoveLastBack();
    else
        board_.MoveToAnswer(row);
    return true;
}

WordOrderExercise::Verdict WordOrderExercise::Judge() {
    Verdict verdict;
    // A blank answer skips the card without a verdict and without recording a result.
    if (TrimBlanks(board_.Answer()).empty()) {
        ++position_;
        ++skipped_;
        return verdict;
    }
    const std::string answer = ComparableForm(board_.Answer());
    std::string compared;
    bool right = false;
    // With no match, compared ends as the last sentence, which the wrong verdict shows.
    for (const std::string& sentence : card_.sentences) {
        compared = ComparableForm(sentence);
        if (compared == answer) {
            right = true;
            break;
        }
    }
    if (right) {
        verdict.kind = Verdict::Right;
        verdict.caption = texts_.Text(kRightCaption);
        // The card's comment is shown when it has one, else the matched sentence.
        verdict.text = card_.comment.empty() ? "^" + JoinPunctuation(compared) : card_.comment;
    } else if (!options_.practice && tries_ + 1 <= options_.tries) {
        ++tries_;
        verdict.kind = Verdict::TryAgain;
        verdict.caption = kErrorCaption;
        verdict.text = texts_.Text(kTryAgainText);
        return verdict;
    } else {
        verdict.kind = Verdict::Wrong;
        verdict.caption = kErrorCaption;
        verdict.text =
            std::string(texts_.Text(kWrongText)) + " (^" + JoinPunctuation(compared) + "^)";
    }
    ++position_;
    // The second argument is true for a wrong answer.
    session_.RecordOrderResult(cardLine_, !right);
    singleDone_ = true;
    return verdict;
}

}  // namespace tamarel
