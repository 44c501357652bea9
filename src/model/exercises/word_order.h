// The word-order exercise: a card's sentence is asked as its shuffled words, which the learner
// moves one by one into the answer (or types it) and confirms.
//
// Texts are cp1251 bytes. Punctuation marks (".", ",", ":", ";", "!", "?") are words of their
// own while words are moved and compared, and stick to the word before them in the answer as
// it is shown. Letter case never counts when answers are compared.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/exercises/punctuation.h"

namespace tamarel {

class Database;
class LanguageTexts;
class Random;
class TrainingSession;

// Most sentences a card offers.
inline constexpr int kMaxOrderSentences = 10;

// Upper case (cp1251) with punctuation split: the form in which answers are compared.
std::string ComparableForm(std::string_view text);
// The text split at blanks after SplitPunctuation; upper-cased unless `keepCase`.
std::vector<std::string> WordsOf(std::string_view text, bool keepCase);

// 2 × n swaps of two words drawn at random (a word may be swapped with itself).
void ShuffleWords(std::vector<std::string>& words, Random& random);

struct OrderCard {
    bool askable = false;    // false: the headword marks a card type other than "#1"
    std::string question;    // the headword without its "#1" marker
    std::string comment;     // between the first and the second "#" of the first sentence line
    std::string extraWords;  // after the second "#" of the first sentence line
    std::vector<std::string> sentences;  // each before its first "#", at most 10
};

// The card whose headword is at `cardLine`: its content lines up to the next card, theme or
// empty line. A first line holding "~" is a template that every further line fills; with
// `fillersWithCommentOnly` a filler without "#" gives no sentence.
OrderCard ReadOrderCard(const Database& db, long cardLine, bool fillersWithCommentOnly);

// The words of the first sentence and the extra words (upper-cased unless `keepCase`), not
// shuffled.
std::vector<std::string> WordPool(const OrderCard& card, bool keepCase);

// The word list and the answer of the card being asked. The list may be empty; a window shows
// one empty row then.
class OrderBoard {
  public:
    void Start(std::vector<std::string> words);
    const std::vector<std::string>& Words() const { return words_; }
    const std::string& Answer() const { return answer_; }
    // What the learner typed replaces the answer.
    void SetAnswer(std::string answer) { answer_ = std::move(answer); }

    // The word at `row` goes to the end of the answer and leaves the list; false when there is
    // no such row.
    bool MoveToAnswer(int row);
    // The last word of the answer becomes the last row of the list; false when the answer is
    // empty.
    bool MoveLastBack();
    void MoveAllToAnswer();
    // Every word of the answer goes back to the end of the list, in order.
    void MoveAllBack(bool keepCase);

    // The row whose word continues the answer towards the first sentence the answer begins; -1
    // when the answer begins no sentence (`NoSentence`) or no row continues it.
    static constexpr int kNoSentence = -2;
    int HintRow(const std::vector<std::string>& sentences) const;

  private:
    std::vector<std::string> words_;
    std::string answer_;
};

struct OrderOptions {
    int tries = 1;            // tries per card, 1..3
    int hints = 1;            // hints per card
    bool practice = false;    // nothing recorded, no second try
    bool singleCard = false;  // the exercise ends after the first card judged
    bool commandRun = false;  // started by the word-order command
};

// One opening of the exercise over `cards` (card rows of the current theme, in order). Results
// go into the learning state through `session`, which also counts the run's error cards.
class WordOrderExercise {
  public:
    WordOrderExercise(Database& db, TrainingSession& session, Random& random,
                      const LanguageTexts& texts, std::vector<int> cards, OrderOptions options);

    // Shows the card at the position, passing over cards that cannot be asked (a type other
    // than "#1", a question in Latin letters, fewer than two words); false when the position
    // has reached the end: the exercise is over.
    bool LoadCard();

    const OrderCard& Card() const { return card_; }
    long CardLine() const { return cardLine_; }
    OrderBoard& Board() { return board_; }
    const OrderBoard& Board() const { return board_; }
    bool KeepCase() const { return keepCase_; }
    int HintsLeft() const { return hintsLeft_; }
    int Tries() const { return tries_; }
    int Position() const { return position_; }
    int Skipped() const { return skipped_; }
    const std::vector<int>& Cards() const { return cards_; }

    // Uses up a hint: the word that continues a sentence moves to the answer, or, when the
    // answer begins no sentence, its last word goes back. False when no hint was left.
    bool Hint();

    struct Verdict {
        enum Kind {
            Skipped,   // the answer was empty: the card is passed over, nothing recorded
            Right,     // recorded as right
            TryAgain,  // wrong, another try on the same card; nothing recorded
            Wrong,     // recorded as wrong
        } kind = Skipped;
        std::string caption;  // the message to show (Right, TryAgain, Wrong)
        std::string text;
    };
    // Judges the answer and records the result. After Skipped, Right and Wrong the caller loads
    // the next card (or closes in single-card mode).
    Verdict Judge();
    // The single card was judged: the exercise is over.
    bool SingleCardDone() const { return options_.singleCard && singleDone_; }

  private:
    Database& db_;
    TrainingSession& session_;
    Random& random_;
    const LanguageTexts& texts_;
    std::vector<int> cards_;
    OrderOptions options_;
    OrderCard card_;
    OrderBoard board_;
    long cardLine_ = -1;
    bool keepCase_ = false;
    int position_ = 0;
    int skipped_ = 0;
    int tries_ = 1;
    int hintsLeft_ = 0;
    bool singleDone_ = false;
};

}  // namespace tamarel
