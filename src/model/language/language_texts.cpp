/*
 * Keeps the current language's texts, line blocks, shortcuts and kept shortcuts in four
 * independent ordered maps. Each getter answers a missing key with an empty value and does not
 * insert one. DrawOkCaption reads the blocks after kOkCaptionsKey and picks an OK button caption
 * using a random draw supplied by the caller.
 */
#include "model/language/language_texts.h"

#include <algorithm>

namespace tamarel {

// The view points into the stored string, so it stays valid only until that key is set again or
// the store is cleared.
std::string_view LanguageTexts::Text(int key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? std::string_view() : std::string_view(it->second);
}

void LanguageTexts::SetText(int key, std::string text) {
    texts_[key] = std::move(text);
}

// A static empty vector lets a missing block be returned by reference without adding an entry.
const std::vector<std::string>& LanguageTexts::Block(int key, int index) const {
    static const std::vector<std::string> kEmpty;
    auto it = blocks_.find({key, index});
    return it == blocks_.end() ? kEmpty : it->second;
}

void LanguageTexts::SetBlock(int key, int index, std::vector<std::string> lines) {
    blocks_[{key, index}] = std::move(lines);
}

MenuShortcut LanguageTexts::Shortcut(int key) const {
    auto it = shortcuts_.find(key);
    return it == shortcuts_.end() ? MenuShortcut{} : it->second;
}

void LanguageTexts::SetShortcut(int key, MenuShortcut shortcut) {
    shortcuts_[key] = shortcut;
}

MenuShortcut LanguageTexts::KeptShortcut(int key) const {
    auto it = keptShortcuts_.find(key);
    return it == keptShortcuts_.end() ? MenuShortcut{} : it->second;
}

void LanguageTexts::SetKeptShortcut(int key, MenuShortcut shortcut) {
    keptShortcuts_[key] = shortcut;
}

void LanguageTexts::Clear() {
    texts_.clear();
    blocks_.clear();
    shortcuts_.clear();
    keptShortcuts_.clear();
}

namespace {

constexpr int kUsualMessageCaptions = 5;

// For n of 0 or less this returns 0 without calling below. Otherwise whatever below returns is
// clamped into 0..n-1, so indexing the block stays in range.
int Draw(const std::function<int(int)>& below, int n) {
    return n <= 0 ? 0 : std::clamp(below(n), 0, n - 1);
}

std::string WithoutDigit(const std::string& entry) {
    return entry.empty() ? entry : entry.substr(1);
}

}  // namespace

std::string DrawOkCaption(const LanguageTexts& texts, OkCaptionKind kind,
                          const std::function<int(int)>& below) {
    if (kind != OkCaptionKind::Warning) {
        const auto& block = texts.Block(kOkCaptionsKey, 0);
        int n = static_cast<int>(block.size());
        if (kind == OkCaptionKind::Message) n = std::min(n, kUsualMessageCaptions);
        return n == 0 ? std::string() : block[Draw(below, n)];
    }
    const auto& block = texts.Block(kOkCaptionsKey, 1);
    int n = static_cast<int>(block.size());
    if (n == 0) return "";
    int first = Draw(below, n);
    std::string caption = WithoutDigit(block[first]);
    // Take block 1 as "1A", "2B", "C". A first draw of 0 gives "A". A second draw of 1 then gives
    // "A B", while a second draw of 0 or 2 leaves "A".
    if (block[first].starts_with('1')) {
        int second = Draw(below, n);
        if (second != first && block[second].starts_with('2'))
            caption += ' ' + WithoutDigit(block[second]);
    }
    return caption;
}

}  // namespace tamarel
