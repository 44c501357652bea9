// The benchmarks' database at the size the program must stay instant on: 100 000 cards in 100
// themes (about 13.5 MB of cp1251 text), the first theme holding 10 000 of them. Every card
// has a transcription, a learning state (some with errors) and two rows of texts.
#pragma once

#include <string>

namespace tamarel::bench {

inline constexpr int kGeneratedThemes = 100;
inline constexpr int kGeneratedCards = 100000;
inline constexpr int kGeneratedBigTheme = 10000;  // the first theme's cards

// The file's bytes, with CR LF line ends; built once.
const std::string& GeneratedDatabaseBytes();

}  // namespace tamarel::bench
