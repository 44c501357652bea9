// The Podkid mode: while the main window waits hidden in the notification area, a word of the
// current theme pops up in the prompter window for the show time, hides for the pause, and the
// next one comes. At the stop times of the day the prompter turns into an alarm that only its
// close box ends.
//
// The mode keeps the timing and decides; the prompter window (PodkidView) only shows, and the
// main window (PodkidHost) chooses words, speaks and brings itself back. The main window's
// secondary timer calls KeyGuardTick, CheckStopTimes and ClockTick once a second; the prompter's
// 250 ms timer, running only during an alarm, calls AlarmTick. Times are seconds of the
// injected clock, counted from 1970 so that they keep increasing across midnight.
#pragma once

#include <functional>
#include <string>

#include "model/prompter/podkid_settings.h"
#include "model/prompter/podkid_words.h"
#include "model/shell/clock.h"

namespace tamarel {

// The prompter window as the mode drives it. Colours are Windows colour numbers.
class PodkidView {
  public:
    virtual ~PodkidView() = default;
    // Shows the window (on top, inside the screen) with `title` and empty lines.
    virtual void ShowPrompter(const std::string& title) = 0;
    // The three lines; `listFull`: the Podkid list is in use and full, the window turns red.
    virtual void ShowLines(const PrompterLines& lines, bool listFull) = 0;
    virtual void HidePrompter() = 0;
    // The alarm: labels and window in `colour`, the button column hidden, the window
    // maximised, the 250 ms timer started (it calls PodkidMode::AlarmTick).
    virtual void StartAlarm(int colour) = 0;
    // During the alarm: the window and its labels take `colour`.
    virtual void SetAlarmColour(int colour) = 0;
    // Back to the remembered place and look; the timer stops.
    virtual void EndAlarm() = 0;
    virtual void Beep() = 0;
};

// What the mode asks of the rest of the program. Every member may be empty.
struct PodkidHost {
    std::function<PodkidSettings()> settings;
    // The settings dialog before the mode's first word; false when it was cancelled.
    std::function<bool()> editSettings;
    std::function<PodkidChoice()> chooseWord;            // the theme variant
    std::function<PodkidChoice()> chooseDictionaryWord;  // the dictionary variant
    std::function<void(const std::string& word)> speak;
    std::function<void()> minimiseMainWindow;
    std::function<void()> showMainWindow;
    // The tray icon active (the main window's taskbar button hidden) or not.
    std::function<void(bool active)> setTrayActive;
    // The tray icon's menu opens, or not (during an alarm).
    std::function<void(bool responsive)> setTrayResponsive;
    // Keys and clicks made while the word was spoken are dropped until the next tick.
    std::function<void()> lockInputUntilNextTick;
    std::function<bool()> dictionaryWindowVisible;
    // The print items of the Podkid list follow its state.
    std::function<void()> refreshListCommands;
    // Calls `step` after `ms` milliseconds, unless the caller is gone by then.
    std::function<void(int ms, std::function<void()> step)> after;
    std::function<std::filesystem::path()> listFile;
    // True when the prompter's own menu is the only way back to the mode (the desktop has no
    // notification area): a paused mode then keeps its last word on screen.
    std::function<bool()> promptersMenuOnly;
};

inline constexpr int kAlarmSteadyTicks = 120;  // 30 s of the 250 ms timer
inline constexpr int kAlarmFlashTicks = 6;     // then 1.5 s of flashing
inline constexpr int kRed = 0x0000FF;
inline constexpr int kBlue = 0xFF0000;
inline constexpr int kBlack = 0x000000;

// The flashing of an alarm, one step per tick of the 250 ms timer: steady in its colour for
// ticks 1..120, then red and black by turns (blue and black when the alarm is red) with a beep
// for ticks 121..126, then the colour again and over from tick 1.
class AlarmFlash {
  public:
    struct Step {
        bool recolour = false;
        int colour = 0;
        bool beep = false;
    };
    void Start() { counter_ = 0; }
    // `current`: the window's colour now; remembered at the first tick.
    Step Tick(int current, bool sound);
    int Counter() const { return counter_; }

  private:
    int counter_ = 0;
    int remembered_ = 0;
};

class PodkidMode {
  public:
    PodkidMode(const Clock& clock, PodkidView& view, PodkidHost host);

    bool Running() const { return displayEnd_ != 0; }
    bool Shown() const { return shown_; }
    bool Waiting() const { return waiting_; }
    bool Paused() const { return paused_; }
    int Alarm() const { return alarm_; }
    int WindowCounter() const { return windowCounter_; }
    bool DictionaryVariant() const { return dictionaryVariant_; }
    PodkidList& List() { return list_; }
    const PodkidChoice& LastWord() const { return lastWord_; }

    // The Podkid command: the next word now while waiting, else a word (asking for the settings
    // first when the mode is off).
    void PodkidCommand();
    // The dictionary drill's start: from now on the words come from the dictionary
    // (chooseDictionaryWord); the settings dialog comes first when the mode is off, and its
    // cancel leaves the theme variant in place.
    void StartDictionaryVariant();
    // The start from the command line: no settings dialog before the first word.
    void StartAutomatically(bool dictionaryVariant);
    void NextWord();
    void ShowPodkidWord();
    void HideUntilNext();
    // The last word on screen again (the tray's show item): its show time starts anew, it is
    // spoken when sound is on. Nothing while the mode is off.
    void ShowAgain();
    // Pausing stops the words; resuming shows the next one at once. With `promptersMenuOnly`
    // the last word stays on screen (silently) while the mode is paused.
    void SetPaused(bool paused);
    // The prompter's close button, Esc, a click while no word is shown, the tray's end item.
    // `showMainWindow` is false when the program itself is closing.
    void End(bool showMainWindow = true);

    // A click on the prompter (its labels or its tall button): hides the word, or ends the mode
    // when no word is shown; nothing during an alarm.
    void Clicked();
    // A key in the prompter: true when it is to be swallowed (the first third of the show
    // time). Every key restarts the show time.
    bool KeyPressed();
    // The alarm's window was closed with its close box.
    void AlarmClosed();

    // The secondary timer's duties.
    void KeyGuardTick();
    void CheckStopTimes(const std::string& hhmm);
    void ClockTick();
    // The prompter's 250 ms timer during an alarm.
    void AlarmTick(int currentColour);

  private:
    double Now() const;
    PodkidSettings Settings() const;
    void SetTimesFromNow(const PodkidSettings& settings);
    void Repeat(int generation, bool first);
    void FinishShowing();
    void ShowLastWord();
    bool KeepsWordWhilePaused() const;

    const Clock& clock_;
    PodkidView& view_;
    PodkidHost host_;
    PodkidList list_;
    AlarmFlash flash_;
    double displayEnd_ = 0;
    double nextShow_ = 0;
    int keyGuard_ = 0;
    bool shown_ = false;
    bool waiting_ = false;
    bool paused_ = false;
    bool repeating_ = false;  // spoken repetitions are still to come
    int alarm_ = 0;
    int windowCounter_ = 0;
    bool dictionaryVariant_ = false;
    bool startedAutomatically_ = false;
    int generation_ = 0;  // a new word or the end makes pending repetitions stale
    int repetitionsLeft_ = 0;
    PodkidChoice lastWord_;
    PrompterLines lastLines_;
};

}  // namespace tamarel
