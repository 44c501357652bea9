/*
 * Compares a reference text with the learner's answer word by word and marks the stretches that
 * differ. CompareTexts strips marker characters, reduces both texts with ReduceForComparison
 * (whose output keeps the length, so word spans index the cleaned text), splits them with
 * WordSpansOf, matches the words with MatchWords and inserts markers with MarkText; MarkedScore
 * later turns a marked text into a grade. MatchWords takes the heaviest shared run in a work range
 * and then works on the ranges before and after it, so matches never cross. ReduceStrictly changes
 * lengths and serves MarkText only, to test whether text before the first match holds any word.
 */
#include "model/exercises/text_comparison.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

#include "model/language/codepage.h"
#include "model/language/cp1251_literal.h"

namespace tamarel {
namespace {

// The first byte of each cp1251 literal; UpperForComparison turns the first into the second after
// upper-casing.
constexpr char kCapitalYo = "Ё"_cp1251[0];
constexpr char kCapitalYe = "Е"_cp1251[0];

char UpperForComparison(char c) {
    char upper = static_cast<char>(UpperCp1251(static_cast<unsigned char>(c)));
    return upper == kCapitalYo ? kCapitalYe : upper;
}

// Letters are the characters whose two cases differ.
bool IsLetter(char c) {
    auto byte = static_cast<unsigned char>(c);
    // Digits, blanks and punctuation have a single case and so are not letters.
    return UpperCp1251(byte) != LowerCp1251(byte);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsWordCharacter(char c) {
    return IsLetter(c) || IsDigit(c) || c == '\'';
}

std::string_view TrimControlsAndBlanks(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

// 1-based position of `needle` in `haystack`, 0 when it does not occur.
std::size_t Pos(std::string_view needle, std::string_view haystack) {
    std::size_t at = haystack.find(needle);
    // e.g. Pos("`", "ab`c") is 3.
    return at == std::string_view::npos ? 0 : at + 1;
}

// Words a..b of the reference still to be matched with words c..d of the answer (inclusive).
struct WorkRange {
    int a, b, c, d;
};

// A run of shared words ending at some answer word, as the row-by-row search builds it.
struct Run {
    int weight = 0;
    int words = 0;
};

}  // namespace

std::string ReduceForComparison(std::string_view text) {
    std::string reduced(text);
    for (char& c : reduced) {
        c = UpperForComparison(c);
        // Replacing instead of removing keeps the length, e.g. "don't-go!" becomes "DON'T GO "
        // with the same 9 bytes.
        if (!IsDigit(c) && c != '\'' && c != ' ' && !IsLetter(c)) c = ' ';
    }
    return reduced;
}

std::string ReduceStrictly(std::string_view text) {
    std::string reduced;
    reduced.reserve(text.size());
    for (char c : text) {
        if (c == '-') continue;
        if (c == '\n' || c == '\r' || c == '|') c = ' ';
        c = UpperForComparison(c);
        if (c != ' ' && !IsWordCharacter(c)) continue;
        // Leading blanks are skipped and runs collapse; one trailing blank is dropped afterwards,
        // e.g. " a,  b- " becomes "A B".
        if (c == ' ' && (reduced.empty() || reduced.back() == ' ')) continue;
        reduced += c;
    }
    if (!reduced.empty() && reduced.back() == ' ') reduced.pop_back();
    return reduced;
}

std::vector<WordSpan> WordSpansOf(std::string_view reduced) {
    std::vector<WordSpan> spans;
    int size = static_cast<int>(reduced.size());
    // e.g. "AB  C" gives the spans {0, 2} and {4, 5}.
    for (int i = 0; i < size;) {
        if (reduced[i] == ' ') {
            ++i;
            continue;
        }
        int begin = i;
        while (i < size && reduced[i] != ' ') ++i;
        spans.push_back({begin, i});
    }
    return spans;
}

std::vector<WordMatch> MatchWords(const std::vector<std::string_view>& reference,
                                  const std::vector<std::string_view>& answer) {
    const int referenceCount = static_cast<int>(reference.size());
    const int answerCount = static_cast<int>(answer.size());
    std::vector<WordMatch> matches;
    if (referenceCount == 0 || answerCount == 0) return matches;

    // Each reference word's places in the answer, ascending.
    std::unordered_map<std::string_view, int> ids;
    std::vector<int> referenceIds(referenceCount);
    for (int i = 0; i < referenceCount; ++i)
        referenceIds[i] = ids.emplace(reference[i], static_cast<int>(ids.size())).first->second;
    std::vector<std::vector<int>> places(ids.size());
    for (int q = 0; q < answerCount; ++q) {
        auto it = ids.find(answer[q]);
        // Answer words absent from the reference get no place and never match.
        if (it != ids.end()) places[it->second].push_back(q);
    }

    // Runs ending at each answer word for the previous and the current reference word; only
    // the entries a row set are cleared again, so a small range costs little.
    std::vector<Run> previous(answerCount), current(answerCount);
    std::vector<int> previousSet, currentSet;

    // A stack of ranges, starting with both whole lists.
    std::vector<WorkRange> work{{0, referenceCount - 1, 0, answerCount - 1}};
    while (!work.empty()) {
        WorkRange range = work.back();
        work.pop_back();
        // A range empty on either side cannot hold a match.
        if (range.a > range.b || range.c > range.d) continue;

        int bestWeight = 0, bestStart = 0, bestAnswerStart = 0, bestWords = 0;
        for (int i = range.a; i <= range.b; ++i) {
            const std::vector<int>& at = places[referenceIds[i]];
            // e.g. two three-letter words weigh 5 + 5 = 10, as much as one eight-letter word; the
            // tie then goes to the earlier start.
            const int weight = static_cast<int>(reference[i].size()) + 2;
            for (auto it = std::lower_bound(at.begin(), at.end(), range.c);
                 it != at.end() && *it <= range.d; ++it) {
                const int q = *it;
                Run run{weight, 1};
                // A run extends only through the previous reference word matched at answer word q
                // - 1; q > range.c keeps it inside the range and off index -1.
                if (q > range.c && previous[q - 1].words > 0) {
                    run.weight += previous[q - 1].weight;
                    run.words += previous[q - 1].words;
                }
                current[q] = run;
                currentSet.push_back(q);
                const int start = i - run.words + 1;
                const int answerStart = q - run.words + 1;
                // Ties go to the earlier reference start, then to the earlier answer start.
                if (run.weight > bestWeight ||
                    (run.weight == bestWeight &&
                     (start < bestStart ||
                      (start == bestStart && answerStart < bestAnswerStart)))) {
                    bestWeight = run.weight;
                    bestStart = start;
                    bestAnswerStart = answerStart;
                    bestWords = run.words;
                }
            }
            // Only the entries set in the row before are reset, and the buffers swap, so current
            // is all-empty for the next reference word.
            for (int q : previousSet) previous[q] = Run{};
            previousSet.clear();
            std::swap(previous, current);
            std::swap(previousSet, currentSet);
        }
        // The last row's entries are reset so the next range starts with empty runs.
        for (int q : previousSet) previous[q] = Run{};
        previousSet.clear();

        // No shared word in this range leaves it entirely unmatched.
        if (bestWeight == 0) continue;
        const int last = bestStart + bestWords - 1;
        matches.push_back({bestStart, last, bestAnswerStart});
        // The parts before and after the match become new ranges; since they never overlap the
        // match, matches keep the same order in both texts.
        work.push_back({range.a, bestStart - 1, range.c, bestAnswerStart - 1});
        work.push_back({last + 1, range.b, bestAnswerStart + bestWords, range.d});
    }
    // The stack yields matches out of reference order, so they are sorted by their first word.
    std::sort(matches.begin(), matches.end(),
              [](const WordMatch& x, const WordMatch& y) { return x.first < y.first; });
    return matches;
}

std::string MarkText(std::string_view text, std::string_view marker,
                     const std::vector<WordSpan>& words,
                     const std::vector<std::pair<int, int>>& matched) {
    std::string marked(text);
    if (matched.empty()) {
        if (!marked.empty()) marked.insert(0, marker);
        return marked;
    }
    const int wordCount = static_cast<int>(words.size());
    // Inserting from the last match backwards leaves the positions of earlier words valid; a match
    // ending at the last word gets no closing marker.
    for (auto it = matched.rbegin(); it != matched.rend(); ++it) {
        if (it->second < wordCount - 1) marked.insert(words[it->second].end, marker);
        marked.insert(words[it->first].begin, marker);
    }
    // The first match's opening marker sits exactly at firstShared, since every insertion lies at
    // or after it. If only non-word characters precede it, the text opens shared and that marker
    // goes; otherwise a leading marker opens the differing start.
    const int firstShared = words[matched.front().first].begin;
    if (!ReduceStrictly(text.substr(0, firstShared)).empty())
        marked.insert(0, marker);
    else
        marked.erase(firstShared, marker.size());

    const std::string twice = std::string(marker) + std::string(marker);
    std::string result;
    result.reserve(marked.size());
    for (std::size_t i = 0; i < marked.size();) {
        // Two markers in a row would toggle off and on again, so both are dropped.
        if (marked.compare(i, twice.size(), twice) == 0) {
            i += twice.size();
            continue;
        }
        result += marked[i++];
    }
    return result;
}

ComparedTexts CompareTexts(std::string_view reference, std::string_view answer) {
    auto clean = [](std::string_view text) {
        std::string cleaned;
        for (char c : text)
            if (c != kReferenceMarker[0] && c != kAnswerMarker[1]) cleaned += c;
        return std::string(TrimControlsAndBlanks(cleaned));
    };
    const std::string referenceText = clean(reference);
    const std::string answerText = clean(answer);
    const std::string referenceReduced = ReduceForComparison(referenceText);
    const std::string answerReduced = ReduceForComparison(answerText);
    const std::vector<WordSpan> referenceSpans = WordSpansOf(referenceReduced);
    const std::vector<WordSpan> answerSpans = WordSpansOf(answerReduced);

    auto wordsOf = [](std::string_view reduced, const std::vector<WordSpan>& spans) {
        std::vector<std::string_view> words;
        words.reserve(spans.size());
        for (const WordSpan& span : spans)
            words.push_back(reduced.substr(span.begin, span.end - span.begin));
        return words;
    };
    const std::vector<WordMatch> matches =
        MatchWords(wordsOf(referenceReduced, referenceSpans), wordsOf(answerReduced, answerSpans));
    std::vector<std::pair<int, int>> referenceRanges, answerRanges;
    for (const WordMatch& match : matches) {
        referenceRanges.emplace_back(match.first, match.last);
        // The answer run has the same number of words as the reference run.
        answerRanges.emplace_back(match.answerFirst, match.answerFirst + match.last - match.first);
    }
    return {MarkText(referenceText, kReferenceMarker, referenceSpans, referenceRanges),
            MarkText(answerText, kAnswerMarker, answerSpans, answerRanges)};
}

float MarkedScore(std::string_view marked, std::string_view marker) {
    constexpr float kFullScore = 5.0f;
    const std::size_t n = marked.size();
    const std::size_t length = marker.size();
    // r is the 1-based position of the first marker.
    std::size_t r = Pos(marker, marked);
    if (r == 0) return kFullScore;
    auto from = [&](std::size_t position) {  // the text from 1-based `position` on
        return marked.substr(std::min(n, position - 1));
    };
    std::size_t d = 0;
    // Each pass adds the length of a stretch, from just after an opening marker through its
    // closing marker, to d, then jumps to the next opening marker; an unclosed stretch counts to
    // the end. e.g. "`ab` cd" gives n = 7 and d = 3, so the score is 5 * (1 - 3/7), about 2.86.
    while (true) {
        std::string_view rest = from(r + length);
        std::size_t k = Pos(marker, rest);
        if (k == 0) {
            d += rest.size();
            break;
        }
        d += k;
        r += k;
        std::size_t q = Pos(marker, from(r + length));
        if (q == 0) break;
        r += q;
    }
    // d reaching n gives 0.
    if (n > 0 && d < n) return kFullScore * (1.0f - static_cast<float>(d) / static_cast<float>(n));
    return 0.0f;
}

}  // namespace tamarel
