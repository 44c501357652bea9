// "Текст"_cp1251: a UTF-8 source literal turned into cp1251 bytes at compile time.
//
// The database tags and many fixed texts are Cyrillic; writing them through this literal keeps
// the source readable and makes a character that cp1251 cannot hold a compile error.
#pragma once

#include <cstddef>
#include <string_view>

#include "model/language/cp1251_table.h"

namespace tamarel {
namespace cp1251_detail {

template <std::size_t N>
struct Utf8Literal {
    char chars[N]{};
    constexpr Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
    }
};

template <std::size_t N>
struct Bytes {
    char chars[N]{};
    std::size_t size = 0;
};

constexpr char ByteOf(char32_t code) {
    if (code < 0x80) return static_cast<char>(code);
    for (int b = 0x80; b < 0x100; ++b)
        if (codepage_detail::kCp1251[b] == code) return static_cast<char>(b);
    throw "character not in code page 1251";  // reaching this at compile time is the error
}

template <std::size_t N>
constexpr Bytes<N> Convert(const Utf8Literal<N>& text) {
    Bytes<N> out;
    std::size_t i = 0;
    while (i + 1 < N) {
        auto lead = static_cast<unsigned char>(text.chars[i]);
        char32_t code = lead;
        int extra = 0;
        if (lead >= 0xF0) { code = lead & 0x07; extra = 3; }
        else if (lead >= 0xE0) { code = lead & 0x0F; extra = 2; }
        else if (lead >= 0xC0) { code = lead & 0x1F; extra = 1; }
        ++i;
        for (int k = 0; k < extra; ++k, ++i)
            code = (code << 6) | (static_cast<unsigned char>(text.chars[i]) & 0x3F);
        out.chars[out.size++] = ByteOf(code);
    }
    return out;
}

template <Utf8Literal Text>
inline constexpr auto kConverted = Convert(Text);

}  // namespace cp1251_detail

template <cp1251_detail::Utf8Literal Text>
constexpr std::string_view operator""_cp1251() {
    return {cp1251_detail::kConverted<Text>.chars, cp1251_detail::kConverted<Text>.size};
}

}  // namespace tamarel
