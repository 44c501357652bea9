// The prompter's logic: its state, the three lines it shows for the card in training, its font
// size for a window size, and the hint of the notification-area icon. The window itself
// (TFormSufler, src/ui/prompter) only shows what these give.
#pragma once

#include <string>
#include <string_view>

namespace tamarel {

// The companion's state; the Podkid mode keeps its own (PodkidMode).
struct PrompterState {
    bool companion = false;  // the window follows the training (cleared when training is left)
    bool voiceOnly = false;  // in companion mode: the window stays hidden, only speech is used
};

// What the learning grid shows of the question in training (bytes).
struct PrompterSource {
    std::string question;       // the top label's text
    std::string phone;          // the transcription line under it
    bool phoneVisible = false;  // that line is shown
    std::string rightAnswer;    // the expected answer, markup and all, before its "#"
};

struct PrompterLines {
    std::string word;         // line 1
    std::string phone;        // line 2, drawn in "PhoneticTM"
    std::string translation;  // line 3; "" when it is not shown
    bool operator==(const PrompterLines&) const = default;
};

// A foreign question (Latin majority) shows itself, its transcription (when visible or when
// `force`) and the right answer; a native question shows the right answer without its
// brackets and markup characters, the brackets, and the question. The translation line goes
// without markup characters; it stays empty with `voiceOnly` unless `force`.
PrompterLines EntryLines(const PrompterSource& source, bool force, bool voiceOnly);

// The Podkid list's entry for the lines: each trimmed, joined by "#".
std::string ListEntry(const PrompterLines& lines);

// The labels' font size in points for a window of width x height pixels: 120 x 123 is the
// smallest window and gives 7; four times its area gives 9; never above 20.
int PrompterFontSize(int width, int height);

// What the tray icon's hint needs, the language texts included.
struct TrayHintInput {
    bool paused = false;
    bool podkidMayAct = false;  // the Podkid mode runs (its timer is on)
    bool listFull = false;      // the Podkid list is in use and has reached its size
    int listSize = 0;
    std::string_view pausedText;   // language text 617
    std::string_view stoppedText;  // language text 618
    std::string_view listText;     // language text 143
};
std::string TrayHint(const TrayHintInput& input);

}  // namespace tamarel
