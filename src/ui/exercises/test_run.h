// The two ways the multiple-choice test runs: over the cards of the database (the test command)
// and over a stretch of the dictionary (the dictionary drill). Each prepares the question list
// from its statistics file, shows FormTarget, and saves the statistics when answers were given.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

class QWidget;

namespace tamarel {

struct AppState;
class TFormTarget;
class UserDialogs;

namespace platform {
class ReportLauncher;
}

struct TestRunContext {
    AppState& state;
    UserDialogs& dialogs;
    std::function<void(char code)> playSound;
    // Disabled and hidden while questions are asked, shown again afterwards; may be null.
    QWidget* mainWindow = nullptr;
    platform::ReportLauncher* launcher = nullptr;  // the desktop's when null
    // Shows the window modally; tests drive it here instead. Empty: exec().
    std::function<void(TFormTarget&)> exec;
};

// The test command: the set-up, then the questions over the whole database or the current
// theme. `themeOptionEnabled`: the learner may choose the current theme alone.
void RunCardTest(const TestRunContext& context, bool themeOptionEnabled);

// The test over dictionary lines `first` to `last` (counted from 0; `last` may lie past the
// end, the stretch then runs to the end) of a dictionary of `lineCount` lines; `line(i)` gives
// line i. The results live beside `dictionaryFile` (DictionaryResultsPath). No set-up: the
// questions start at once, over any line of the stretch.
void RunDictionaryTest(const TestRunContext& context,
                       const std::function<std::string_view(std::size_t)>& line,
                       std::size_t lineCount, std::size_t first, std::size_t last,
                       const std::filesystem::path& dictionaryFile);

}  // namespace tamarel
