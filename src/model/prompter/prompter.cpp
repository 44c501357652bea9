/*
 * Builds the prompter's lines from what the learning grid shows, the Podkid list entry from those
 * lines, the font size for a window size and the tray icon's hint.
 */
#include "model/prompter/prompter.h"

#include <algorithm>
#include <cmath>

#include "model/database/text_fields.h"
#include "model/learning/markup_characters.h"

namespace tamarel {

namespace {
constexpr int kMinWidth = 120, kMinHeight = 123;
constexpr int kLargestFontSize = 20;
constexpr std::string_view kProductName = "Tamarel";

std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    for (char c : text)
        if (!markup::IsHiddenMarkup(c)) plain += c;
    return plain;
}
}  // namespace

PrompterLines EntryLines(const PrompterSource& source, bool force, bool voiceOnly) {
    PrompterLines lines;
    std::string translation;
    if (LatinMajority(source.question)) {
        lines.word = source.question;
        if (source.phoneVisible || force) lines.phone = source.phone;
        // The translation keeps only the answer's part before "#".
        translation = std::string(HeadOf(source.rightAnswer));
    } else {
        BracketSplit split = TakeBrackets(source.rightAnswer);
        lines.word = WithoutMarkup(HeadOf(split.text));
        lines.phone = std::move(split.groups);
        translation = source.question;
    }
    if (!voiceOnly || force) lines.translation = WithoutMarkup(translation);
    return lines;
}

std::string ListEntry(const PrompterLines& lines) {
    return std::string(TrimBlanks(lines.word)) + "#" + std::string(TrimBlanks(lines.phone)) + "#" +
           std::string(TrimBlanks(lines.translation));
}

int PrompterFontSize(int width, int height) {
    const double scale = std::sqrt(static_cast<double>(width) * height / (kMinWidth * kMinHeight));
    // Example: nine times the smallest area gives scale 3 and 5 + 6 = 11; the cap of 20 is reached
    // from about scale 7.04.
    return std::min(kLargestFontSize, static_cast<int>(scale * 1.99) + 6);
}

std::string TrayHint(const TrayHintInput& input) {
    // Checked in order: a pause wins over a stopped mode, and the list count appears only while
    // the mode runs and the list is full.
    if (input.paused) return std::string(input.pausedText);
    if (!input.podkidMayAct) return std::string(input.stoppedText);
    if (!input.listFull) return std::string(kProductName);
    return std::string(kProductName) + " (" + std::string(input.listText) + ": " +
           std::to_string(input.listSize) + ")";
}

}  // namespace tamarel
