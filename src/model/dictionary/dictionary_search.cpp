/*
 * Runs the dictionary window's two searches and the small steps around them. Each search starts
 * with DictionarySearch::Begin, which turns the text into a key, refuses a repeat of the last key
 * in the same mode, and empties the results; the results then hold indices into the dictionary's
 * lines, which ResultRowText turns back into row texts. The prefix search bisects the sorted lines
 * to one matching line and widens from there, while the letters search walks every line.
 * DictSearchWithRetries shortens a word until the prefix search finds something, and texts that
 * found something go into the history.
 */
#include "model/dictionary/dictionary_search.h"

#include <algorithm>

#include "model/database/text_fields.h"
#include "model/language/codepage.h"

namespace tamarel {

namespace {

constexpr std::size_t kProgressEvery = 10000;
constexpr int kMostRetries = 3;

}  // namespace

// Both sides are lower-cased before comparing, so "Cat" after "cat" adds nothing and the spelling
// met first stays.
void RememberSearchText(DictionarySearch& search, std::string_view text) {
    const std::string lower = LowerCp1251(text);
    for (const std::string& entry : search.history)
        if (LowerCp1251(entry) == lower) return;
    search.history.insert(search.history.begin(), std::string(text));
}

bool DictionarySearch::Begin(std::string_view text, SearchMode mode) {
    std::string key = SearchKey(text);
    // On a refusal the old results and lastShownRow stay as they were, so running the same text
    // twice in one mode keeps the rows the window shows.
    if (key.empty() || (key == lastKey && mode == lastMode)) return false;
    lastKey = std::move(key);
    lastMode = mode;
    lastShownRow = -1;
    results.clear();
    return true;
}

bool DictSearchPrefix(const Dictionary& dictionary, DictionarySearch& search, std::string_view text,
                      bool remember) {
    if (!search.Begin(text, SearchMode::Prefix)) return false;
    const std::string_view key = search.lastKey;
    const std::size_t count = dictionary.LineCount();
    auto keyOrder = [&](std::size_t index) -> std::optional<KeyOrder> {
        const std::string_view headword = HeadwordOf(dictionary.Line(index));
        if (headword.empty()) return std::nullopt;
        return CompareHeadwordToKey(headword, key);
    };

    // Bisection over 0 .. count - 1. A line without a headword stands for the next line that
    // has one, so such lines (notes, damaged lines) neither hide their neighbours nor are found.
    std::size_t low = 0, high = count;  // the half-open range still to look at
    std::optional<std::size_t> hit;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        std::size_t probe = middle;
        std::optional<KeyOrder> order;
        while (probe < high && !(order = keyOrder(probe))) ++probe;
        if (!order || *order == KeyOrder::Greater) {
            high = middle;
        } else if (*order == KeyOrder::Less) {
            low = probe + 1;
        } else {
            hit = probe;
            break;
        }
    }
    // Nothing matched: the search still counts as run, with empty results and no history entry.
    if (!hit) return true;

    if (remember) RememberSearchText(search, text);
    // The neighbours that match too, passing over lines without a headword.
    std::size_t first = *hit;
    // `i-- > 0` walks from `first - 1` down to 0 without wrapping the unsigned index; lines
    // without a headword are passed over, and the first non-matching headword ends the walk.
    for (std::size_t i = first; i-- > 0;) {
        const std::optional<KeyOrder> order = keyOrder(i);
        if (!order) continue;
        if (*order != KeyOrder::StartsWith) break;
        first = i;
    }
    for (std::size_t i = first; i < count; ++i) {
        const std::optional<KeyOrder> order = keyOrder(i);
        if (!order) continue;
        if (*order != KeyOrder::StartsWith) break;
        search.results.push_back(i);
    }
    return true;
}

bool DictSearchLetters(const Dictionary& dictionary, DictionarySearch& search,
                       std::string_view text, const SearchProgress& progress) {
    if (!search.Begin(text, SearchMode::Letters)) return false;
    const std::string_view key = search.lastKey;
    const std::size_t count = dictionary.LineCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (progress && i > 0 && i % kProgressEvery == 0) progress(i);
        const std::string_view headword = HeadwordOf(dictionary.Line(i));
        std::size_t k = 0;
        // Matches the key as a subsequence, taking the earliest fitting character each time; key
        // "ct" against headword "Cat" matches 'C' (lower-cased) then 't'.
        for (std::size_t j = 0; j < headword.size() && k < key.size(); ++j)
            if (LowerCp1251(static_cast<unsigned char>(headword[j])) ==
                static_cast<unsigned char>(key[k]))
                ++k;
        if (!headword.empty() && k == key.size()) search.results.push_back(i);
    }
    return true;
}

std::string DictSearchWithRetries(const Dictionary& dictionary, DictionarySearch& search,
                                  std::string_view word) {
    std::string text(TrimBlanks(word));
    DictSearchPrefix(dictionary, search, text);
    // "running" with no hits tries "runnin", "runni" and "runn", then stops; a one-character text
    // is never shortened.
    for (int retry = 0; retry < kMostRetries && text.size() > 1 && search.results.empty();
         ++retry) {
        text.pop_back();
        DictSearchPrefix(dictionary, search, text);
    }
    return text;
}

std::string ResultRowText(const Dictionary& dictionary, const DictionarySearch& search,
                          std::size_t row) {
    // `at` throws for a row past the results.
    const std::string_view headword = HeadwordOf(dictionary.Line(search.results.at(row)));
    return search.lastMode == SearchMode::Letters ? LowerCp1251(headword) : std::string(headword);
}

std::optional<std::string> TakeLookupWord(DictionaryHandOver& handOver, bool loaded,
                                          std::string_view searchFieldText) {
    // The word is emptied before any check, so one hand-over is taken at most once even when it is
    // refused.
    std::string word(TrimBlanks(handOver.lookupWord));
    handOver.lookupWord.clear();
    if (!loaded || word.empty() || word == searchFieldText) return std::nullopt;
    return word;
}

}  // namespace tamarel
