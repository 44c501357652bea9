// Drawing a card text with its inline markup (model/learning/marked_text.h) into a rectangle:
// every grid that shows card texts, and the word label, paint through PaintMarkedText.
#pragma once

#include <string_view>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "model/learning/marked_text.h"
#include "ui/shell/text_edge.h"

class QPainter;

namespace tamarel {

// What stays the same for the cells of one view (or for one label); its owner sets it.
struct MarkedTextSettings {
    int charset = kNativeCharset;         // of the base font: reads the stored bytes
    int secondCharset = 238;              // the set that "^" switches to (settings)
    QString commentFamily;                // the theme's second font, from "#" on; empty: the base
    int commentCharset = kNativeCharset;  // the theme's second font's set
    bool wholeCellBold = false;
    bool training = false;    // the training display: red ranges in force
    bool oneRowCard = false;  // every blank drawn
    int rowHeight = 0;        // pixels the lines may fill; 0: the rectangle's height
    // Qt::AlignLeft (lines start 3 pixels in) or Qt::AlignHCenter; Qt::AlignTop or
    // Qt::AlignVCenter (the laid-out lines centred as a block).
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

inline const QColor kMarkedRed(255, 0, 0);
inline const QColor kTranscriptionGreen(0, 128, 0);

// Draws `text` (stored bytes with markup) into `rect`, clipped to it, in `baseFont` and
// `baseColour`; the caller has filled the background. `redRanges` is "from#to#..." (see
// MarkedTextOptions), used only when settings.training is set. `scratch`, when given, is reused
// for the layout so that painting many cells allocates little; it holds this text's layout
// afterwards.
void PaintMarkedText(QPainter& painter, const QRect& rect, const QFont& baseFont,
                     const QColor& baseColour, const MarkedTextSettings& settings,
                     std::string_view redRanges, std::string_view text,
                     MarkedTextLayout* scratch = nullptr);

// The layout PaintMarkedText draws, measured with `baseFont`'s metrics.
void LayOutMarkedText(const QFont& baseFont, const MarkedTextSettings& settings, int width,
                      int rowHeight, std::string_view redRanges, std::string_view text,
                      MarkedTextLayout& layout);

// A run's bytes as Unicode, read with the code page of the run's character set.
QString MarkedRunText(const MarkedTextLayout& layout, const MarkedRun& run);

}  // namespace tamarel
