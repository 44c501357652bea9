// Card-text markup as styled runs, for showing and editing it in a rich-text control.
//
// In the markup the grave accent toggles bold, "\" italic and "@" red; "[" ... "]" is a
// transcription drawn in the phonetic font (brackets shown, both in that font); "|" is a line
// break. "^" and "#" are ordinary characters here: the caller splits off the comment at "#",
// and "^" stays visible so that it can be edited. A rich-text control shows the runs and hands
// back its runs; RichRunsToMarkup writes the toggles again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

struct RichRun {
    std::string text;  // cp1251 bytes; '\n' is a line break
    bool bold = false;
    bool italic = false;
    bool red = false;
    // Inside a transcription, brackets included: font "PhoneticTM", character set 0, green.
    bool phonetic = false;

    friend bool operator==(const RichRun&, const RichRun&) = default;
};

// The markup trimmed of blanks, "|" turned into line breaks, split into runs of one style
// (neighbouring runs always differ in style).
std::vector<RichRun> MarkupToRichRuns(std::string_view markup);

// The markup of a sequence of runs, as a rich-text control gives them back. A style change
// closes toggles before opening new ones (red, italic, bold closed in that order, opened in the
// reverse), and every toggle still open at the end is closed, so "a`b`c" comes back as it went
// in. The phonetic flag is not written: the brackets in the text carry it.
std::string RichRunsToMarkup(const std::vector<RichRun>& runs);

// Font size in points of a text that shrinks as the text grows:
// min(20, 1000 / (n + 1) + 9), n counting the characters other than "|" and line breaks,
// then at most `sizeLimit` when that limit is 10 or more.
int ShrinkingFontSize(std::string_view text, int sizeLimit);

}  // namespace tamarel
