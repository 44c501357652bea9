/*
 * Lays out and draws card text with inline markup. LayOut copies the settings and base font into
 * MarkedTextOptions and runs the model's LayOutMarkedText, measuring each run in the font of its
 * style. RunFonts builds that font and its metrics only when a style is first needed in a call.
 * PaintMarkedText lays out for the rectangle, then draws the runs line by line. It can centre the
 * block of lines vertically and each line horizontally, and it colours red and transcription runs
 * itself. The public LayOutMarkedText gives the same layout without a painter.
 */
#include "ui/learning/paint_marked_text.h"

#include <array>
#include <optional>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include "model/language/phonetic_table.h"

namespace tamarel {
namespace {

// Built once, on first use, from the bytes of kPhoneticFontFamily read as Latin-1.
const QString& PhoneticFamily() {
    static const QString family = QString::fromLatin1(
        kPhoneticFontFamily.data(), static_cast<qsizetype>(kPhoneticFontFamily.size()));
    return family;
}

// The fonts of the run styles of one text, made when first asked for: bold and italic of the
// base, phonetic and comment font.
class RunFonts {
  public:
    // Holds references to the base font and the comment family, so it must not outlive the call
    // that made it.
    RunFonts(const QFont& base, const QString& commentFamily, QPaintDevice* device)
        : base_(base), commentFamily_(commentFamily), device_(device) {}

    const QFont& Font(const RunStyle& style) { return Get(style).font; }
    const QFontMetrics& Metrics(const RunStyle& style) { return Get(style).metrics; }

  private:
    struct Entry {
        QFont font;
        QFontMetrics metrics;
    };
    static constexpr int kFontKinds = 3;

    Entry& Get(const RunStyle& style) {
        // The slot is font value * 4 + bold * 2 + italic, so font value 1, bold and upright gives
        // 6; the 12 slots cover font values 0 to 2 only.
        int index = (static_cast<int>(style.font) * 2 + style.bold) * 2 + style.italic;
        std::optional<Entry>& entry = entries_[static_cast<std::size_t>(index)];
        if (!entry) {
            QFont font(base_);
            if (style.font == MarkedFont::Phonetic)
                font.setFamilies({PhoneticFamily()});
            else if (style.font == MarkedFont::Comment && !commentFamily_.isEmpty())
                font.setFamilies({commentFamily_});
            font.setBold(style.bold);
            font.setItalic(style.italic);
            // Measured on the paint device when there is one, so widths match what is drawn there.
            QFontMetrics metrics = device_ ? QFontMetrics(font, device_) : QFontMetrics(font);
            entry.emplace(Entry{font, metrics});
        }
        return *entry;
    }

    const QFont& base_;
    const QString& commentFamily_;
    QPaintDevice* device_;
    std::array<std::optional<Entry>, kFontKinds * 4> entries_;
};

int PointSize(const QFont& font) {
    // pointSize() is -1 for a font sized in pixels; QFontInfo then gives the resolved size.
    return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}

void LayOut(RunFonts& fonts, const QFont& baseFont, int lineHeight,
            const MarkedTextSettings& settings, int width, int rowHeight,
            std::string_view redRanges, std::string_view text, MarkedTextLayout& layout) {
    MarkedTextOptions options;
    options.charset = settings.charset;
    options.secondCharset = settings.secondCharset;
    options.commentCharset = settings.commentCharset;
    options.fontBold = baseFont.bold();
    options.fontItalic = baseFont.italic();
    options.wholeCellBold = settings.wholeCellBold;
    options.redRanges = redRanges;
    options.training = settings.training;
    options.oneRowCard = settings.oneRowCard;
    options.width = width;
    options.fontSize = PointSize(baseFont);
    options.rowHeight = rowHeight;
    options.lineHeight = lineHeight;
    LayOutMarkedText(
        text, options,
        [&fonts](std::string_view bytes, const RunStyle& style) {
            // Each run is measured in its own style's font after its bytes are converted with its
            // charset.
            return fonts.Metrics(style).horizontalAdvance(FromBytes(bytes, style.charset));
        },
        layout);
}

const QColor& ColourOf(MarkedColour colour, const QColor& base) {
    switch (colour) {
        case MarkedColour::Red:
        case MarkedColour::RangeRed:
            // Both red kinds paint the same red; anything else gets the base colour.
            return kMarkedRed;
        case MarkedColour::Transcription:
            return kTranscriptionGreen;
        case MarkedColour::Base:
            break;
    }
    return base;
}

// Pixels that centre the runs [first, last) of one line in `width`.
int CentringShift(const std::vector<MarkedRun>& runs, std::size_t first, std::size_t last,
                  int width) {
    int start = runs[first].x;
    int end = runs[last - 1].x + runs[last - 1].width;
    // Runs spanning x 3 to 103 in width 200 shift by (200-100)/2-3 = 47, so the line starts at 50.
    return (width - (end - start)) / 2 - start;
}

}  // namespace

void LayOutMarkedText(const QFont& baseFont, const MarkedTextSettings& settings, int width,
                      int rowHeight, std::string_view redRanges, std::string_view text,
                      MarkedTextLayout& layout) {
    // Without a device, the metrics are those of the default paint device, for callers that only
    // measure.
    RunFonts fonts(baseFont, settings.commentFamily, nullptr);
    LayOut(fonts, baseFont, QFontMetrics(baseFont).height(), settings, width, rowHeight, redRanges,
           text, layout);
}

void PaintMarkedText(QPainter& painter, const QRect& rect, const QFont& baseFont,
                     const QColor& baseColour, const MarkedTextSettings& settings,
                     std::string_view redRanges, std::string_view text, MarkedTextLayout* scratch) {
    MarkedTextLayout ownLayout;
    MarkedTextLayout& layout = scratch ? *scratch : ownLayout;
    RunFonts fonts(baseFont, settings.commentFamily, painter.device());
    const int lineHeight = QFontMetrics(baseFont, painter.device()).height();
    const int rowHeight = settings.rowHeight > 0 ? settings.rowHeight : rect.height();
    LayOut(fonts, baseFont, lineHeight, settings, rect.width(), rowHeight, redRanges, text, layout);
    if (layout.runs.empty()) return;

    int shiftDown = 0;
    // With a 60-pixel rect and two 20-pixel lines, the block moves down 10; a block taller than
    // the rect stays at the top and is clipped.
    if (settings.alignment & Qt::AlignVCenter)
        shiftDown = std::max(0, (rect.height() - layout.lineCount * lineHeight) / 2);
    const bool centred = settings.alignment & Qt::AlignHCenter;

    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    const std::vector<MarkedRun>& runs = layout.runs;
    // Consecutive runs with the same line number form one line, centred as a whole; this relies on
    // the layout listing a line's runs together.
    for (std::size_t first = 0; first < runs.size();) {
        std::size_t last = first;
        while (last < runs.size() && runs[last].line == runs[first].line) ++last;
        int shiftRight = centred ? CentringShift(runs, first, last, rect.width()) : 0;
        for (std::size_t i = first; i < last; ++i) {
            const MarkedRun& run = runs[i];
            painter.setFont(fonts.Font(run.style));
            painter.setPen(ColourOf(run.colour, baseColour));
            // run.y is the top of the run's line and the run's own font ascent gives the baseline,
            // so runs in mixed fonts share a top, not a baseline.
            int baseline = rect.top() + shiftDown + run.y + fonts.Metrics(run.style).ascent();
            painter.drawText(QPoint(rect.left() + shiftRight + run.x, baseline),
                             MarkedRunText(layout, run));
        }
        first = last;
    }
    painter.restore();
}

QString MarkedRunText(const MarkedTextLayout& layout, const MarkedRun& run) {
    return FromBytes(layout.TextOf(run), run.style.charset);
}

}  // namespace tamarel
