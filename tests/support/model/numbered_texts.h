// Language texts that name themselves: text N reads "#N", so a test sees which text was shown.
#pragma once

#include <string>

#include "model/language/language_texts.h"

namespace tamarel::testing {

inline LanguageTexts NumberedTexts() {
    LanguageTexts texts;
    for (int key = 1; key < 1100; ++key) texts.SetText(key, "#" + std::to_string(key));
    return texts;
}

// What text `key` reads in NumberedTexts.
inline std::string Key(int key) {
    return "#" + std::to_string(key);
}

}  // namespace tamarel::testing
