/*
 * Converts text between the Windows code pages and Unicode, and upper-cases and recodes it, all
 * driven by one 256-entry table per page. Decoding reads a page's table directly. Encoding
 * searches a sorted reverse table of each page's upper 128 bytes, built once on first use.
 * FromUtf8 first decodes UTF-8 into UTF-16 and then shares EncodeFromUtf16's reporting. Upper-case
 * tables are also built once per page, and the enum's order is the index into both cached arrays.
 */
#include "model/language/codepage.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/language/codepage_tables.h"
#include "model/language/cp1251_table.h"

namespace tamarel {
namespace {

using namespace codepage_detail;

// A value outside the ten named pages falls through the switch to the cp1251 table.
const char16_t* TableOf(CodePage page) {
    switch (page) {
        case CodePage::Cp874: return kCp874;
        case CodePage::Cp866: return kCp866;
        case CodePage::Cp1250: return kCp1250;
        case CodePage::Cp1251: return kCp1251;
        case CodePage::Cp1252: return kCp1252;
        case CodePage::Cp1253: return kCp1253;
        case CodePage::Cp1254: return kCp1254;
        case CodePage::Cp1255: return kCp1255;
        case CodePage::Cp1256: return kCp1256;
        case CodePage::Cp1257: return kCp1257;
    }
    return kCp1251;
}

constexpr int kPageCount = 10;

// Upper half of a page sorted by code point, for encoding by binary search.
struct ReverseTable {
    std::array<std::pair<char16_t, unsigned char>, 128> entries;
};

const ReverseTable& ReverseOf(CodePage page) {
    // Built once, on the first call, as a function-local static; table p belongs to the enum value
    // p, so kPageCount must equal the enum's count. Bytes below 0x80 are left out because
    // UnicodeToByte answers them without a table.
    static const std::array<ReverseTable, kPageCount> tables = [] {
        std::array<ReverseTable, kPageCount> all{};
        for (int p = 0; p < kPageCount; ++p) {
            const char16_t* table = TableOf(static_cast<CodePage>(p));
            auto& entries = all[p].entries;
            for (int b = 0; b < 128; ++b)
                entries[b] = {table[128 + b], static_cast<unsigned char>(128 + b)};
            // Pairs sort by code point first; a page maps its bytes to distinct code points, so
            // each code point appears at most once and one lower_bound finds it.
            std::sort(entries.begin(), entries.end());
        }
        return all;
    }();
    return tables[static_cast<int>(page)];
}

struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 1;  // bytes taken; at least 1
    bool valid = false;
};

// The character that starts at `i`. Only well-formed UTF-8 counts: an overlong form (such as
// C0 AF for "/"), a surrogate, a value above U+10FFFF, a stray continuation byte or a lead byte
// without all its continuation bytes is not valid. An invalid sequence takes its lead byte and
// the continuation bytes that did fit, never the byte that broke it, which starts the next one.
Utf8Character Utf8CharacterAt(std::string_view utf8, std::size_t i) {
    // Precondition: i < utf8.size(). The caller steps by `length`, which is at least 1, so a scan
    // always advances.
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) return {lead, 1, true};
    int extra = 0;
    char32_t smallest = 0;
    // Leads C0 and C1 fall to the invalid branch, as they could only begin overlong two-byte
    // forms; leads above F4 would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        smallest = 0x10000;
    } else {
        return {};
    }
    // The lead keeps only its payload bits: 0x3F >> 1 = 0x1F for a two-byte lead, 0x0F for three
    // bytes, 0x07 for four.
    char32_t code = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const std::size_t at = i + static_cast<std::size_t>(k);
        if (at >= utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80)
            return {0, static_cast<std::size_t>(k), false};
        code = (code << 6) | (static_cast<unsigned char>(utf8[at]) & 0x3F);
    }
    const auto length = static_cast<std::size_t>(extra + 1);
    // Example: E0 80 80 decodes to 0, below 0x800, so it is an overlong form and invalid, yet all
    // three bytes are taken.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {0, length, false};
    return {code, length, true};
}

}  // namespace

CodePage CodePageOfCharset(int charset) {
    switch (charset) {
        case 0:
        case 2: return CodePage::Cp1252;
        case 161: return CodePage::Cp1253;
        case 162: return CodePage::Cp1254;
        case 177: return CodePage::Cp1255;
        case 178: return CodePage::Cp1256;
        case 186: return CodePage::Cp1257;
        case 222: return CodePage::Cp874;
        case 238: return CodePage::Cp1250;
        default: return CodePage::Cp1251;
    }
}

char16_t ByteToUnicode(CodePage page, unsigned char byte) { return TableOf(page)[byte]; }

std::optional<unsigned char> UnicodeToByte(CodePage page, char16_t ch) {
    // Code page 866 differs from ASCII only above 0x7F, like every Windows page.
    if (ch < 0x80) return static_cast<unsigned char>(ch);
    const auto& entries = ReverseOf(page).entries;
    // Searching with byte 0 lands on the first pair whose code point is not below ch.
    auto it = std::lower_bound(entries.begin(), entries.end(), std::pair<char16_t, unsigned char>{ch, 0});
    if (it != entries.end() && it->first == ch) return it->second;
    return std::nullopt;
}

std::u16string DecodeToUtf16(CodePage page, std::string_view bytes) {
    const char16_t* table = TableOf(page);
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) text[i] = table[static_cast<unsigned char>(bytes[i])];
    return text;
}

EncodedText EncodeFromUtf16(CodePage page, std::u16string_view text, char replacement) {
    EncodedText result;
    result.bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (auto byte = UnicodeToByte(page, text[i])) {
            result.bytes.push_back(static_cast<char>(*byte));
            continue;
        }
        if (replacement != '\0') result.bytes.push_back(replacement);
        // Only the first index is kept, because ok() is true only until it is set. With
        // replacement 0 the character is dropped, so `bytes` can be shorter than the input.
        if (result.ok()) result.firstUnencodable = i;
    }
    return result;
}

std::string ToUtf8(CodePage page, std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    // ByteToUnicode yields at most U+FFFF, so each byte needs one to three UTF-8 bytes; reserving
    // twice the size only sets a starting capacity.
    for (unsigned char b : bytes) {
        char16_t c = ByteToUnicode(page, b);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // Example: U+0416 becomes 0xC0 | 0x10 = D0, then 0x80 | 0x16 = 96.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

EncodedText FromUtf8(CodePage page, std::string_view utf8, char replacement) {
    std::u16string wide;
    wide.reserve(utf8.size());
    // `i` counts UTF-8 bytes, while firstUnencodable counts entries of `wide`, one per decoded
    // sequence.
    for (std::size_t i = 0; i < utf8.size();) {
        Utf8Character c = Utf8CharacterAt(utf8, i);
        i += c.length;
        // U+FFFF is in no code page: a sequence that is not UTF-8, or a character beyond the
        // first plane, is reported as a character the page cannot hold.
        wide.push_back(c.valid && c.code <= 0xFFFF ? static_cast<char16_t>(c.code) : u'\uFFFF');
    }
    return EncodeFromUtf16(page, wide, replacement);
}

std::string Recode(CodePage from, CodePage to, std::string_view bytes, char missing) {
    // Every output byte starts as `missing` and is overwritten only when the target page holds the
    // character, so the output keeps the input's length.
    std::string out(bytes.size(), missing);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (auto b = UnicodeToByte(to, ByteToUnicode(from, static_cast<unsigned char>(bytes[i]))))
            out[i] = static_cast<char>(*b);
    }
    return out;
}

unsigned char UpperCp1251(unsigned char byte) { return kCp1251Upper[byte]; }
unsigned char LowerCp1251(unsigned char byte) { return kCp1251Lower[byte]; }

std::string UpperCp1251(std::string_view text) {
    // Maps a copy byte by byte, so the length never changes.
    std::string out(text);
    for (char& c : out) c = static_cast<char>(kCp1251Upper[static_cast<unsigned char>(c)]);
    return out;
}

std::string LowerCp1251(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(kCp1251Lower[static_cast<unsigned char>(c)]);
    return out;
}

namespace {

// The capital of a small letter of the scripts the Windows pages hold (Latin with its
// Latin-1 and Extended-A letters, Greek, Cyrillic); every other character is its own.
char16_t CapitalOf(char16_t c) {
    if (c >= u'a' && c <= u'z') return c - 0x20;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // In 0x100–0x137 and 0x14A–0x177 the even code is the capital (0x101 gives 0x100); in
    // 0x139–0x148 and 0x179–0x17E the odd one is (0x13A gives 0x139). 0x131 and 0xF7 stay as they
    // are.
    if (c >= 0x100 && c <= 0x137 && c != 0x131) return c & 1 ? c - 1 : c;
    if (c >= 0x139 && c <= 0x148) return c & 1 ? c : c - 1;
    if (c >= 0x14A && c <= 0x177) return c & 1 ? c - 1 : c;
    if (c >= 0x179 && c <= 0x17E) return c & 1 ? c : c - 1;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    // Tested before the 0x3B1–0x3CB range, which would otherwise turn it into 0x3A2.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (c >= 0x490 && c <= 0x4BF) return c & 1 ? c - 1 : c;
    return c;
}

struct UpperTables {
    std::array<std::array<unsigned char, 256>, 10> tables{};
    UpperTables() {
        for (int p = 0; p < 10; ++p) {
            auto page = static_cast<CodePage>(p);
            for (int b = 0; b < 256; ++b) {
                auto byte = static_cast<unsigned char>(b);
                // cp1251 keeps its own table. The other pages go through Unicode, and a byte stays
                // as it is when its capital has no byte in the page.
                if (page == CodePage::Cp1251) {
                    tables[p][b] = kCp1251Upper[byte];
                    continue;
                }
                auto capital = UnicodeToByte(page, CapitalOf(ByteToUnicode(page, byte)));
                tables[p][b] = capital ? *capital : byte;
            }
        }
    }
};

const std::array<unsigned char, 256>& UpperTableOf(CodePage page) {
    // Built on first use, for all ten pages at once.
    static const UpperTables upper;
    return upper.tables[static_cast<int>(page)];
}

}  // namespace

unsigned char UpperInPage(CodePage page, unsigned char byte) {
    return UpperTableOf(page)[byte];
}

std::string UpperInPage(CodePage page, std::string_view text) {
    std::string out;
    UpperInPageInto(page, text, out);
    return out;
}

void UpperInPageInto(CodePage page, std::string_view text, std::string& out) {
    const auto& table = UpperTableOf(page);
    // Resizing to the text's length reuses the storage `out` already has, so repeated calls on
    // similar lines need no new allocation.
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
}

// Red is the low byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33. The top byte is
// ignored.
Rgb RgbOfWindowsColour(std::uint32_t colour) {
    return {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
            static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
}

// The inverse of RgbOfWindowsColour; the top byte is always 0.
std::uint32_t WindowsColourOf(Rgb rgb) {
    return static_cast<std::uint32_t>(rgb.red) | (static_cast<std::uint32_t>(rgb.green) << 8) |
           (static_cast<std::uint32_t>(rgb.blue) << 16);
}

}  // namespace tamarel
