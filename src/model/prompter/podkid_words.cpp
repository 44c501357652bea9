/*
 * Picks the next Podkid word from a theme's cards or from a stretch of dictionary lines, turns it
 * into the prompter's three lines and keeps the list of words shown. Cards and lines come through
 * the caller's cardAt and lineAt callbacks. Both pickers return a PodkidChoice that PodkidLines
 * and RepetitionWaitMs read. PodkidList ignores Add and Save until LoadIfNeeded has put it in use.
 */
#include "model/prompter/podkid_words.h"

#include <algorithm>

#include "model/database/base_lines.h"
#include "model/database/text_fields.h"
#include "model/exercises/dictionary_drill.h"
#include "model/learning/markup_characters.h"
#include "model/learning/training_rows.h"
#include "model/shell/file_io.h"
#include "model/shell/random.h"

namespace tamarel {

namespace {

constexpr std::string_view kCutMark = "...";
constexpr int kWaitPerCharacterMs = 150;
constexpr std::string_view kListExtension = "pi1";
constexpr char kTemplateMark = '~';
constexpr std::string_view kLineEnd = "\r\n";

bool HasComment(std::string_view text) {
    return text.find(markup::kComment) != std::string_view::npos;
}

// Whole-card mode: the headword and its first commented text; nothing when no text has one.
bool ChooseWholeCard(const PodkidCard& card, PodkidChoice& choice) {
    const std::string* found = nullptr;
    // A one-row card gives its first text even when that text holds no comment mark.
    if (card.rows.size() == 1) {
        found = &card.rows[0].first;
    } else {
        for (const CardRow& row : card.rows) {
            if (HasComment(row.first))
                found = &row.first;
            else if (HasComment(row.second))
                found = &row.second;
            // Rows go in order, column 0 before column 1; the first hit ends the scan.
            if (found) break;
        }
    }
    if (!found) return false;
    choice.word = card.headword;
    choice.translation = *found;
    // Only the first text of row 0 is checked for the template mark, and the found text is filled
    // into it.
    const std::string& first = card.rows[0].first;
    if (first.find(kTemplateMark) != std::string::npos)
        choice.translation = FillTemplate(first, *found).text;
    return true;
}

bool ChooseRow(const PodkidCard& card, Random& random, PodkidChoice& choice) {
    // An empty card fails and leaves the headword with no translation, so the caller draws again.
    if (card.rows.empty()) {
        choice.word = card.headword;
        choice.translation.clear();
        return false;
    }
    const CardRow& row = card.rows[random.Below(static_cast<int>(card.rows.size()))];
    choice.word = row.first;
    choice.translation = row.second;
    // A row whose second side is empty counts as a failed attempt.
    return !choice.translation.empty();
}

std::string PlainText(std::string_view text) {
    std::string plain;
    for (char c : text)
        if (!markup::IsHiddenMarkup(c)) plain += c;
    return plain;
}

std::string Question(const PodkidChoice& choice) {
    return TakeBrackets(HeadOf(choice.word)).text;
}

}  // namespace

PodkidChoice ChooseThemeWord(int cardCount, const std::function<PodkidCard(int row)>& cardAt,
                             bool wholeCardMode, Random& random) {
    PodkidChoice choice;
    if (cardCount <= 0) return choice;
    // Each failed attempt leaves its values in choice, so when every attempt fails the result is
    // the last card's.
    for (int attempt = 0; attempt < kPodkidChoiceAttempts; ++attempt) {
        choice.cardRow = random.Below(cardCount);
        const PodkidCard card = cardAt(choice.cardRow);
        if (wholeCardMode) {
            // Reset first: ChooseWholeCard writes nothing on failure, and a previous card's
            // translation would otherwise remain.
            choice.word = card.headword;
            choice.translation.clear();
            if (ChooseWholeCard(card, choice)) break;
        } else if (ChooseRow(card, random, choice)) {
            break;
        }
    }
    return choice;
}

PodkidDictionaryWords::PodkidDictionaryWords(long first, long last)
    : first_(first), used_(static_cast<std::size_t>(std::max(0L, last - first + 1)), false) {}

PodkidChoice PodkidDictionaryWords::Take(const std::function<std::string_view(long line)>& lineAt,
                                         Random& random) {
    if (used_.empty()) return {};
    if (std::find(used_.begin(), used_.end(), false) == used_.end())
        std::fill(used_.begin(), used_.end(), false);
    const long count = static_cast<long>(used_.size());
    const long start = random.Below(static_cast<int>(count));
    // Example: with flags [false, true, true] and start 1, the forward scan runs off the end at 3
    // and the backward scan from 1 stops at 0.
    long k = start;
    while (k < count && used_[k]) ++k;
    if (k == count) {
        k = start;
        while (used_[k]) --k;  // an unused entry lies before: not all are used
    }
    used_[k] = true;
    const std::string_view line = lineAt(first_ + k);
    const DictionarySide word = SplitDictionaryLine(line, kHeadwordSide, true);
    const DictionarySide article = SplitDictionaryLine(line, kArticleSide, true);
    PodkidChoice choice;
    // The headword's brackets go back behind it so that PodkidLines can take them out as the
    // transcription.
    choice.word = std::string(TrimBlanks(word.text)) + word.brackets;
    choice.translation = std::string(TrimBlanks(article.text));
    return choice;
}

std::string CutTranslation(std::string_view translation, int width) {
    if (width < 0 || translation.size() <= static_cast<std::size_t>(width))
        return std::string(translation);
    std::string_view kept = translation.substr(0, static_cast<std::size_t>(width));
    // The blank may stand just after the kept characters: then nothing of a word is lost.
    const std::size_t blank = translation.substr(0, static_cast<std::size_t>(width) + 1).rfind(' ');
    // Example: "big red dog" at width 7 sees the blank at 7 and gives "big red..."; at width 6 it
    // gives "big...". Without a blank the text is cut at the width.
    if (blank != std::string_view::npos) kept = translation.substr(0, blank);
    return std::string(TrimBlanks(kept)) + std::string(kCutMark);
}

PrompterLines PodkidLines(const PodkidChoice& choice, int translationWidth) {
    const BracketSplit question = TakeBrackets(HeadOf(choice.word));
    const std::string answer(HeadOf(CutTranslation(choice.translation, translationWidth)));
    PrompterLines lines;
    std::string translation;
    if (LatinMajority(question.text)) {
        lines.word = question.text;
        lines.phone = question.groups;
        translation = answer;
    } else {
        const BracketSplit split = TakeBrackets(answer);
        lines.word = HeadOf(split.text);
        lines.phone = split.groups;
        translation = question.text;
    }
    lines.translation = PlainText(translation);
    return lines;
}

int RepetitionWaitMs(const PodkidChoice& choice) {
    // Counts the question's bytes. Example: "house" gives 5 × 150 = 750 ms.
    return static_cast<int>(Question(choice).size()) * kWaitPerCharacterMs;
}

std::filesystem::path PodkidList::FileFor(const std::filesystem::path& database) {
    std::string name = database.string();
    name.resize(name.size() >= 2 ? name.size() - 2 : 0);
    return name + std::string(kListExtension);
}

std::string PodkidList::LoadIfNeeded(const std::filesystem::path& file, int limit) {
    if (inUse_ || limit <= 0) return {};
    // Set before reading, so a missing or unreadable file still leaves the list in use and later
    // calls return at once.
    inUse_ = true;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    FileBytes bytes = ReadWholeFile(file);
    if (!bytes.ok()) return bytes.error;
    const BaseLines lines = BaseLines::FromFileBytes(std::move(bytes.data), bytes.size);
    // Blank lines are skipped, then only the newest `limit` entries stay. Example: 7 lines with
    // limit 5 drop the first 2.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty()) entries_.emplace_back(lines[i]);
    while (static_cast<int>(entries_.size()) > limit) entries_.pop_front();
    return {};
}

void PodkidList::ChangeLimit(int oldLimit, int newLimit) {
    if (inUse_ && oldLimit != newLimit) entries_.clear();
}

void PodkidList::Add(const PrompterLines& lines, int limit) {
    if (!inUse_ || limit <= 0) return;
    const std::string entry = ListEntry(lines);
    // Only a repeat of the last entry is skipped; the loop then makes room so that the size ends
    // at `limit`.
    if (!entries_.empty() && entries_.back() == entry) return;
    while (static_cast<int>(entries_.size()) >= limit) entries_.pop_front();
    entries_.push_back(entry);
}

std::string PodkidList::Save(const std::filesystem::path& file) const {
    if (!inUse_) return {};
    std::string text;
    for (const std::string& entry : entries_) text += entry + std::string(kLineEnd);
    return WriteFileSafely(file, text);
}

}  // namespace tamarel
