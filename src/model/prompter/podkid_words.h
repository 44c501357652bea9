// The words of the Podkid mode: which card and row give the next word, how the three lines of
// the prompter window are made from it, and the Podkid list that collects every word shown.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/learning/card_rows.h"
#include "model/prompter/prompter.h"

namespace tamarel {

class Random;

// A card as the word choice sees it: its headword (the part before "#") and its rows.
struct PodkidCard {
    std::string headword;
    std::vector<CardRow> rows;
};

struct PodkidChoice {
    int cardRow = -1;  // row of the card list; -1 when the theme has no card
    std::string word;
    std::string translation;
    bool operator==(const PodkidChoice&) const = default;
};

inline constexpr int kPodkidChoiceAttempts = 1000;

// The theme variant: up to kPodkidChoiceAttempts cards drawn uniformly from `cardCount`.
// Whole-card mode: the first text holding "#" (rows in order, column 0 before column 1; the
// first text of a one-row card) is the translation of the headword, filled into the card's "~"
// template when its first text holds one. Row mode: a row drawn uniformly; the choice stands
// when its second side is not empty. When no attempt succeeds, the last one is used.
PodkidChoice ChooseThemeWord(int cardCount, const std::function<PodkidCard(int row)>& cardAt,
                             bool wholeCardMode, Random& random);

// The dictionary variant: the lines of a stretch of the drill dictionary, each shown once
// until every one was shown. A word is drawn at a random entry; from there the first unused
// entry forward, else backward, gives it. The line's headword and article, both cleaned, are
// the word and its translation; the headword's bracketed groups become its transcription.
class PodkidDictionaryWords {
  public:
    PodkidDictionaryWords() = default;
    // Lines `first`..`last` (last < first: none).
    PodkidDictionaryWords(long first, long last);
    bool Empty() const { return used_.empty(); }
    // The next word (cardRow -1); when every entry was used they are all unused again.
    // `lineAt` gives a dictionary line by its index.
    PodkidChoice Take(const std::function<std::string_view(long line)>& lineAt, Random& random);

  private:
    long first_ = 0;
    std::vector<bool> used_;
};

// The translation cut to `width` characters at the last blank at or before that length,
// trimmed, with "..." appended; unchanged when it fits.
std::string CutTranslation(std::string_view translation, int width);

// What the mode shows for a chosen word: the word's part before "#" without its "[...]"
// transcriptions is the question, the cut translation's part before "#" the answer. A question
// of Latin letters stands in line 1 with its transcriptions under it; any other question is
// the translation, and the answer (its own transcriptions taken out) stands in line 1.
PrompterLines PodkidLines(const PodkidChoice& choice, int translationWidth);

// Milliseconds to wait before each spoken repetition after the first: 150 per character of
// the question, so that the speech has said the word before it is said again.
int RepetitionWaitMs(const PodkidChoice& choice);

// The Podkid list: the last `limit` words shown, as "word#transcription#translation".
class PodkidList {
  public:
    // The database path with its last two characters replaced by "pi1": DBEngl.tl ->
    // DBEngl.pi1.
    static std::filesystem::path FileFor(const std::filesystem::path& database);

    // Loads the file (one entry a line; a missing file gives an empty list) the first time the
    // limit is above 0; from then on the list is in use. Returns "" or what went wrong (the list
    // is then in use and empty).
    std::string LoadIfNeeded(const std::filesystem::path& file, int limit);
    bool InUse() const { return inUse_; }
    // A new limit empties a list in use.
    void ChangeLimit(int oldLimit, int newLimit);
    // Empties the list (after it was printed); it stays in use.
    void Clear() { entries_.clear(); }
    // Appends the entry unless it equals the last one; the oldest entries go first when the list
    // holds `limit` entries. Nothing while the list is not in use.
    void Add(const PrompterLines& lines, int limit);
    bool Full(int limit) const {
        return inUse_ && limit > 0 && static_cast<int>(entries_.size()) >= limit;
    }
    const std::deque<std::string>& Entries() const { return entries_; }
    // Writes the list when it is in use; "" or what went wrong.
    std::string Save(const std::filesystem::path& file) const;

  private:
    std::deque<std::string> entries_;
    bool inUse_ = false;
};

}  // namespace tamarel
