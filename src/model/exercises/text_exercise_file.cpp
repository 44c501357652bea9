/*
 * Turns exercise file bytes into a TextExercise and back. ReadTextExercise splits the bytes into
 * lines, rejects a wrong header, a wrong mode digit or an overlong text, decodes the values, then
 * reads notes and estimates when present and collects the numbers of lines it could not use.
 * WriteTextExercise writes the same fields in the same order as eight CR LF lines.
 * LoadTextExercise and SaveTextExercise wrap these two around the file input and output helpers.
 * Values pass through LineOf on writing and ValueOf on reading, so a '\n' goes out as '|' and
 * comes back as '\n'.
 */
#include "model/exercises/text_exercise_file.h"

#include <array>
#include <charconv>

#include "model/shell/file_io.h"

namespace tamarel {
namespace {

constexpr std::string_view kHeader = "tlt=";
constexpr std::string_view kLineEnd = "\r\n";
// The header plus texts A and B and the two answers; notes and estimates are optional.
constexpr std::size_t kLeastLines = 5;
constexpr std::size_t kNotesLine = 5;  // 0-based
constexpr std::size_t kEstimate1Line = 6;
constexpr std::size_t kEstimate2Line = 7;
// Any non-empty line from this 0-based index on is reported as unread.
constexpr std::size_t kLinesWritten = 8;

// Splits on '\n' and drops one '\r' before it. A final line break adds no empty line, because the
// loop stops when start reaches the end. Example: "a\r\nb\r\n" gives "a" and "b".
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::string_view line = bytes.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// A stored value as the window holds it: "|" as line breaks, runs of "-" as one.
std::string ValueOf(std::string_view line) {
    std::string value = ReduceHyphenRuns(line);
    for (char& c : value)
        if (c == '|') c = '\n';
    return value;
}

// A value as one line of the file.
std::string LineOf(std::string_view value) {
    std::string line;
    line.reserve(value.size());
    for (char c : value) {
        // A CR LF in a value thus becomes a single '|'.
        if (c == '\r') continue;
        line += c == '\n' ? '|' : c;
    }
    return line;
}

// "0" + the line read as a whole number; nothing when it is not one. Neither reading nor
// writing follows the locale: a decimal comma would make the file unreadable elsewhere.
std::optional<float> EstimateOf(std::string_view line) {
    // The leading "0" lets ".5" read as 0.5 and an empty line read as 0.
    std::string text = "0" + std::string(line);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Any character left after the number, such as a trailing blank, makes the line unreadable.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string EstimateText(double value) {
    std::array<char, 32> buffer{};
    // Fixed notation with one decimal. Example: 10 gives "10.0".
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                             std::chars_format::fixed, 1)
                   .ptr;
    return std::string(buffer.data(), end);
}

namespace {}  // namespace

// Example: "a---b-c" gives "a-b-c"; empty text stays empty.
std::string ReduceHyphenRuns(std::string_view text) {
    std::string reduced;
    reduced.reserve(text.size());
    for (char c : text)
        if (c != '-' || reduced.empty() || reduced.back() != '-') reduced += c;
    return reduced;
}

TextExerciseRead ReadTextExercise(std::string_view bytes) {
    TextExerciseRead read;
    std::vector<std::string_view> lines = SplitLines(bytes);
    // A rejected file returns no exercise and no unread lines. A first line of just "tlt=" fails
    // here too.
    if (lines.size() < kLeastLines || !lines[0].starts_with(kHeader) ||
        lines[0].size() <= kHeader.size())
        return read;
    char digit = lines[0][kHeader.size()];
    if (digit < '0' || digit > '2') return read;
    // The length is checked on the raw line, where line breaks are still single '|' characters.
    if (lines[1].size() > kMaxExerciseTextLength || lines[2].size() > kMaxExerciseTextLength)
        return read;

    TextExercise exercise;
    exercise.mode = static_cast<ExerciseMode>(digit - '0');
    exercise.textA = ValueOf(lines[1]);
    exercise.textB = ValueOf(lines[2]);
    exercise.answer1 = ValueOf(lines[3]);
    exercise.answer2 = ValueOf(lines[4]);
    // Notes are kept raw, with '|' as their line break and hyphen runs left alone.
    if (lines.size() > kNotesLine) exercise.notes = std::string(lines[kNotesLine]);
    for (std::size_t line : {kEstimate1Line, kEstimate2Line}) {
        if (lines.size() <= line) continue;
        std::optional<float> value = EstimateOf(lines[line]);
        if (!value) {
            read.unreadLines.push_back(static_cast<int>(line) + 1);
            continue;
        }
        (line == kEstimate1Line ? exercise.estimate1 : exercise.estimate2) = *value;
    }
    // Empty lines beyond the written ones, such as a trailing blank line, are ignored.
    for (std::size_t line = kLinesWritten; line < lines.size(); ++line)
        if (!lines[line].empty()) read.unreadLines.push_back(static_cast<int>(line) + 1);
    read.exercise = std::move(exercise);
    return read;
}

std::string WriteTextExercise(const TextExercise& exercise) {
    std::string bytes;
    auto add = [&bytes](std::string_view line) {
        bytes += line;
        bytes += kLineEnd;
    };
    // The mode's integer value 0, 1 or 2 becomes its digit.
    add(std::string(kHeader) + static_cast<char>('0' + static_cast<int>(exercise.mode)));
    add(LineOf(exercise.textA));
    add(LineOf(exercise.textB));
    add(LineOf(exercise.answer1));
    add(LineOf(exercise.answer2));
    add(LineOf(exercise.notes));
    add(EstimateText(exercise.estimate1));
    add(EstimateText(exercise.estimate2));
    return bytes;
}

TextExerciseLoad LoadTextExercise(const std::filesystem::path& file) {
    TextExerciseLoad load;
    FileBytes bytes = ReadWholeFile(file);
    // On a read error, read keeps no exercise and only error is set.
    if (!bytes.ok()) {
        load.error = bytes.error;
        return load;
    }
    load.read = ReadTextExercise(std::string_view(bytes.data.get(), bytes.size));
    return load;
}

std::string SaveTextExercise(const std::filesystem::path& file, const TextExercise& exercise) {
    // The result of WriteFileSafely is passed on unchanged.
    return WriteFileSafely(file, WriteTextExercise(exercise));
}

}  // namespace tamarel
