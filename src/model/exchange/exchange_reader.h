// Reading exchange files: the one reader of the format exchange_writer writes. It only parses;
// exchange_import merges what it read into a database.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

// Longest line taken from an exchange file; the rest of a longer line is dropped.
inline constexpr std::size_t kExchangeLineLimit = 5000;
// Most content pairs (first side, second side) a card takes from a file.
inline constexpr std::size_t kExchangeContentPairLimit = 99;
// Where a tagged line is expected, a line beginning with this stands for the tag with no value.
inline constexpr std::string_view kEmptyTaggedLine = "///";

// The bytes that an ExchangeFile's cards and headers view: the file as read and the texts a
// reader made (converted from Unicode, or built). They are kept in blocks that never move, so
// the views stay valid while the file is moved; an ExchangeFile therefore cannot be copied.
// A large import then costs no string per line.
class ExchangeTexts {
  public:
    // A copy of `text` that lives as long as this store.
    std::string_view Keep(std::string_view text);
    // A copy of the list of views (not of the texts they view), for a card's content.
    std::span<const std::string_view> KeepLines(std::span<const std::string_view> lines);

  private:
    template <typename T>
    struct Blocks {
        std::vector<std::unique_ptr<T[]>> blocks;
        std::size_t used = 0;      // elements used in the last block
        std::size_t capacity = 0;  // size of the last block
        T* Take(std::size_t count);
    };
    Blocks<char> bytes_;
    Blocks<std::string_view> lines_;
};

// Texts are views into the ExchangeFile's ExchangeTexts (or into static storage).
struct ExchangeCard {
    long line = 0;                          // 1-based number of its headword line in the file
    std::string_view headword;              // the "И:" value; "-&old#new" asks for a rename
    std::string_view date;                  // the "Д:" value as stored ("yy.mm.dd" or "")
    int repetitions = 0;                    // "П:" (an empty or negative value reads as 0)
    int errors = 0;                         // "О:"
    std::span<const std::string_view> content;  // content lines as stored (KeepLines)
};

struct ExchangeTheme {
    long line = 0;  // 1-based number of its "L:" line
    // The values of the twelve header lines, in the order of tags::kThemeHeader.
    std::array<std::string_view, 12> header;
    std::vector<ExchangeCard> cards;

    // The name as themes are matched: the "L:" value before "#", trailing blanks cut.
    std::string_view MatchName() const;
    // True when "I:" carries the date of a frozen export (the card dates move by the time since).
    bool HasExportDate() const { return header[1].size() > 1; }
};

// A part of the file that could not be read; the theme it belongs to is left out whole.
struct ExchangeProblem {
    long line = 0;         // 1-based
    std::string found;     // the line as read (cp1251), or a description for a binary file
    std::string expected;  // the tag that should have opened it ("" for a binary file)
};

struct ExchangeFile {
    ExchangeTexts texts;                // what the themes' views point into
    std::vector<ExchangeTheme> themes;  // every theme read whole, in file order
    std::vector<ExchangeProblem> problems;
    bool damaged() const { return !problems.empty(); }
};

// Reads the bytes of an exchange file (cp1251, CR LF, LF or CR line ends). A theme is its "L:"
// line and the eleven further header lines in their order, then its cards: "И:", "Д:", "П:",
// "О:" in order, then content lines up to the next "И:" or "L:" line. A wrong line drops its
// theme, is reported with its number, and reading goes on at the next "L:" line. A file holding
// a NUL byte is not text: nothing is read from it. The bytes are copied into the result's texts.
ExchangeFile ParseExchange(std::string_view bytes);

// The problem as one line for a message (cp1251).
std::string DescribeProblem(const ExchangeProblem& problem);

}  // namespace tamarel
