/*
 * Decides what the message window shows and at what size. It picks a greeting from the sample
 * file's lines, sizes the font from a text's length, and shrinks the window for wait messages. It
 * also keeps the running title of a progress run. Both layouts start from the designed window size
 * and differ only in how their font is derived.
 */
#include "model/prompter/message_layout.h"

#include <algorithm>

#include "model/database/base_lines.h"
#include "model/shell/file_io.h"

namespace tamarel {

namespace {

constexpr int kLargestFontSize = 20;
constexpr int kFontSizeScale = 500;  // points times characters, roughly, that fill the window
constexpr int kSmallestFontSize = 8;
constexpr int kLowestSizeLimit = 10;  // a smaller limit in the settings means no limit
constexpr int kWaitNumerator = 10;
constexpr int kWaitDenominator = 13;

}  // namespace

std::string DrawGreetingLine(const std::vector<std::string>& sampleLines,
                             const RandomBelow& randomBelow) {
    // The fallback stands last, so a draw over all lines but the last never reaches it unless
    // it is the only one.
    const int lines = static_cast<int>(sampleLines.size());
    if (lines == 0) return std::string(kFallbackGreeting);
    // Without a random source the first line is always taken; the clamp keeps a draw outside
    // 0..lines-1 on a real line.
    const int drawn = randomBelow ? randomBelow(lines) : 0;
    return sampleLines[static_cast<std::size_t>(std::clamp(drawn, 0, lines - 1))];
}

std::vector<std::string> ReadSampleLines(const std::filesystem::path& sample) {
    FileBytes bytes = ReadWholeFile(sample);
    if (!bytes.ok()) return {};
    // The whole file is split into lines, and each line is copied into its own string.
    BaseLines lines = BaseLines::FromFileBytes(std::move(bytes.data), bytes.size);
    std::vector<std::string> result;
    result.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) result.emplace_back(lines[i]);
    return result;
}

int MessageFontSize(int characters, int sizeLimit) {
    // Adding 1 to the length keeps an empty text from dividing by zero (0 characters gives 508,
    // capped to 20). For 60 characters, 500/61 = 8 and 8 + 8 = 16. From 500 characters on, the
    // quotient is 0, so the size stays at 8.
    int size = std::min(kLargestFontSize, kFontSizeScale / (characters + 1) + kSmallestFontSize);
    // With a limit of 12 and a size of 16, the result is 12. A limit of 9 is ignored, and the size
    // stays 16.
    if (sizeLimit >= kLowestSizeLimit) size = std::min(size, sizeLimit);
    return size;
}

MessageLayout GreetingLayout(std::string_view greeting, int sizeLimit) {
    MessageLayout layout;
    layout.fontSize = MessageFontSize(static_cast<int>(greeting.size()), sizeLimit);
    return layout;
}

MessageLayout WaitMessageLayout(std::string_view waitText, int sizeLimit) {
    MessageLayout layout;
    // Integer arithmetic: 287*10/13 = 220 and 130*10/13 = 100 pixels.
    layout.width = kMessageWindowWidth * kWaitNumerator / kWaitDenominator;
    layout.height = kMessageWindowHeight * kWaitNumerator / kWaitDenominator;
    // A 30-character wait text is sized as 60 characters, giving 16 points.
    layout.fontSize = MessageFontSize(2 * static_cast<int>(waitText.size()), sizeLimit);
    return layout;
}

void ProgressTitle::Begin(std::string title) {
    title_ = std::move(title);
    number_ = 0;
}

const std::string& ProgressTitle::Step() {
    // The cut applies to the current title, which may already end in earlier numbers. For a
    // 25-character title, each step gives its first 20 characters plus "1", then "2", and so on.
    title_ = title_.substr(0, kKeptCharacters) + std::to_string(number_ + 1);
    ++number_;
    return title_;
}

}  // namespace tamarel
