#include "model/language/codepage.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/language/codepage_tables.h"
#include "model/language/cp1251_table.h"

namespace tamarel {
namespace {

using namespace codepage_detail;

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
    static const std::array<ReverseTable, kPageCount> tables = [] {
        std::array<ReverseTable, kPageCount> all{};
        for (int p = 0; p < kPageCount; ++p) {
            const char16_t* table = TableOf(static_cast<CodePage>(p));
            auto& entries = all[p].entries;
            for (int b = 0; b < 128; ++b)
                entries[b] = {table[128 + b], static_cast<unsigned char>(128 + b)};
            std::sort(entries.begin(), entries.end());
        }
        return all;
    }();
    return tables[static_cast<int>(page)];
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

EncodedText EncodeFromUtf16(CodePage page, std::u16string_view text) {
    EncodedText result;
    result.bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (auto byte = UnicodeToByte(page, text[i]))
            result.bytes.push_back(static_cast<char>(*byte));
        else if (result.ok())
            result.firstUnencodable = i;
    }
    return result;
}

std::string ToUtf8(CodePage page, std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        char16_t c = ByteToUnicode(page, b);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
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

EncodedText FromUtf8(CodePage page, std::string_view utf8) {
    std::u16string wide;
    wide.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = lead < 0x80 || lead >= 0xC0;
        ++i;
        for (int k = 0; k < extra && valid; ++k, ++i) {
            if (i >= utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) valid = false;
            else code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        }
        // Anything that is not a character of the first plane cannot be in a code page.
        wide.push_back(valid && code <= 0xFFFF ? static_cast<char16_t>(code) : u'\uFFFF');
    }
    return EncodeFromUtf16(page, wide);
}

std::string Recode(CodePage from, CodePage to, std::string_view bytes, char missing) {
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
    std::string out(text);
    for (char& c : out) c = static_cast<char>(kCp1251Upper[static_cast<unsigned char>(c)]);
    return out;
}

std::string LowerCp1251(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(kCp1251Lower[static_cast<unsigned char>(c)]);
    return out;
}

Rgb RgbOfWindowsColour(std::uint32_t colour) {
    return {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
            static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
}

std::uint32_t WindowsColourOf(Rgb rgb) {
    return static_cast<std::uint32_t>(rgb.red) | (static_cast<std::uint32_t>(rgb.green) << 8) |
           (static_cast<std::uint32_t>(rgb.blue) << 16);
}

}  // namespace tamarel
