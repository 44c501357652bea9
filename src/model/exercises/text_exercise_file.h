// The exercise file of the text translation exercise (extension "tlt"): cp1251 text lines
// ending in CR LF, each stored value on one line with its line breaks written as "|".
//
//   line 1  "tlt=" and the mode digit (0 both directions, 1 forward only, 2 backward only)
//   line 2  text A, the foreign text          line 3  text B, its translation (may be empty)
//   line 4  answer 1 (the forward answer)     line 5  answer 2 (the backward answer)
//   line 6  notes        line 7  estimate 1 as "%3.1f"      line 8  estimate 2 as "%3.1f"
//
// Lines 6 to 8 are missing in older files. The one reader and writer of the format.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

// Text A and text B hold at most this many characters.
inline constexpr std::size_t kMaxExerciseTextLength = 5001;
inline constexpr std::string_view kExerciseExtension = "tlt";
inline constexpr std::string_view kExerciseFolder = "Saved";  // in the program folder

enum class ExerciseMode : int { BothWays = 0, ForwardOnly = 1, BackwardOnly = 2 };

struct TextExercise {
    ExerciseMode mode = ExerciseMode::BothWays;
    std::string textA;  // line breaks as '\n'
    std::string textB;
    std::string answer1;
    std::string answer2;
    std::string notes;  // line breaks as "|"
    float estimate1 = 0;
    float estimate2 = 0;
    friend bool operator==(const TextExercise&, const TextExercise&) = default;
};

struct TextExerciseRead {
    // Nothing when the bytes are no exercise file: fewer than 5 lines, a first line that is not
    // "tlt=" with a mode digit 0, 1 or 2, or a text A or B longer than kMaxExerciseTextLength.
    std::optional<TextExercise> exercise;
    // Lines (1-based) of an opened file that could not be read and were left out: an estimate
    // that is no number, lines a later version may have added. Their values keep the defaults.
    std::vector<int> unreadLines;
};

// Reads an exercise file. In the texts and answers "|" becomes a line break and every run of
// "-" a single "-"; an estimate line is read as a number after a "0" is put in front.
TextExerciseRead ReadTextExercise(std::string_view bytes);

// The bytes of the file: always all eight lines.
std::string WriteTextExercise(const TextExercise& exercise);

// An estimate as the file holds it: "%3.1f" ("7.5", "10.0"), always with a decimal point.
std::string EstimateText(double value);

// Every run of "-" made a single "-".
std::string ReduceHyphenRuns(std::string_view text);

// The file's bytes read and parsed; `error` is the system's reason when it could not be read.
struct TextExerciseLoad {
    TextExerciseRead read;
    std::string error;
};
TextExerciseLoad LoadTextExercise(const std::filesystem::path& file);

// Writes the file through a temporary file renamed over the old one, so a failed or interrupted
// save leaves the old file whole. Returns "" or the error as text.
std::string SaveTextExercise(const std::filesystem::path& file, const TextExercise& exercise);

}  // namespace tamarel
