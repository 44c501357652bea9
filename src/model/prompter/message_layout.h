// What the message window shows and how large: the greeting line drawn from the sample file,
// the font size for a text, the size of the wait message, and the running title of a progress
// run. The window (src/ui/prompter) only shows what these decide.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

// A uniform integer in 0..n-1 (0 when n is 0 or less).
using RandomBelow = std::function<int(int n)>;

// The window as designed, in pixels (at 96 dpi); a wait message takes 10/13 of each side.
inline constexpr int kMessageWindowWidth = 287;
inline constexpr int kMessageWindowHeight = 130;

// Shown when the sample file gives no line (missing, unreadable or empty).
inline constexpr std::string_view kFallbackGreeting = "Hello! A few new words today?";

// One line of `sampleLines`, drawn evenly; the fallback only when there is no line.
std::string DrawGreetingLine(const std::vector<std::string>& sampleLines,
                             const RandomBelow& randomBelow);

// The lines of the sample file (cp1251 bytes, any line ends); none when it cannot be read.
std::vector<std::string> ReadSampleLines(const std::filesystem::path& sample);

// Points for a text of `characters` characters: at most 20, smaller for longer texts;
// `sizeLimit` (points) caps it when it is 10 or more, below 10 it means no limit.
int MessageFontSize(int characters, int sizeLimit);

struct MessageLayout {
    int width = kMessageWindowWidth;    // pixels at 96 dpi
    int height = kMessageWindowHeight;  // pixels at 96 dpi
    int fontSize = 0;                   // points
};

// The greeting keeps the designed size; its font follows the greeting's length.
MessageLayout GreetingLayout(std::string_view greeting, int sizeLimit);
// The wait message is 10/13 of the designed size; its font is sized as if the text were twice
// as long, so that it fits the smaller window.
MessageLayout WaitMessageLayout(std::string_view waitText, int sizeLimit);

// The title of an export or import window, with a running number for every card.
class ProgressTitle {
  public:
    void Begin(std::string title);
    // The first 20 characters of the title as it stands, followed by the next number. A title
    // shorter than 20 characters keeps the earlier numbers until it grows past 20.
    const std::string& Step();
    const std::string& Text() const { return title_; }
    int Number() const { return number_; }

  private:
    static constexpr std::size_t kKeptCharacters = 20;
    std::string title_;
    int number_ = 0;
};

}  // namespace tamarel
