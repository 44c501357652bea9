// The one place where bytes of a Windows code page meet Unicode.
//
// Every file of the program holds code-page bytes; the model keeps texts as those bytes
// (one byte, one character). Only a window's edge turns them into Unicode, with the code page
// of the character set in force. Every page maps all 256 bytes to distinct code points, so
// any byte string survives a round trip unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tamarel {

enum class CodePage { Cp874, Cp866, Cp1250, Cp1251, Cp1252, Cp1253, Cp1254, Cp1255, Cp1256, Cp1257 };

// The code page that stores text of a Windows font character set: 0 and 2 (symbol) -> 1252,
// 161 -> 1253, 162 -> 1254, 177 -> 1255, 178 -> 1256, 186 -> 1257, 238 -> 1250, 222 -> 874;
// 204, 1 (default) and every other set -> 1251.
CodePage CodePageOfCharset(int charset);

char16_t ByteToUnicode(CodePage page, unsigned char byte);

// The byte that stands for `ch` in `page`, or nothing when the page has no such character.
std::optional<unsigned char> UnicodeToByte(CodePage page, char16_t ch);

std::u16string DecodeToUtf16(CodePage page, std::string_view bytes);

struct EncodedText {
    std::string bytes;
    // Index in the UTF-16 input of the first character the page cannot hold; npos when all fit.
    std::size_t firstUnencodable = std::u16string_view::npos;
    bool ok() const { return firstUnencodable == std::u16string_view::npos; }
};
// Characters the page cannot hold are reported, and left out of `bytes`, or stand there as
// `replacement` when it is not 0 (for a text that is only shown).
EncodedText EncodeFromUtf16(CodePage page, std::u16string_view text, char replacement = '\0');

// For terminals, logs and file names.
std::string ToUtf8(CodePage page, std::string_view bytes);
// UTF-8 (a file name, a command-line parameter) into the page's bytes. Characters the page
// lacks and sequences that are not well-formed UTF-8 (overlong forms, surrogates, cut-off or
// stray bytes) are reported like EncodeFromUtf16 does, each invalid sequence as one character;
// the byte after a broken sequence is read as the start of the next character.
EncodedText FromUtf8(CodePage page, std::string_view utf8, char replacement = '\0');

// Byte-by-byte conversion between two pages; a character the target lacks becomes `missing`.
std::string Recode(CodePage from, CodePage to, std::string_view bytes, char missing = '?');

// Case mapping of cp1251 bytes (Latin, Russian, Ukrainian and the other Cyrillic letters);
// every other byte is returned unchanged.
unsigned char UpperCp1251(unsigned char byte);
unsigned char LowerCp1251(unsigned char byte);
std::string UpperCp1251(std::string_view text);
std::string LowerCp1251(std::string_view text);

// Upper-casing in any page: cp1251 through its own table above; the other pages map each
// byte through Unicode to its capital letter when the page holds one (so "ä" becomes "Ä" in
// cp1252 and "ř" becomes "Ř" in cp1250). Bytes without a capital in the page stay.
unsigned char UpperInPage(CodePage page, unsigned char byte);
std::string UpperInPage(CodePage page, std::string_view text);
// Upper-cases `text` into `out`, reusing its storage (for scans over many lines).
void UpperInPageInto(CodePage page, std::string_view text, std::string& out);

// A Windows colour number 0x00BBGGRR as its three components.
struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
Rgb RgbOfWindowsColour(std::uint32_t colour);
std::uint32_t WindowsColourOf(Rgb rgb);

}  // namespace tamarel
