// The interface texts of the current language: key -> cp1251 text, and the blocks of plain
// lines that follow a few keys (the OK captions after key 300, the keyboard layouts after 710).
//
// The language loader fills it; windows read it. A missing key reads as "".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tamarel {

// Keys that are followed by blocks of lines in a language file.
inline constexpr int kOkCaptionsKey = 300;  // block 0: after a message, block 1: after a warning
inline constexpr int kKeyboardLayoutsKey = 710;
inline constexpr std::size_t kMaxOkCaptions = 30;

// A menu shortcut as a language file gives it: a Windows virtual-key code (0 = none) and the
// modifiers held with it.
enum ShortcutModifier : int { kShortcutShift = 1, kShortcutCtrl = 2, kShortcutAlt = 4 };
struct MenuShortcut {
    int virtualKey = 0;
    int modifiers = 0;  // ShortcutModifier flags
    bool empty() const { return virtualKey == 0; }
    friend bool operator==(const MenuShortcut&, const MenuShortcut&) = default;
};

class LanguageTexts {
  public:
    std::string_view Text(int key) const;
    void SetText(int key, std::string text);

    // Block `index` (0-based) of the blocks that follow `key`; empty when there is none.
    const std::vector<std::string>& Block(int key, int index) const;
    void SetBlock(int key, int index, std::vector<std::string> lines);

    // The shortcut a control of `key` takes now: none while shortcuts are switched off.
    MenuShortcut Shortcut(int key) const;
    void SetShortcut(int key, MenuShortcut shortcut);
    // The shortcut the file gives `key`, kept also while shortcuts are switched off, so that the
    // learning grid can swap and restore the shortcuts of keys 30, 46, 36 and 37.
    MenuShortcut KeptShortcut(int key) const;
    void SetKeptShortcut(int key, MenuShortcut shortcut);

    void Clear();

  private:
    std::map<int, std::string> texts_;
    std::map<std::pair<int, int>, std::vector<std::string>> blocks_;
    std::map<int, MenuShortcut> shortcuts_;
    std::map<int, MenuShortcut> keptShortcuts_;
};

// Which OK caption block an entry is drawn from, and from how many of its entries.
enum class OkCaptionKind {
    Message,        // block 0, among its first min(5, size) entries
    AnswerMessage,  // block 0, among all its entries (answers of the learning grid)
    Warning,        // block 1; entries begin with a digit, "1" and "2" entries may be joined
};

// The caption of the message box's OK button; `below(n)` draws a uniform integer in 0..n-1.
// "" when the block is empty.
std::string DrawOkCaption(const LanguageTexts& texts, OkCaptionKind kind,
                          const std::function<int(int)>& below);

}  // namespace tamarel
