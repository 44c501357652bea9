// Keyboard key tables (cp1251): position i of a table and of its partner are the same key on a
// US and on a Russian keyboard. The short tables pair with each other, and so do the long ones.
#pragma once

#include <string_view>

#include "model/language/cp1251_literal.h"

namespace tamarel::key_tables {

inline constexpr std::string_view kCyrillicShort =
    "йцукенгшщзхъфывапролджэячсмитьбюёЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬ.ЁБЮ,;"_cp1251;
inline constexpr std::string_view kLatinShort =
    "qwertyuiop[]asdfghjkl;'zxcvbnm,.`QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM/~<>?|";
inline constexpr std::string_view kCyrillicLong =
    "ёйцукенгшщзхъфывапролджэячсмитьбю.ЁЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ.ХЪЖЭБЮ,Ё;,"_cp1251;
inline constexpr std::string_view kLatinLong =
    "`qwertyuiop[]asdfghjkl;'zxcvbnm,./`QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,./{}:\"<>?~жб"_cp1251;

static_assert(kCyrillicShort.size() == 69 && kLatinShort.size() == 69);
static_assert(kCyrillicLong.size() == 78 && kLatinLong.size() == 78);

}  // namespace tamarel::key_tables
