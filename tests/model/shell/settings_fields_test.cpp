/*
 * Checks the fixed-width encodings behind the settings record. A scrambler hides stored text, and
 * FieldWriter and FieldReader write and read numbers, reals, pairs and texts. Number, real and
 * pair fields take 10 bytes each in these cases, and a text field takes the width it is given. The
 * writer appends fields to bytes(), and the reader consumes them in the same order. The reader
 * returns an empty optional when a field cannot be read or runs past the end of the input.
 */
#include "model/shell/settings_fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "model/language/cp1251_literal.h"

namespace tamarel {
namespace {

using namespace std::string_literals;

// Builds 255 texts of 510 bytes each. The first byte is fixed and the second runs through all 255,
// so every non-zero byte appears after every other at both parities of position.
TEST(SettingsFields, ScramblerRoundTripsEveryByteAfterEveryByte) {
    // Every pair of non-zero bytes, at every position modulo the modulus: the stored bytes
    // include zeros (for some Cyrillic letters), which must not cut the text short.
    for (int first = 1; first < 256; ++first) {
        std::string plain;
        for (int second = 1; second < 256; ++second) {
            plain += static_cast<char>(first);
            plain += static_cast<char>(second);
        }
        SCOPED_TRACE(first);
        // ASSERT stops at the first failing text instead of reporting all 255.
        ASSERT_EQ(DescrambleText(ScrambleText(plain)), plain);
    }
}

TEST(SettingsFields, ScramblerHidesTheTextAndStopsAtAPlainZero) {
    std::string plain = "DBEngl.tl";
    std::string stored = ScrambleText(plain);
    EXPECT_NE(stored, plain);
    EXPECT_EQ(stored.size(), plain.size());
    // The s suffix keeps the embedded zero in the string. Scrambling stops at that zero, so it and
    // the bytes after it pass through unchanged.
    EXPECT_EQ(ScrambleText("ab\0cd"s).substr(2), "\0cd"s);
}

// Digits are written left-aligned in 10 bytes and padded with zero bytes. INT_MAX fills all ten.
// INT_MIN would need eleven, so it is written as -999999999, the lowest value that fits.
TEST(SettingsFields, NumberKind) {
    struct Case {
        int value;
        std::string bytes;
        int readBack;
    } cases[] = {
        {0, "0" + std::string(9, '\0'), 0},    {-470, "-470" + std::string(6, '\0'), -470},
        {INT_MAX, "2147483647", INT_MAX},      {-999'999'999, "-999999999", -999'999'999},
        {INT_MIN, "-999999999", -999'999'999},  // does not fit: the nearest that does
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        FieldWriter writer;
        writer.Number(c.value);
        EXPECT_EQ(writer.bytes(), c.bytes);
        FieldReader reader(writer.bytes());
        EXPECT_EQ(reader.Number(), c.readBack);
    }
}

// Reading takes the leading digits and ignores what follows them. A field shorter than 10 bytes,
// text with no leading digits, and a lone minus give no value. A number too large for int reads as
// INT_MAX.
TEST(SettingsFields, UnreadableNumbers) {
    struct Case {
        std::string bytes;
        std::optional<int> value;
    } cases[] = {
        {"12abc\0\0\0\0\0"s, 12},
        {"abc1234567", std::nullopt},  // no leading digits
        {"123", std::nullopt},         // cut short by the end of the file
        {"9999999999", INT_MAX},       // saturates
        {"-\0\0\0\0\0\0\0\0\0"s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        FieldReader reader(c.bytes);
        EXPECT_EQ(reader.Number(), c.value);
    }
}

// One decimal, padded with spaces to 10 bytes. Values too large for the field become 99999999.0,
// the largest that fits with one decimal.
TEST(SettingsFields, RealKind) {
    struct Case {
        double value;
        std::string bytes;
        double readBack;
    } cases[] = {
        {0, "0.0       ", 0},
        {2.5, "2.5       ", 2.5},
        {1234.45, "1234.5    ", 1234.5},  // the small addition rounds halves up
        {-3.5, "-3.5      ", -3.5},
        {1e12, "99999999.0", 99'999'999.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        FieldWriter writer;
        writer.Real(c.value);
        EXPECT_EQ(writer.bytes(), c.bytes);
        FieldReader reader(writer.bytes());
        EXPECT_DOUBLE_EQ(reader.Real().value(), c.readBack);
    }
}

// Two 5-byte halves padded with spaces. The first half is clamped to 99999, and the second to
// -9999 because its minus takes one of the five bytes.
TEST(SettingsFields, PairKind) {
    struct Case {
        int first, second;
        std::string bytes;
        std::pair<int, int> readBack;
    } cases[] = {
        {12, -3, "12   -3   ", {12, -3}},
        {99'999, -9'999, "99999-9999", {99'999, -9'999}},
        {123'456, -123'456, "99999-9999", {99'999, -9'999}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        FieldWriter writer;
        writer.Pair(c.first, c.second);
        EXPECT_EQ(writer.bytes(), c.bytes);
        FieldReader reader(writer.bytes());
        EXPECT_EQ(reader.Pair(), c.readBack);
    }
    // A blank first half reads as -1, while the second half still reads as 7.
    FieldReader blank("     7    ");
    EXPECT_EQ(blank.Pair(), std::pair(-1, 7));
}

// The writer always emits exactly the given width. Reading drops surrounding blanks, cuts the text
// to the width, and ends it at a zero byte. A field cut short by the end of the input gives no
// value.
TEST(SettingsFields, TextKind) {
    struct Case {
        std::string text;
        int width;
        std::string readBack;
    } cases[] = {
        {"Arial", 30, "Arial"},
        {std::string("Привет, мир яяя ёЁ"_cp1251), 30, std::string("Привет, мир яяя ёЁ"_cp1251)},
        {"  padded  ", 30, "padded"},
        {"abcdefghij", 4, "abcd"},
        {"ab\0cd"s, 10, "ab"},
        {"", 20, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FieldWriter writer;
        writer.Text(c.text, c.width);
        EXPECT_EQ(writer.bytes().size(), static_cast<std::size_t>(c.width));
        FieldReader reader(writer.bytes());
        EXPECT_EQ(reader.Text(c.width), c.readBack);
    }
    FieldReader cutShort("abc");
    EXPECT_EQ(cutShort.Text(10), std::nullopt);
}

}  // namespace
}  // namespace tamarel
