// A card text with its inline markup laid out for a grid cell: lines of styled runs.
//
// The markup (single bytes of the stored text):
//   "`"  toggles bold (the first one on, the second off, which also ends a whole-cell bold)
//   "\"  toggles italic
//   "@"  toggles red
//   "^"  toggles the second character set (the first one saves the set in force)
//   "["  starts a transcription: bold off, phonetic font, character set 0, green, one pixel lower
//   "]"  ends it: font, character set and colour as before "[", bold again in a whole-cell bold
//   "#"  starts the comment: the rest in the comment font and character set
//   "|", line feed: line break
// The toggles and "|" are not drawn; brackets and "#" are. Wrapping, the forced breaks and the
// row-height limit follow the grid cells' rules (see LayOutMarkedText). The windows measure and
// draw; the decisions are made here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

enum class MarkedFont : std::uint8_t {
    Main,      // the cell's font
    Phonetic,  // "PhoneticTM", inside "[...]"
    Comment,   // the theme's second font, from "#" on
};

enum class MarkedColour : std::uint8_t {
    Base,           // the colour the caller gives
    Red,            // between two "@"
    Transcription,  // green, inside "[...]"
    RangeRed,       // inside a red range of the training display
};

// What decides a run's glyphs, and so its width.
struct RunStyle {
    bool bold = false;
    bool italic = false;
    MarkedFont font = MarkedFont::Main;
    int charset = 0;  // Windows character set whose code page reads the run's bytes

    friend bool operator==(const RunStyle&, const RunStyle&) = default;
};

struct MarkedRun {
    RunStyle style;
    MarkedColour colour = MarkedColour::Base;
    int line = 0;  // 0-based
    int x = 0;  // pixels from the rectangle's left edge to the run's start (3 for a line's start)
    int y = 0;  // pixels from the rectangle's top to the top of the text: the line's top,
                // one more inside a transcription
    int width = 0;             // pixels, as the measuring function gave them
    std::uint32_t offset = 0;  // the run's bytes in MarkedTextLayout::bytes
    std::uint32_t length = 0;
};

// The result; reuse one object for many cells so that its buffers keep their capacity.
struct MarkedTextLayout {
    std::string bytes;            // the drawn bytes of all runs, back to back
    std::vector<MarkedRun> runs;  // in drawing order, line by line
    int lineCount = 0;            // lines laid out, empty ones included

    std::string_view TextOf(const MarkedRun& run) const {
        return std::string_view(bytes).substr(run.offset, run.length);
    }
    void Clear();

    std::string scratch;  // working space of LayOutMarkedText
};

// Width in pixels of `bytes` drawn in one piece with `style`.
using MeasureText = std::function<int(std::string_view bytes, const RunStyle& style)>;

struct MarkedTextOptions {
    int charset = 204;         // the cell font's character set
    int secondCharset = 238;   // the set that "^" switches to (settings)
    int commentCharset = 204;  // the theme's second font's set, in force from "#"
    bool fontBold = false;     // the cell font is bold already
    bool fontItalic = false;   // the cell font is italic already
    bool wholeCellBold = false;
    // "from#to#from#to#...": up to 20 pairs of 1-based positions counted over every byte of the
    // text, markup included; byte p is red when from <= p < to. Only in the training display.
    std::string_view redRanges;
    bool training = false;
    bool oneRowCard = false;  // every blank is drawn, not only the first of a row of blanks
    int width = 0;            // pixels of the rectangle
    int fontSize = 0;         // points of the cell font; narrows the room for the text
    int rowHeight = 0;        // pixels a cell may fill; a further line that needs more is dropped
    int lineHeight = 0;       // pixels, the text height of the cell font
};

// Lays `text` (stored bytes) out into `layout` (cleared first). Every line starts at x = 3 and
// line j (0-based) at y = j * lineHeight. A line ends where the whole rest fits into
// width - fontSize - 2 pixels, else at the last break character (blank - = line feed | , ; . : )
// / \) a little before the measured limit, else just before that limit; the first "|" (when
// there is none, the first line feed) ends the line instead when it stands inside the line or
// right after it, and is drawn as a blank. Laying out stops at an empty line that no "|"
// made, and before a second or later line that the row height cannot hold. Blanks at a line's
// start and after a blank are dropped except in a one-row card. `measure` is called with the
// style in force: for the rest of the text (and its beginnings when it does not fit) at each
// line's start, then for each run.
void LayOutMarkedText(std::string_view text, const MarkedTextOptions& options,
                      const MeasureText& measure, MarkedTextLayout& layout);

}  // namespace tamarel
