/*
 * Paints marked text into offscreen images and checks, by inspecting pixels, the markup's colours,
 * row clipping, per-run code pages, the table delegate and the label's centring. Painted draws
 * into a white 240×120 image with a fixed 12-point DejaVu Sans font. Decoded lays the text out
 * without painting and joins the runs' Unicode texts. The pixel tests compare hues rather than
 * exact values because antialiasing blends ink with white.
 */
#include "ui/learning/paint_marked_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QImage>
#include <QPainter>
#include <QTableWidget>

#include "model/language/cp1251_literal.h"
#include "platform/fonts.h"
#include "ui/learning/marked_text_delegate.h"
#include "ui/learning/marked_text_label.h"

namespace tamarel {
namespace {

using PixelTest = std::function<bool(QRgb)>;

// Ink of a colour on white: antialiased edges mix with white, so the hue counts, not the value.
bool Greenish(QRgb p) {
    // Green must exceed both red and blue by more than 40. For example, a green of 128 blended
    // half with white gives about (127, 191, 127), which passes with 64.
    return qGreen(p) - qRed(p) > 40 && qGreen(p) - qBlue(p) > 40;
}
bool Reddish(QRgb p) {
    // Red needs a larger margin of 60 over both green and blue.
    return qRed(p) - qGreen(p) > 60 && qRed(p) - qBlue(p) > 60;
}
bool Ink(QRgb p) {
    // Any pixel noticeably darker than white, whatever its hue.
    return qGray(p) < 200;
}

// Scans row by row and returns at the first pixel that passes the test; false for an empty image.
bool AnyPixel(const QImage& image, const PixelTest& test) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y))) return true;
    return false;
}

class PaintMarkedTextTest : public ::testing::Test {
  protected:
    // Registers the phonetic font once per suite, before any case paints a transcription.
    static void SetUpTestSuite() {
        platform::RegisterFontFile(TAMAREL_SOURCE_DATA_DIR "/Phonetic.ttf");
    }

    QFont Font() const {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(12);
        return font;
    }

    QImage Painted(std::string_view text, const MarkedTextSettings& settings = {},
                   std::string_view redRanges = {}) const {
        // Filled white, so an untouched pixel passes none of the tests above.
        QImage image(240, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintMarkedText(painter, image.rect(), Font(), Qt::black, settings, redRanges, text);
        return image;
    }

    // The runs' texts as Unicode, joined.
    QString Decoded(std::string_view text, const MarkedTextSettings& settings) const {
        MarkedTextLayout layout;
        // A 400×100 area is large enough for every decoded case, and no red ranges are passed.
        LayOutMarkedText(Font(), settings, 400, 100, {}, text, layout);
        QString joined;
        for (const MarkedRun& run : layout.runs) joined += MarkedRunText(layout, run);
        return joined;
    }
};

TEST_F(PaintMarkedTextTest, ColoursOfTheMarkupReachThePixels) {
    MarkedTextSettings training;
    training.training = true;
    // Brackets paint green and text between @ signs paints red. The red ranges paint red only with
    // training set; each case also checks that plain text shows no such colour.
    struct Case {
        std::string text;
        MarkedTextSettings settings;
        std::string redRanges;
        const char* colourName;
        PixelTest colour;
        bool present;
    } cases[] = {
        {"go [g\xA4u]", {}, "", "green", Greenish, true},
        {"go gu", {}, "", "green", Greenish, false},
        {"a@b@c", {}, "", "red", Reddish, true},
        {"abc", {}, "", "red", Reddish, false},
        {"abc", training, "2#3#", "red", Reddish, true},
        {"abc", {}, "2#3#", "red", Reddish, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " " + c.redRanges + " " + c.colourName);
        EXPECT_EQ(AnyPixel(Painted(c.text, c.settings, c.redRanges), c.colour), c.present);
    }
}

TEST_F(PaintMarkedTextTest, ALineThatTheRowCannotHoldIsNotDrawn) {
    MarkedTextSettings settings;
    // Two and a half font lines: the second line still fits, so it is drawn, but a third line does
    // not fit and must leave the pixels unchanged.
    settings.rowHeight = QFontMetrics(Font()).height() * 5 / 2;
    EXPECT_EQ(Painted("one|two|three", settings), Painted("one|two", settings));
    EXPECT_NE(Painted("one|two", settings), Painted("one", settings));
}

TEST_F(PaintMarkedTextTest, RunsAreReadWithTheirOwnCodePage) {
    // charset 0 shows byte 0xDF as ß and the default settings show it as Я. Text between carets is
    // read with secondCharset instead.
    MarkedTextSettings western;
    western.charset = 0;
    MarkedTextSettings cyrillic;  // 204
    MarkedTextSettings centralCaret;
    centralCaret.charset = 204;
    centralCaret.secondCharset = 238;
    struct Case {
        std::string text;
        MarkedTextSettings settings;
        QString shown;
    } cases[] = {
        {"Stra\xDF"
         "e",
         western, QStringLiteral("Straße")},
        {"Stra\xDF"
         "e",
         cyrillic, QStringLiteral("StraЯe")},
        {std::string("да ^"_cp1251) + "\xE8^", centralCaret, QStringLiteral("да č")},
        // transcriptions are read as character set 0, whose bytes the phonetic font draws
        {std::string("да [\xA4]"_cp1251), cyrillic, QStringLiteral("да [\u00A4]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        EXPECT_EQ(Decoded(c.text, c.settings), c.shown);
    }
}

TEST_F(PaintMarkedTextTest, DelegatePaintsTheMarkedTextRole) {
    // One cell holds @-marked text and the other plain text, both under kMarkedTextRole. Clearing
    // the selection and the current item keeps highlight colours out of the pixels.
    QTableWidget table(1, 2);
    table.resize(300, 100);
    auto* delegate = new MarkedTextDelegate(&table);
    table.setItemDelegate(delegate);
    auto* marked = new QTableWidgetItem;
    marked->setData(kMarkedTextRole, QByteArray("a@bcd@e"));
    table.setItem(0, 0, marked);
    auto* plain = new QTableWidgetItem;
    plain->setData(kMarkedTextRole, QByteArray("abcde"));
    table.setItem(0, 1, plain);
    table.clearSelection();
    table.setCurrentItem(nullptr);

    // The viewport is grabbed once, and each cell is cut out by its visual rectangle.
    QImage image = table.viewport()->grab().toImage();
    QRect first = table.visualItemRect(marked);
    QRect second = table.visualItemRect(plain);
    EXPECT_TRUE(AnyPixel(image.copy(first), Reddish));
    EXPECT_TRUE(AnyPixel(image.copy(second), Ink));
    EXPECT_FALSE(AnyPixel(image.copy(second), Reddish));
}

TEST_F(PaintMarkedTextTest, LabelCentresItsText) {
    MarkedTextLabel label;
    label.resize(300, 60);
    label.setFont(Font());
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    // The text includes a bracketed transcription, so it is drawn in more than one run.
    label.SetText("word [w\xB0:d]");
    QImage image = label.grab().toImage();
    // Finds the bounding box of the inked pixels. The left and right margins must match within 4
    // pixels, and the top and bottom margins within 8.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    EXPECT_NEAR(left, image.width() - 1 - right, 4);
    EXPECT_NEAR(top, image.height() - 1 - bottom, 8);
}

}  // namespace
}  // namespace tamarel
