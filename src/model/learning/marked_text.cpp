/*
 * Lays a marked card text out into lines of styled runs for one grid cell. LayOutMarkedText walks
 * the text line by line, and WrappedLength decides where each line ends, halving with
 * FittingPrefix when the rest does not fit. Each byte then updates a MarkupState that carries
 * across lines and, when drawn, goes to a LineWriter. The writer merges bytes of equal style,
 * colour and height into one run and measures the run when it closes, which moves the pen.
 * RedRanges parses the training display's position pairs once and colours bytes by their 1-based
 * position in the whole text.
 */
#include "model/learning/marked_text.h"

#include <algorithm>
#include <array>

#include "model/database/text_fields.h"
#include "model/learning/markup_characters.h"

namespace tamarel {
namespace {

using namespace markup;
constexpr char kRangeSeparator = '#';

constexpr int kTranscriptionCharset = 0;
constexpr int kIndent = 3;             // pixels between the cell's left edge and the text
constexpr int kExtraMargin = 2;        // pixels kept free at the right besides the font size
constexpr int kTranscriptionDrop = 1;  // pixels a transcription stands lower
// Pairs beyond this count in the red-ranges string are ignored.
constexpr std::size_t kMostRedRanges = 20;

bool IsBreakCharacter(char c) {
    switch (c) {
        case ' ':
        case '-':
        case '=':
        case kLineFeed:
        case kLineBreak:
        case ',':
        case ';':
        case '.':
        case ':':
        case ')':
        case '/':
        case '\\':
            return true;
        default:
            return false;
    }
}

// Blank as trimming sees it: nothing but blanks and control characters.
bool IsBlank(std::string_view text) {
    // Any byte at or below the blank counts, so a rest made only of line feeds is blank, while one
    // holding a "|" is not.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

class RedRanges {
  public:
    explicit RedRanges(std::string_view text) {
        auto cut = [&text] {
            auto hash = text.find(kRangeSeparator);
            text = hash == std::string_view::npos ? std::string_view() : text.substr(hash + 1);
        };
        // Each pair reads the number before the next "#" and the number after it, and value_or
        // makes a missing one 0. The loop stops when no "#" is left, so "3#7#9" gives one range, 3
        // to 7, and drops the 9.
        while (text.find(kRangeSeparator) != std::string_view::npos && count_ < kMostRedRanges) {
            Range& range = ranges_[count_++];
            range.from = LeadingInteger(text).value_or(0);
            cut();
            range.to = LeadingInteger(text).value_or(0);
            cut();
        }
    }
    bool Contains(int position) const {
        // The range is half-open: position `from` is red, position `to` is not.
        for (std::size_t i = 0; i < count_; ++i)
            if (ranges_[i].from <= position && position < ranges_[i].to) return true;
        return false;
    }

  private:
    struct Range {
        int from = 0, to = 0;
    };
    std::array<Range, kMostRedRanges> ranges_{};
    std::size_t count_ = 0;
};

// The markup state, carried from line to line.
struct MarkupState {
    RunStyle style;
    // Bold is set from this toggle rather than flipped, so in a whole-cell bold the first "`"
    // leaves bold on and the second turns it off.
    bool boldToggle = false;  // the "`" seen so far switch bold on
    bool red = false;
    bool secondCharset = false;
    // The set to restore at the closing "^".
    int charsetBeforeCaret = 0;
    bool transcription = false;
    // Saved only at the first "[", so a second "[" inside a transcription does not overwrite what
    // "]" restores.
    MarkedFont fontBeforeTranscription = MarkedFont::Main;
    int charsetBeforeTranscription = 0;
};

class LineWriter {
  public:
    LineWriter(const MeasureText& measure, MarkedTextLayout& layout)
        : measure_(measure), layout_(layout) {}

    void StartLine(int line, int top) {
        line_ = line;
        top_ = top;
        // The pen restarts at the indent; EndLine has already closed the previous line's last run.
        pen_ = kIndent;
        open_ = false;
    }

    void Put(char c, const RunStyle& style, MarkedColour colour, int drop) {
        // The byte joins the open run only when style, colour and y all match. Otherwise the open
        // run is closed, which measures it and moves the pen, and a new run opens at the pen. An
        // open run's width stays 0 until EndRun.
        if (open_) {
            MarkedRun& run = layout_.runs.back();
            if (run.style == style && run.colour == colour && run.y == top_ + drop) {
                layout_.bytes += c;
                ++run.length;
                return;
            }
            EndRun();
        }
        MarkedRun run;
        run.style = style;
        run.colour = colour;
        run.line = line_;
        run.x = pen_;
        run.y = top_ + drop;
        // Taken before the byte is appended, so it points at the run's first byte.
        run.offset = static_cast<std::uint32_t>(layout_.bytes.size());
        run.length = 1;
        layout_.bytes += c;
        layout_.runs.push_back(run);
        open_ = true;
    }

    void EndLine() {
        if (open_) EndRun();
    }

  private:
    void EndRun() {
        MarkedRun& run = layout_.runs.back();
        run.width = measure_(layout_.TextOf(run), run.style);
        // The next run on the line starts where this one's measured width ends.
        pen_ += run.width;
        open_ = false;
    }

    const MeasureText& measure_;
    MarkedTextLayout& layout_;
    int line_ = 0;
    int top_ = 0;
    int pen_ = kIndent;
    bool open_ = false;
};

// The largest n for which the first n bytes of `text` take at most `room` pixels; the whole
// text is known not to fit. Widths grow with the length, so halving finds it.
int FittingPrefix(std::string_view text, int room, const RunStyle& style,
                  const MeasureText& measure) {
    // `fits` starts at 0, which is returned when not even one byte fits, and `tooLong` at the
    // whole length, which by the precondition never fits. Halving keeps both true until they are
    // adjacent, which takes about log2(n) measurements.
    int fits = 0;
    int tooLong = static_cast<int>(text.size());
    while (tooLong - fits > 1) {
        int middle = fits + (tooLong - fits) / 2;
        if (measure(text.substr(0, middle), style) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    return fits;
}

// The number of bytes of `rest` that make the next line, before any forced break.
int WrappedLength(std::string_view rest, const MarkupState& state, int room,
                  const MeasureText& measure, std::string& scratch) {
    // The toggles "@" and "^" take no room; the others are measured as if drawn.
    std::string_view visible = rest;
    // A stripped copy is built in scratch only when the rest holds "@" or "^"; otherwise the rest
    // is measured in place.
    if (rest.find_first_of("@^") != std::string_view::npos) {
        scratch.clear();
        for (char c : rest)
            if (c != kRed && c != kSecondCharset) scratch += c;
        visible = scratch;
    }
    // The whole rest fits, so the line takes all of it; the caller may still cut it at a forced
    // break.
    if (measure(visible, state.style) <= room) return static_cast<int>(rest.size());
    int toggles = static_cast<int>(rest.size() - visible.size());
    int fitting = FittingPrefix(visible, room, state.style, measure);
    // Left of the measured limit by one; with several toggles the limit moves right by a third
    // of them, as they were left out of the measuring.
    int limit = toggles < 2 ? fitting - 1 : fitting + toggles / 3 - 1;
    // The search runs leftward from limit - 1, and a length found here keeps the break character
    // at the end of the line. When no break character is found, the line takes limit - 1 bytes.
    for (int position = std::min<int>(limit - 1, static_cast<int>(rest.size())); position >= 1;
         --position)
        if (IsBreakCharacter(rest[position - 1])) return position;
    return limit - 1;
}

}  // namespace

void MarkedTextLayout::Clear() {
    bytes.clear();
    runs.clear();
    lineCount = 0;
}

void LayOutMarkedText(std::string_view text, const MarkedTextOptions& options,
                      const MeasureText& measure, MarkedTextLayout& layout) {
    layout.Clear();
    layout.bytes.reserve(text.size());
    // Outside training the ranges string is replaced by an empty one, so no byte becomes RangeRed.
    const RedRanges ranges(options.training ? options.redRanges : std::string_view());
    // For example, a 200-pixel cell with a 12-point font leaves 200 - 12 - 2 = 186 pixels.
    const int room = options.width - options.fontSize - kExtraMargin;

    MarkupState state;
    state.style.bold = options.fontBold || options.wholeCellBold;
    state.style.italic = options.fontItalic;
    state.style.charset = options.charset;

    LineWriter writer(measure, layout);
    std::string_view rest = text;
    // Advances for every byte, including toggles and dropped blanks, so that it matches the
    // positions in the red ranges.
    int position = 1;  // of the next byte in the whole text
    int line = 0;
    while (!IsBlank(rest)) {
        int length = WrappedLength(rest, state, room, measure, layout.scratch);
        auto forced = rest.find(kLineBreak);
        // The first "|" wins even when a line feed comes before it; a line feed counts only when
        // there is no "|".
        if (forced == std::string_view::npos) forced = rest.find(kLineFeed);
        bool forcedBreak =
            forced != std::string_view::npos && static_cast<int>(forced) < length + 1;
        if (forcedBreak) length = static_cast<int>(forced) + 1;
        // WrappedLength can come out negative when almost nothing fits; this gives an empty line,
        // and the next check then ends the layout.
        std::string_view lineText = rest.substr(0, static_cast<std::size_t>(std::max(length, 0)));
        rest.remove_prefix(lineText.size());
        // This ends the whole layout, not just the line, so nothing after a blank stretch is
        // shown.
        if (!forcedBreak && IsBlank(lineText)) break;
        if (line > 0 && options.rowHeight < (line + 1) * options.lineHeight) break;

        writer.StartLine(line, line * options.lineHeight);
        for (std::size_t i = 0; i < lineText.size(); ++i, ++position) {
            // The break that a "|" or line feed made is a blank.
            char c = forcedBreak && i + 1 == lineText.size() ? ' ' : lineText[i];
            // The colours take precedence in this order: transcription, then red, then a red
            // range, then base.
            MarkedColour colour = state.transcription ? MarkedColour::Transcription
                                  : state.red         ? MarkedColour::Red
                                  : options.training && ranges.Contains(position)
                                      ? MarkedColour::RangeRed
                                      : MarkedColour::Base;
            // put reads c, colour and state when it is called, so the cases below that change the
            // style first draw their marker in the new style.
            auto put = [&] {
                int drop = state.transcription ? kTranscriptionDrop : 0;
                writer.Put(c, state.style, colour, drop);
            };
            switch (c) {
                // The four toggles change state only and are never passed to put.
                case kBold:
                    state.boldToggle = !state.boldToggle;
                    state.style.bold = state.boldToggle;
                    break;
                case kItalic:
                    state.style.italic = !state.style.italic;
                    break;
                case kRed:
                    state.red = !state.red;
                    break;
                case kSecondCharset:
                    if (!state.secondCharset) {
                        state.charsetBeforeCaret = state.style.charset;
                        state.style.charset = options.secondCharset;
                    } else {
                        state.style.charset = state.charsetBeforeCaret;
                    }
                    state.secondCharset = !state.secondCharset;
                    break;
                case kLineBreak:
                case kLineFeed:
                    break;
                case kTranscriptionStart:
                    // "[" is drawn in the phonetic font, green and one pixel lower, and bold is
                    // forced off even in a whole-cell bold.
                    if (!state.transcription) {
                        state.fontBeforeTranscription = state.style.font;
                        state.charsetBeforeTranscription = state.style.charset;
                        state.transcription = true;
                    }
                    state.style.bold = false;
                    state.style.font = MarkedFont::Phonetic;
                    state.style.charset = kTranscriptionCharset;
                    colour = MarkedColour::Transcription;
                    put();
                    break;
                case kTranscriptionEnd:
                    // "]" is drawn before the restore, so it still looks like the transcription.
                    put();
                    if (state.transcription) {
                        state.style.font = state.fontBeforeTranscription;
                        state.style.charset = state.charsetBeforeTranscription;
                        state.transcription = false;
                        if (options.wholeCellBold) state.style.bold = true;
                    }
                    break;
                case kComment:
                    // Nothing switches back from the comment font, so it holds for the rest of the
                    // text, including the "#" itself.
                    state.style.font = MarkedFont::Comment;
                    state.style.charset = options.commentCharset;
                    put();
                    break;
                case ' ':
                    // A blank is dropped at a line's start and after another blank unless the card
                    // has one row; the blank that replaces a forced break follows the same rule.
                    if (options.oneRowCard || (i > 0 && lineText[i - 1] != ' ')) put();
                    break;
                default:
                    put();
            }
        }
        writer.EndLine();
        ++line;
    }
    // Includes lines that drew no bytes.
    layout.lineCount = line;
}

}  // namespace tamarel
