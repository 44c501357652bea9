// Searching the dictionary: by the beginning of the headwords (bisection over the sorted
// lines) or by letters in order (a walk over all lines), with the state a search window keeps
// between searches.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/dictionary/dictionary.h"

namespace tamarel {

enum class SearchMode { None = 0, Prefix = 1, Letters = 2 };

struct DictionarySearch {
    std::string lastKey;
    SearchMode lastMode = SearchMode::None;
    std::vector<std::size_t> results;  // per result row, the index of its dictionary line
    int lastShownRow = -1;             // the row whose entry the panes show; -1 none
    std::vector<std::string> history;  // texts that found something, latest first

    // The common start of both searches: false (nothing changes) when the key of `text` is
    // empty or equals the last key in the same mode; otherwise remembers key and mode and
    // empties the results.
    bool Begin(std::string_view text, SearchMode mode);
    // Forgets the last mode, so that the next search runs even with the same text.
    void ResetMode() { lastMode = SearchMode::None; }
};

// The headwords that begin with the key of `text`, in file order. Returns false when no
// search ran (see DictionarySearch::Begin). With `remember`, a text that finds something goes
// into the history (RememberSearchText); the search that follows typing leaves it out.
bool DictSearchPrefix(const Dictionary& dictionary, DictionarySearch& search,
                      std::string_view text, bool remember = true);

// Puts `text` at the top of the history unless the history holds it already
// (case-insensitively).
void RememberSearchText(DictionarySearch& search, std::string_view text);

// Called every 10000 lines of the letters search with the number of lines passed.
using SearchProgress = std::function<void(std::size_t linesDone)>;

// The headwords whose lower-cased text (hyphens and apostrophes kept) holds the characters of
// the key of `text` in the same order. Returns false when no search ran.
bool DictSearchLetters(const Dictionary& dictionary, DictionarySearch& search,
                       std::string_view text, const SearchProgress& progress = {});

// A prefix search for `word` (trimmed) that, at most three times while nothing is found and
// the word is longer than one character, drops the word's last character and searches again.
// Returns the text searched last, which the search field shows.
std::string DictSearchWithRetries(const Dictionary& dictionary, DictionarySearch& search,
                                  std::string_view word);

// The text of a result row: the headword as written for a prefix search, lower-cased for a
// letters search.
std::string ResultRowText(const Dictionary& dictionary, const DictionarySearch& search,
                          std::size_t row);

// What other windows hand over to the dictionary window: the book gives the word the user
// clicked and switches the automatic look-up on.
struct DictionaryHandOver {
    std::string lookupWord;
    int autoLookupMode = 0;  // 0 not yet set, 1 on (the book's Ctrl+D), 2 off (window closed)
};

// On activation of the dictionary window: the trimmed look-up word when the dictionary is
// loaded, the word is not empty and differs from the search field's text (the caller then runs
// DictSearchWithRetries with it); nothing otherwise. The look-up word is emptied either way.
std::optional<std::string> TakeLookupWord(DictionaryHandOver& handOver, bool loaded,
                                          std::string_view searchFieldText);

}  // namespace tamarel
