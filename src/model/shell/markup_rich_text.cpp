/*
 * Converts card markup to styled runs and back. MarkupToRichRuns walks the trimmed markup once: it
 * flips style flags at toggle characters and appends every other character to the last run, or to
 * a new run when the style changed. RichRunsToMarkup walks the runs and writes only the toggles
 * needed to move from the previous style to the next. ShrinkingFontSize works on its own.
 */
#include "model/shell/markup_rich_text.h"

#include <algorithm>

#include "model/database/text_fields.h"
#include "model/learning/markup_characters.h"

namespace tamarel {
namespace {

using namespace markup;
// ShrinkingFontSize ignores any size limit below 10.
constexpr int kSmallestLimitInForce = 10;

bool SameStyle(const RichRun& a, const RichRun& b) {
    return a.bold == b.bold && a.italic == b.italic && a.red == b.red && a.phonetic == b.phonetic;
}

}  // namespace

std::vector<RichRun> MarkupToRichRuns(std::string_view markup) {
    std::vector<RichRun> runs;
    RichRun style;
    // A new run starts only when the style changed since the last character, so toggles alone
    // never leave an empty run.
    auto add = [&](char c) {
        if (runs.empty() || !SameStyle(runs.back(), style)) {
            runs.push_back(style);
            runs.back().text.clear();
        }
        runs.back().text += c;
    };
    for (char c : TrimBlanks(markup)) {
        switch (c) {
            case kBold:
                style.bold = !style.bold;
                break;
            case kItalic:
                style.italic = !style.italic;
                break;
            case kRed:
                style.red = !style.red;
                break;
            case kLineBreak:
                add('\n');
                break;
            // The opening bracket itself already takes the phonetic style.
            case '[':
                style.phonetic = true;
                add(c);
                break;
            case ']':
                add(c);  // still in the phonetic font
                style.phonetic = false;
                break;
            default:
                add(c);
        }
    }
    return runs;
}

std::string RichRunsToMarkup(const std::vector<RichRun>& runs) {
    std::string markup;
    RichRun open;  // the toggles written so far
    // Closing comes before opening, so the toggles stay nested. For example, going from
    // bold+italic to bold alone writes one italic toggle, and going from bold to italic writes the
    // bold toggle and then the italic one.
    auto change = [&](const RichRun& to) {
        if (open.red && !to.red) markup += kRed;
        if (open.italic && !to.italic) markup += kItalic;
        if (open.bold && !to.bold) markup += kBold;
        if (!open.bold && to.bold) markup += kBold;
        if (!open.italic && to.italic) markup += kItalic;
        if (!open.red && to.red) markup += kRed;
        open.bold = to.bold;
        open.italic = to.italic;
        open.red = to.red;
    };
    for (const RichRun& run : runs) {
        // Empty runs are skipped, so they add no toggles.
        if (run.text.empty()) continue;
        change(run);
        for (char c : run.text) {
            if (c == '\n')
                markup += kLineBreak;
            else if (c != '\r')
                markup += c;
        }
    }
    // Changing to a default run closes every toggle still open.
    change(RichRun{});
    return markup;
}

// n leaves out line breaks. For example, 40 other characters give 1000/41 + 9 = 33, which is
// capped at 20; 200 give 4 + 9 = 13, and a limit of 12 then lowers that to 12.
int ShrinkingFontSize(std::string_view text, int sizeLimit) {
    auto breaks = std::count_if(text.begin(), text.end(),
                                [](char c) { return c == kLineBreak || c == '\n'; });
    int n = static_cast<int>(text.size() - breaks);
    int size = std::min(20, 1000 / (n + 1) + 9);
    if (sizeLimit >= kSmallestLimitInForce) size = std::min(size, sizeLimit);
    return size;
}

}  // namespace tamarel
