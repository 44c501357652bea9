/*
 * Turns settings values into fixed-width fields and back. FieldWriter appends each field to one
 * byte string, and FieldReader takes the same widths from a byte view in the same order, so a
 * reader must call its methods in the order the writer was called. Numbers are padded with NUL
 * bytes. Reals and pair halves are padded with blanks. Texts are padded with blanks and then
 * shifted character by character, and DescrambleText undoes that shift when reading.
 */
#include "model/shell/settings_fields.h"

#include "model/database/text_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>

namespace tamarel {
namespace {

// The remainder of a division that truncates toward zero, of a character taken as signed.
int SignedRemainder(char c) {
    // The cast makes bytes above 127, such as cp1251 letters, negative, so they give a negative or
    // zero remainder.
    return static_cast<std::int8_t>(c) % kScrambleModulus;
}

// The shift at each position depends on the previous plain character, so decoding has to feed each
// decoded character back in.
int ShiftAt(std::size_t index, char previousPlain) {
    if (index == 0) return kScrambleStartShift;
    return SignedRemainder(previousPlain) + static_cast<int>(index % kScrambleModulus);
}

std::string PaddedTo(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    text.resize(width);
    return text;
}

std::string DecimalText(long long value) {
    std::array<char, 24> buffer{};
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

}  // namespace

std::string ScrambleText(std::string_view plain) {
    std::string stored(plain);
    char previous = 0;
    // Scrambling stops at the first NUL; that byte and all bytes after it are copied unchanged.
    for (std::size_t i = 0; i < plain.size() && plain[i] != '\0'; ++i) {
        stored[i] = static_cast<char>(static_cast<unsigned char>(plain[i]) - ShiftAt(i, previous));
        previous = plain[i];
    }
    return stored;
}

std::string DescrambleText(std::string_view stored) {
    std::string plain(stored);
    char previous = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        plain[i] = static_cast<char>(static_cast<unsigned char>(stored[i]) + ShiftAt(i, previous));
        // This uses the decoded character, matching ScrambleText, which used the plain one.
        previous = plain[i];
    }
    return plain;
}

void FieldWriter::Number(int value) {
    // Values below kSmallestStoredNumber are stored as that value. The NUL fill is where Number()
    // cuts the field when reading.
    std::string text = DecimalText(std::max(value, kSmallestStoredNumber));
    text.resize(kNumberFieldWidth, '\0');
    bytes_ += text;
}

void FieldWriter::Real(double value) {
    // The value is clamped to the stored range and then written in fixed notation with one
    // decimal, padded with blanks.
    value = std::clamp(value, -kLargestStoredReal, kLargestStoredReal) + 0.0000001;
    // to_chars, unlike printf, never writes a decimal comma under a foreign locale.
    std::array<char, 64> buffer{};
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                             std::chars_format::fixed, 1)
                   .ptr;
    bytes_ += PaddedTo(std::string(buffer.data(), end), kNumberFieldWidth);
}

void FieldWriter::Pair(int first, int second) {
    for (int value : {first, second}) {
        // Each half is clamped to the stored pair range and padded separately to kPairHalfWidth.
        value = std::clamp(value, kSmallestStoredPairValue, kLargestStoredPairValue);
        bytes_ += PaddedTo(DecimalText(value), kPairHalfWidth);
    }
}

void FieldWriter::Text(std::string_view text, int width) {
    // The text is cut at its first NUL, then padded with blanks or cut to exactly `width` bytes
    // before being scrambled.
    text = text.substr(0, text.find('\0'));
    bytes_ += ScrambleText(PaddedTo(std::string(text), static_cast<std::size_t>(width)));
}

std::optional<std::string_view> FieldReader::Take(int width) {
    std::size_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
    std::size_t wanted = static_cast<std::size_t>(width);
    std::size_t start = position_;
    // The position advances even when the field is short. With 5 bytes left and a width of 8, it
    // moves 5 and returns nullopt, so every later Take also fails.
    position_ += std::min(wanted, available);
    if (available < wanted) return std::nullopt;
    return bytes_.substr(start, wanted);
}

std::optional<int> FieldReader::Number() {
    auto field = Take(kNumberFieldWidth);
    if (!field) return std::nullopt;
    return LeadingInteger(field->substr(0, field->find('\0')));
}

std::optional<double> FieldReader::Real() {
    auto field = Take(kNumberFieldWidth);
    if (!field) return std::nullopt;
    std::string_view text = TrimBlanks(field->substr(0, field->find('\0')));
    // from_chars does not accept a leading '+', so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> FieldReader::Pair() {
    auto field = Take(kNumberFieldWidth);
    if (!field) return std::nullopt;
    // A blank or unreadable half becomes -1.
    auto half = [](std::string_view text) { return LeadingInteger(TrimBlanks(text)).value_or(-1); };
    return std::pair{half(field->substr(0, kPairHalfWidth)), half(field->substr(kPairHalfWidth))};
}

std::optional<std::string> FieldReader::Text(int width) {
    auto field = Take(width);
    if (!field) return std::nullopt;
    std::string plain = DescrambleText(*field);
    // If there is no NUL, find returns npos and the min keeps the whole text.
    plain.resize(std::min(plain.size(), plain.find('\0')));
    return std::string(TrimBlanks(plain));
}

}  // namespace tamarel
