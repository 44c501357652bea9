// The four kinds of fixed-width field that make up the settings files, and the text scrambler.
//
// The files have no header and no field names: a reader and a writer agree field by field on
// the kind and width of each field. Writers append to a byte string; readers walk one with a
// cursor and report a field they could not read (cut short by the end of the file, or holding
// no number at all) as nothing, so the caller keeps its default for it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tamarel {

enum class FieldKind {
    Number,  // 10 bytes: decimal text of a signed integer, then 0 bytes
    Real,    // 10 bytes: "%3.1f", blank padded
    Pair,    // 10 bytes: two integers of 5 blank-padded characters each
    Text,    // n bytes: scrambled text, blank padded
};

inline constexpr int kNumberFieldWidth = 10;
inline constexpr int kPairHalfWidth = 5;

// The range of values that each kind stores without losing digits; writers clamp to it.
inline constexpr int kSmallestStoredNumber = -999'999'999;  // "-2147483648" needs 11 bytes
inline constexpr int kSmallestStoredPairValue = -9'999;
inline constexpr int kLargestStoredPairValue = 99'999;
inline constexpr double kLargestStoredReal = 99'999'999.0;

// The scrambler's constants. Any change makes existing settings files unreadable.
inline constexpr int kScrambleModulus = 7;
inline constexpr int kScrambleStartShift = 5;  // below the modulus, so both directions agree

// Scrambles `plain` as a text field stores it. A 0 byte ends the scrambled part.
std::string ScrambleText(std::string_view plain);
// Reverses ScrambleText over every byte: a stored byte that happens to be 0 (which the
// scrambling produces for some Cyrillic letters) does not end the text.
std::string DescrambleText(std::string_view stored);

class FieldWriter {
  public:
    void Number(int value);
    void Real(double value);
    void Pair(int first, int second);
    // The text is cut at its first 0 byte and at `width`, padded with blanks, then scrambled.
    void Text(std::string_view text, int width);

    const std::string& bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

  private:
    std::string bytes_;
};

class FieldReader {
  public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    // Each call consumes its field's width (or what is left of the input).
    // Nothing when the field is cut short or holds no digits.
    std::optional<int> Number();
    std::optional<double> Real();
    // Nothing when the field is cut short; an empty half reads as -1.
    std::optional<std::pair<int, int>> Pair();
    // The descrambled text up to its first 0 byte, blanks trimmed at both ends;
    // nothing when the field is cut short.
    std::optional<std::string> Text(int width);

    std::size_t position() const { return position_; }

  private:
    std::optional<std::string_view> Take(int width);

    std::string_view bytes_;
    std::size_t position_ = 0;
};


}  // namespace tamarel
