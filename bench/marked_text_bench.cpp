// The visible rows of a card list (40 cells of headwords with transcriptions, Russian
// translations and a little markup) laid out and painted into an image, against Qt drawing the
// same texts plain. The goal is a whole screen of rows well inside one frame (16 ms).
//
//   QT_QPA_PLATFORM=offscreen build/bench/marked_text_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "model/language/cp1251_literal.h"
#include "model/language/phonetic_table.h"
#include "ui/learning/paint_marked_text.h"

namespace tamarel {
namespace {

// Times the marked-up texts of 40 card-list rows as they are laid out alone and as they are
// painted into an image, beside QPainter drawing the same texts plain. VisibleRows fills the rows
// by repeating twelve sample texts, whose transcriptions Phonetic turns into phonetic-font bytes.
// Cell places each row in a 260-pixel-wide strip 18 pixels high. The paint benchmark hands
// PaintMarkedText one layout object, reused across every row and round.
constexpr int kVisibleRows = 40;
constexpr int kCellWidth = 260;
constexpr int kRowHeight = 18;

// A transcription written in IPA, as the bytes the phonetic font draws it from.
std::string Phonetic(std::u32string_view ipa) {
    std::string bytes;
    for (char32_t c : ipa) {
        // A character below 0x80 is copied as a single byte.
        if (c < 0x80) {
            bytes += static_cast<char>(c);
            continue;
        }
        // Other characters are looked up in the phonetic table. One with no entry adds nothing,
        // and one matching several entries adds a byte for each.
        for (const PhoneticSymbol& symbol : kPhoneticSymbols)
            if (symbol.ipa == c) bytes += static_cast<char>(symbol.byte);
    }
    return bytes;
}

std::vector<std::string> VisibleRows() {
    const std::vector<std::string> words = {
        "abandon [" + Phonetic(U"əˈbændən") + "]",
        "to go [" + Phonetic(U"gəʊ") + "]",
        "`look after` [" + Phonetic(U"lʊk ˈɑːftə") + "]",
        "the @weather@ [" + Phonetic(U"ˈweðə") + "]",
        std::string("идти, ехать"_cp1251),
        std::string("присматривать за кем-л., заботиться о ком-л."_cp1251),
        "thorough [" + Phonetic(U"ˈθʌrə") + "] \\adj\\",
        "to put up with somebody or something [" + Phonetic(U"pʊt ʌp wɪð") + "]",
        "measure [" + Phonetic(U"ˈmeʒə") + "]",
        std::string("`сделать` что-л. вовремя"_cp1251),
        "church [" + Phonetic(U"tʃɜːtʃ") + "]",
        "judge [" + Phonetic(U"dʒʌdʒ") + "]#law",
    };
    std::vector<std::string> rows;
    // The rows cycle through the twelve texts, so rows 36 to 39 repeat the first four.
    for (int i = 0; i < kVisibleRows; ++i) rows.push_back(words[i % words.size()]);
    return rows;
}

QFont CellFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(10);
    return font;
}

MarkedTextSettings CellSettings() {
    MarkedTextSettings settings;
    settings.charset = 204;
    settings.commentFamily = QStringLiteral("Verdana");
    settings.rowHeight = kRowHeight;
    return settings;
}

QRect Cell(int row) {
    // Row 3, for example, is the rectangle at (0, 54), 260 by 18.
    return QRect(0, row * kRowHeight, kCellWidth, kRowHeight);
}

void BM_Baseline_DrawPlainText(benchmark::State& state) {
    std::vector<QString> rows;
    // The rows are converted to QString once, so the baseline times only filling and drawing.
    for (const std::string& row : VisibleRows()) rows.push_back(FromBytes(row));
    // The image is 40 × 18 = 720 pixels high, one cell per row.
    QImage image(kCellWidth, kVisibleRows * kRowHeight, QImage::Format_ARGB32_Premultiplied);
    QFont font = CellFont();
    for (auto _ : state) {
        // A new painter each round ends its painting when the iteration ends.
        QPainter painter(&image);
        painter.setFont(font);
        for (int row = 0; row < kVisibleRows; ++row) {
            painter.fillRect(Cell(row), Qt::white);
            // The 3-pixel left inset is the only change to the cell's rectangle.
            painter.drawText(Cell(row).adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                             rows[static_cast<std::size_t>(row)]);
        }
    }
}

void BM_LayOutVisibleRows(benchmark::State& state) {
    std::vector<std::string> rows = VisibleRows();
    QFont font = CellFont();
    MarkedTextSettings settings = CellSettings();
    // One layout is reused for every row, and each call overwrites it.
    MarkedTextLayout layout;
    for (auto _ : state)
        for (const std::string& row : rows) {
            LayOutMarkedText(font, settings, kCellWidth, kRowHeight, {}, row, layout);
            benchmark::DoNotOptimize(layout.runs.data());
        }
}

void BM_PaintVisibleRows(benchmark::State& state) {
    std::vector<std::string> rows = VisibleRows();
    QImage image(kCellWidth, kVisibleRows * kRowHeight, QImage::Format_ARGB32_Premultiplied);
    QFont font = CellFont();
    MarkedTextSettings settings = CellSettings();
    MarkedTextLayout layout;
    for (auto _ : state) {
        QPainter painter(&image);
        for (int row = 0; row < kVisibleRows; ++row) {
            painter.fillRect(Cell(row), Qt::white);
            // The cell is filled white first, so each row is painted over the same ground as in
            // the baseline.
            PaintMarkedText(painter, Cell(row), font, Qt::black, settings, {},
                            rows[static_cast<std::size_t>(row)], &layout);
        }
    }
}

BENCHMARK(BM_Baseline_DrawPlainText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutVisibleRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintVisibleRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamarel
