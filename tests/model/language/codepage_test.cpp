/*
 * Tests the single-byte code pages. It covers decoding and encoding through UTF-16, looking up one
 * byte's character by page or by charset number, recoding between pages, cp1251 letter case, the
 * _cp1251 literal, conversion from UTF-8 and Windows colour numbers. Decoding and encoding must be
 * exact inverses over all 256 bytes of every page. Encoding must report the first character it
 * cannot write instead of replacing it. Each byte that the C library's iconv defines must decode
 * to the same character here.
 */
#include "model/language/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

#include "model/language/cp1251_literal.h"

namespace tamarel {
namespace {

// The ten pages the round-trip test walks through.
const CodePage kAllPages[] = {CodePage::Cp874,  CodePage::Cp866,  CodePage::Cp1250, CodePage::Cp1251,
                              CodePage::Cp1252, CodePage::Cp1253, CodePage::Cp1254, CodePage::Cp1255,
                              CodePage::Cp1256, CodePage::Cp1257};

// Every byte value from 0 to 255, in order.
std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

TEST(CodePage, EveryByteOfEveryPageRoundTrips) {
    for (CodePage page : kAllPages) {
        SCOPED_TRACE(static_cast<int>(page));
        // Decoding then encoding must give back all 256 bytes unchanged, so even a byte the page
        // leaves undefined needs a character of its own that encodes back to it.
        auto encoded = EncodeFromUtf16(page, DecodeToUtf16(page, AllBytes()));
        EXPECT_TRUE(encoded.ok());
        EXPECT_EQ(encoded.bytes, AllBytes());
    }
}

TEST(CodePage, KnownCharactersAndCharsets) {
    struct Case {
        int charset;
        unsigned char byte;
        char16_t expected;
    } cases[] = {
        {204, 0xC0, u'А'}, {204, 0xA8, u'Ё'}, {1, 0xFF, u'я'},     {0, 0xE4, u'ä'},
        {238, 0x9A, u'š'}, {161, 0xE1, u'α'}, {162, 0xF0, u'ğ'},  {186, 0xE0, u'ą'},
        {204, 0x98, u'\u0098'},  // undefined in cp1251: kept as its C1 code point
    };
    // The charset number goes through CodePageOfCharset to pick the page, and then one byte is
    // looked up in it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charset);
        EXPECT_EQ(ByteToUnicode(CodePageOfCharset(c.charset), c.byte), c.expected);
    }
    EXPECT_EQ(ByteToUnicode(CodePage::Cp866, 0x80), u'А');
}

TEST(CodePage, UnencodableCharacterIsReportedNotReplaced) {
    auto encoded = EncodeFromUtf16(CodePage::Cp1251, u"ab\u00E4c");
    EXPECT_FALSE(encoded.ok());
    // The character at index 2 cannot be encoded; it is reported by its position and left out, so
    // the bytes hold only the other three.
    EXPECT_EQ(encoded.firstUnencodable, 2u);
    EXPECT_EQ(encoded.bytes, "abc");
}

TEST(CodePage, Cp866RecodesToCp1251) {
    // Recode goes from cp866 bytes to cp1251 bytes; the expected text shows the final byte coming
    // out as "?".
    EXPECT_EQ(Recode(CodePage::Cp866, CodePage::Cp1251, "\x8F\xE0\xA8\xA2\xA5\xE2 \xC4"),
              "Привет ?"_cp1251);
}

TEST(CodePage, Cp1251Case) {
    // Upper and lower case cover the letters outside the basic Cyrillic alphabet that the literals
    // hold, and Latin letters as well.
    EXPECT_EQ(UpperCp1251("ёжик їєґ abc"_cp1251), "ЁЖИК ЇЄҐ ABC"_cp1251);
    EXPECT_EQ(LowerCp1251("ЁЖИК ЎІ XYZ"_cp1251), "ёжик ўі xyz"_cp1251);
}

TEST(CodePage, LiteralMatchesRuntimeDecoding) {
    // The literal is converted at compile time, so static_assert can check its bytes.
    constexpr std::string_view tag = "И:"_cp1251;
    static_assert(tag.size() == 2 && tag[0] == '\xC8' && tag[1] == ':');
    // ToUtf8 turns the cp1251 bytes back into the UTF-8 the source was written in, numero sign
    // included.
    EXPECT_EQ(ToUtf8(CodePage::Cp1251, "Дом №5"_cp1251), "Дом №5");
}

TEST(CodePage, WindowsColourNumbers) {
    // A Windows colour number keeps red in the low byte, then green, then blue: 252 + 253×256 +
    // 238×65536 = 15662588.
    EXPECT_EQ(RgbOfWindowsColour(15662588), (Rgb{252, 253, 238}));
    EXPECT_EQ(WindowsColourOf({252, 253, 238}), 15662588u);
}

}  // namespace
}  // namespace tamarel

namespace tamarel {
namespace {

TEST(CodePage, FromUtf8) {
    EXPECT_EQ(FromUtf8(CodePage::Cp1251, "/home/я/DB.tl").bytes, "/home/я/DB.tl"_cp1251);
    // A character the page does not hold makes the result not ok.
    EXPECT_FALSE(FromUtf8(CodePage::Cp1251, "日本").ok());
    // Malformed UTF-8 fails as well.
    EXPECT_FALSE(FromUtf8(CodePage::Cp1251, "bad\xFF").ok());
    EXPECT_EQ(FromUtf8(CodePage::Cp1252, "Müller").bytes, "M\xFCller");
    // When a replacement character is given, a character the page lacks is written as that
    // character instead of being left out.
    EXPECT_EQ(FromUtf8(CodePage::Cp1251, "Wörter.tl", '?').bytes, "W?rter.tl");
}

TEST(CodePage, FromUtf8RefusesWhatIsNotWellFormed) {
    // Whatever is not a character of the page is left out and reported; nothing turns into
    // another character, and the byte after a broken sequence is kept.
    struct Case {
        const char* name;
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"overlong slash, two bytes",
         "a\xC0\xAF"
         "b",
         "ab"},
        {"overlong slash, three bytes",
         "a\xE0\x80\xAF"
         "b",
         "ab"},
        {"overlong slash, four bytes",
         "a\xF0\x80\x80\xAF"
         "b",
         "ab"},
        {"overlong backslash",
         "a\xC1\x9C"
         "b",
         "ab"},
        {"overlong backslash, three bytes",
         "a\xE0\x81\x9C"
         "b",
         "ab"},
        {"surrogate",
         "a\xED\xA0\x80"
         "b",
         "ab"},
        {"beyond U+10FFFF",
         "a\xF4\x90\x80\x80"
         "b",
         "ab"},
        {"five-byte form",
         "a\xF8\x88\x80\x80\x80"
         "b",
         "ab"},
        {"lead byte before a letter",
         "a\xE0"
         "bc",
         "abc"},
        {"two of three bytes before a letter",
         "a\xE2\x84"
         "bc",
         "abc"},
        {"lead byte before a slash", "a\xD0/b", "a/b"},
        {"cut off at the end", "ab\xD0", "ab"},
        {"stray continuation byte",
         "a\x80"
         "b",
         "ab"},
        {"outside the first plane",
         "a\xF0\x9F\x98\x80"
         "b",
         "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must fail and keep exactly the bytes around the bad sequence.
        EncodedText encoded = FromUtf8(CodePage::Cp1251, c.utf8);
        EXPECT_FALSE(encoded.ok());
        EXPECT_EQ(encoded.bytes, c.bytes);
    }
}

// The character that the C library's converter gives for one byte of a code page; nothing when
// the page leaves the byte undefined.
std::optional<char32_t> SystemDecode(iconv_t converter, unsigned char byte) {
    // Resets the converter's state, so nothing from the previous byte carries over.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char in[1] = {static_cast<char>(byte)};
    // Room for four UTF-32 characters, more than one byte can produce.
    char32_t out[4] = {};
    char* inPointer = in;
    char* outPointer = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    // A failed conversion means the page leaves this byte undefined.
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) ==
        static_cast<std::size_t>(-1))
        return std::nullopt;
    // Some converters hold a letter back until they know no combining mark follows.
    iconv(converter, nullptr, nullptr, &outPointer, &outLeft);
    // Exactly one UTF-32 character must come out; none, or more than one, counts as undefined.
    if (sizeof out - outLeft != sizeof(char32_t)) return std::nullopt;
    return out[0];
}

TEST(CodePage, EveryDefinedByteMatchesTheSystemConverter) {
    struct Case {
        CodePage page;
        const char* systemName;
    } cases[] = {
        {CodePage::Cp874, "CP874"},   {CodePage::Cp866, "CP866"},   {CodePage::Cp1250, "CP1250"},
        {CodePage::Cp1251, "CP1251"}, {CodePage::Cp1252, "CP1252"}, {CodePage::Cp1253, "CP1253"},
        {CodePage::Cp1254, "CP1254"}, {CodePage::Cp1255, "CP1255"}, {CodePage::Cp1256, "CP1256"},
        {CodePage::Cp1257, "CP1257"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.systemName);
        // iconv_open takes the target encoding first and the source second, so this converter
        // reads the page and writes UTF-32LE.
        iconv_t converter = iconv_open("UTF-32LE", c.systemName);
        ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
        for (int byte = 0; byte < 256; ++byte) {
            SCOPED_TRACE(byte);
            // Bytes the system leaves undefined are not compared here; the round-trip test above
            // covers them.
            if (auto expected = SystemDecode(converter, static_cast<unsigned char>(byte))) {
                EXPECT_EQ(
                    static_cast<char32_t>(ByteToUnicode(c.page, static_cast<unsigned char>(byte))),
                    *expected);
            }
        }
        // Each page's converter is closed before the next one is opened.
        iconv_close(converter);
    }
}

}  // namespace
}  // namespace tamarel
