// Word-level comparison of a reference text with the learner's answer, the marking of the
// words that differ, and the grades made from the marked texts.
//
// Texts are cp1251 bytes. A word is a maximal run of characters that are letters, digits or
// apostrophes after the reduction below; case, "Ё"/"Е", punctuation and hyphens never make two
// words differ. Matching takes the heaviest run of words the two texts share (a word weighs its
// length + 2), then matches what lies before it with what lies before it and what lies after
// with what lies after, and so on; differing stretches are marked with the markup toggles of
// markup_characters.h, so every marked-text reader shows them bold (and red in the answer).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

// The reference's marker toggles bold; the answer's toggles bold and red.
inline constexpr std::string_view kReferenceMarker = "`";
inline constexpr std::string_view kAnswerMarker = "`@";

// Upper case, "Ё" read as "Е", and every character that is neither a letter nor a digit nor an
// apostrophe turned into a blank. The length stays, so positions hold in the original text.
std::string ReduceForComparison(std::string_view text);

// The stricter reduction used to compare beginnings of texts: upper case, "Ё" as "Е", "-"
// removed, line breaks and "|" as blanks, other characters that are not letters, digits,
// apostrophes or blanks removed, runs of blanks made single, trimmed.
std::string ReduceStrictly(std::string_view text);

// A word as byte positions of its text: [begin, end), 0-based.
struct WordSpan {
    int begin = 0;
    int end = 0;
    friend bool operator==(const WordSpan&, const WordSpan&) = default;
};

// The words of a reduced text.
std::vector<WordSpan> WordSpansOf(std::string_view reduced);

// Words first..last (0-based, inclusive) of the reference matched with words
// answerFirst..answerFirst + (last - first) of the answer.
struct WordMatch {
    int first = 0;
    int last = 0;
    int answerFirst = 0;
    friend bool operator==(const WordMatch&, const WordMatch&) = default;
};

// The matches of two word lists (each word given as its reduced bytes), in reference order,
// which is also their order in the answer. Among shared runs the heaviest wins; among equally
// heavy ones the one that starts first in the reference, then the one that starts first in the
// answer. Costs about the number of equal word pairs per level of splitting, so long texts of
// ordinary prose compare in a few milliseconds.
std::vector<WordMatch> MatchWords(const std::vector<std::string_view>& reference,
                                  const std::vector<std::string_view>& answer);

// `text` with `marker` put where shared and differing stretches meet; `matched` gives the
// matched word ranges of `text` (first and last word, 0-based) in text order, `words` its words.
// A text that starts with differing words starts with the marker; a marker pair that would
// toggle twice in a row is dropped. Without matches a non-empty text gets one leading marker.
std::string MarkText(std::string_view text, std::string_view marker,
                     const std::vector<WordSpan>& words,
                     const std::vector<std::pair<int, int>>& matched);

struct ComparedTexts {
    std::string reference;  // marked with kReferenceMarker
    std::string answer;     // marked with kAnswerMarker
    friend bool operator==(const ComparedTexts&, const ComparedTexts&) = default;
};

// Compares the two texts after taking every "`" and "@" out of them and trimming blanks; the
// marked texts are built from those cleaned texts.
ComparedTexts CompareTexts(std::string_view reference, std::string_view answer);

// The grade of a marked text, 0 to 5: 5 without any marker, else 5 * (1 - d / n) with n the
// length of the marked text and d about the characters of its differing stretches (each stretch
// from an opening marker up to the next marker; a marker of two characters shifts the count by
// one per stretch, which the grades saved so far were made with).
float MarkedScore(std::string_view marked, std::string_view marker);

}  // namespace tamarel
