#include "model/language/codepage.h"

#include <gtest/gtest.h>

#include <string>

#include "model/language/cp1251_literal.h"

namespace tamarel {
namespace {

const CodePage kAllPages[] = {CodePage::Cp874,  CodePage::Cp866,  CodePage::Cp1250, CodePage::Cp1251,
                              CodePage::Cp1252, CodePage::Cp1253, CodePage::Cp1254, CodePage::Cp1255,
                              CodePage::Cp1256, CodePage::Cp1257};

std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

TEST(CodePage, EveryByteOfEveryPageRoundTrips) {
    for (CodePage page : kAllPages) {
        SCOPED_TRACE(static_cast<int>(page));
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charset);
        EXPECT_EQ(ByteToUnicode(CodePageOfCharset(c.charset), c.byte), c.expected);
    }
    EXPECT_EQ(ByteToUnicode(CodePage::Cp866, 0x80), u'А');
}

TEST(CodePage, UnencodableCharacterIsReportedNotReplaced) {
    auto encoded = EncodeFromUtf16(CodePage::Cp1251, u"ab\u00E4c");
    EXPECT_FALSE(encoded.ok());
    EXPECT_EQ(encoded.firstUnencodable, 2u);
    EXPECT_EQ(encoded.bytes, "abc");
}

TEST(CodePage, Cp866RecodesToCp1251) {
    EXPECT_EQ(Recode(CodePage::Cp866, CodePage::Cp1251, "\x8F\xE0\xA8\xA2\xA5\xE2 \xC4"),
              "Привет ?"_cp1251);
}

TEST(CodePage, Cp1251Case) {
    EXPECT_EQ(UpperCp1251("ёжик їєґ abc"_cp1251), "ЁЖИК ЇЄҐ ABC"_cp1251);
    EXPECT_EQ(LowerCp1251("ЁЖИК ЎІ XYZ"_cp1251), "ёжик ўі xyz"_cp1251);
}

TEST(CodePage, LiteralMatchesRuntimeDecoding) {
    constexpr std::string_view tag = "И:"_cp1251;
    static_assert(tag.size() == 2 && tag[0] == '\xC8' && tag[1] == ':');
    EXPECT_EQ(ToUtf8(CodePage::Cp1251, "Дом №5"_cp1251), "Дом №5");
}

TEST(CodePage, WindowsColourNumbers) {
    EXPECT_EQ(RgbOfWindowsColour(15662588), (Rgb{252, 253, 238}));
    EXPECT_EQ(WindowsColourOf({252, 253, 238}), 15662588u);
}

}  // namespace
}  // namespace tamarel

namespace tamarel {
namespace {

TEST(CodePage, FromUtf8) {
    EXPECT_EQ(FromUtf8(CodePage::Cp1251, "/home/я/DB.tl").bytes, "/home/я/DB.tl"_cp1251);
    EXPECT_FALSE(FromUtf8(CodePage::Cp1251, "日本").ok());
    EXPECT_FALSE(FromUtf8(CodePage::Cp1251, "bad\xFF").ok());
    EXPECT_EQ(FromUtf8(CodePage::Cp1252, "Müller").bytes, "M\xFCller");
}

}  // namespace
}  // namespace tamarel
