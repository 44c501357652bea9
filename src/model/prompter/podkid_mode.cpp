/*
 * Runs the Podkid mode as a small state machine driven by the host's timers. ShowPodkidWord starts
 * a word, and Repeat speaks it once or more through host.after. FinishShowing then sets the
 * deadlines that ClockTick checks to hide the word and bring the next one. The mode counts as
 * running while displayEnd_ is nonzero, and only End sets it back to 0. generation_ makes
 * repetitions still pending from an earlier word do nothing. During an alarm, AlarmFlash decides
 * each 250 ms step of the flashing.
 */
#include "model/prompter/podkid_mode.h"

namespace tamarel {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr std::string_view kWindowTitlePrefix = "TL-";
constexpr int kKeyGuardDivisor = 3;  // keys are swallowed during the first third of the show

// Calls a host callback only when it is set, because any member of PodkidHost may be empty.
template <typename F, typename... A>
void Call(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

}  // namespace

AlarmFlash::Step AlarmFlash::Tick(int current, bool sound) {
    Step step;
    ++counter_;
    // The colour is read only on the first tick after Start. When a cycle restarts, the counter is
    // set straight to 1, so the colour first remembered is kept for the whole alarm.
    if (counter_ == 1) remembered_ = current;
    // Traced: ticks 1..120 change nothing. Ticks 121, 123 and 125 show the flash colour, and 122,
    // 124 and 126 show black. Tick 127 restores the remembered colour and counts as tick 1.
    if (counter_ > kAlarmSteadyTicks && counter_ <= kAlarmSteadyTicks + kAlarmFlashTicks) {
        step.recolour = true;
        const int flash = remembered_ == kRed ? kBlue : kRed;
        step.colour = (counter_ % 2 == 1) ? flash : kBlack;
        step.beep = sound;
    } else if (counter_ > kAlarmSteadyTicks + kAlarmFlashTicks) {
        counter_ = 1;
        step.recolour = true;
        step.colour = remembered_;
    }
    return step;
}

PodkidMode::PodkidMode(const Clock& clock, PodkidView& view, PodkidHost host)
    : clock_(clock), view_(view), host_(std::move(host)) {}

double PodkidMode::Now() const {
    // Days times 86400 plus the time of day gives a value that keeps growing across midnight, so
    // deadlines set before midnight still compare correctly after it.
    const LocalDateTime now = clock_.Now();
    return static_cast<double>(DaysFromCivil(now.date)) * kSecondsPerDay + now.hour * 3600 +
           now.minute * 60 + now.second + now.millisecond / 1000.0;
}

PodkidSettings PodkidMode::Settings() const {
    // Without a settings source, the struct defaults apply.
    return host_.settings ? host_.settings() : PodkidSettings{};
}

void PodkidMode::SetTimesFromNow(const PodkidSettings& settings) {
    const double now = Now();
    // Both deadlines count from the same moment. Because FinishShowing and HideUntilNext call this
    // again, the pause really runs from the later of those calls.
    displayEnd_ = now + settings.ShowTimeSeconds();
    nextShow_ = now + settings.PauseSeconds();
}

void PodkidMode::PodkidCommand() {
    if (waiting_)
        NextWord();
    else
        ShowPodkidWord();
}

void PodkidMode::StartDictionaryVariant() {
    // Set before the show so that ShowPodkidWord picks from the dictionary. If the settings dialog
    // was cancelled, the mode stays off and the theme variant returns.
    dictionaryVariant_ = true;
    ShowPodkidWord();
    if (!Running()) dictionaryVariant_ = false;
}

void PodkidMode::StartAutomatically(bool dictionaryVariant) {
    // Makes ShowPodkidWord skip the settings dialog. If NextWord returns early, the flag stays set
    // until the next show.
    startedAutomatically_ = true;
    dictionaryVariant_ = dictionaryVariant;
    NextWord();
}

void PodkidMode::NextWord() {
    // The deadline stays passed, so ClockTick retries at each tick until the pause ends or the
    // dictionary window closes.
    if (paused_ || (host_.dictionaryWindowVisible && host_.dictionaryWindowVisible())) return;
    ShowPodkidWord();
    if (Running()) Call(host_.setTrayActive, true);
}

void PodkidMode::ShowPodkidWord() {
    PodkidSettings settings = Settings();
    if (host_.listFile) list_.LoadIfNeeded(host_.listFile(), settings.listSize);
    Call(host_.refreshListCommands);
    // The dialog appears only when the mode is off and not started automatically. After the
    // dialog, the settings and list are read again, since it may have changed them.
    if (!Running() && !startedAutomatically_) {
        if (host_.editSettings && !host_.editSettings()) return;
        settings = Settings();
        if (host_.listFile) list_.LoadIfNeeded(host_.listFile(), settings.listSize);
        Call(host_.refreshListCommands);
    }
    startedAutomatically_ = false;
    // From here displayEnd_ is nonzero, so Running() is true even before the word is shown.
    SetTimesFromNow(settings);
    Call(host_.minimiseMainWindow);
    const auto& choose = dictionaryVariant_ ? host_.chooseDictionaryWord : host_.chooseWord;
    lastWord_ = choose ? choose() : PodkidChoice{};
    lastLines_ = PodkidLines(lastWord_, settings.translationWidth);
    // Counted in secondary-timer ticks, one per second. A 20-second show swallows keys for 20/3 =
    // 6 ticks.
    keyGuard_ = settings.ShowTimeSeconds() / kKeyGuardDivisor;
    ++windowCounter_;
    Call(host_.setTrayActive, true);
    view_.ShowPrompter(std::string(kWindowTitlePrefix) + std::to_string(windowCounter_));
    shown_ = true;
    waiting_ = false;
    repeating_ = true;
    // Without sound, a word is shown once.
    repetitionsLeft_ = settings.sound ? settings.repetitions : 1;
    // The increment makes any repetition still scheduled for the previous word stale.
    Repeat(++generation_, true);
}

void PodkidMode::Repeat(int generation, bool first) {
    if (generation != generation_ || !Running()) return;
    const PodkidSettings settings = Settings();
    // Only the first showing adds the word to the list, so repetitions do not add it again.
    if (first) list_.Add(lastLines_, settings.listSize);
    // The window turns red only when the list is full and no alarm is on; CheckStopTimes sets
    // alarm_ before showing its word for this reason.
    view_.ShowLines(lastLines_, list_.Full(settings.listSize) && alarm_ == 0);
    if (settings.sound) Call(host_.speak, lastLines_.word);
    // With 3 repetitions, the first call leaves 2 and schedules another, the second leaves 1, and
    // the third reaches 0 and finishes. Without `after`, the word is spoken once.
    if (--repetitionsLeft_ > 0 && host_.after) {
        host_.after(RepetitionWaitMs(lastWord_), [this, generation] { Repeat(generation, false); });
        return;
    }
    FinishShowing();
}

void PodkidMode::FinishShowing() {
    const PodkidSettings settings = Settings();
    if (settings.sound) Call(host_.lockInputUntilNextTick);
    // Clearing this lets ClockTick act again. The deadlines restart, so the show time counts from
    // the last speaking.
    repeating_ = false;
    SetTimesFromNow(settings);
}

void PodkidMode::HideUntilNext() {
    view_.HidePrompter();
    Call(host_.setTrayActive, true);
    shown_ = false;
    waiting_ = true;
    SetTimesFromNow(Settings());
}

// Reuses the current window number, neither adds to the list nor speaks, and moves only the show
// deadline, not the next-word time.
void PodkidMode::ShowLastWord() {
    const PodkidSettings settings = Settings();
    view_.ShowPrompter(std::string(kWindowTitlePrefix) + std::to_string(windowCounter_));
    view_.ShowLines(lastLines_, list_.Full(settings.listSize) && alarm_ == 0);
    shown_ = true;
    waiting_ = false;
    displayEnd_ = Now() + settings.ShowTimeSeconds();
}

void PodkidMode::ShowAgain() {
    if (!Running()) return;
    ShowLastWord();
    if (Settings().sound) Call(host_.speak, lastLines_.word);
}

bool PodkidMode::KeepsWordWhilePaused() const {
    return paused_ && host_.promptersMenuOnly && host_.promptersMenuOnly();
}

void PodkidMode::SetPaused(bool paused) {
    paused_ = paused;
    // A paused mode whose word has already been hidden brings it back when only the prompter's
    // menu can resume the mode.
    if (Running() && !shown_ && KeepsWordWhilePaused()) ShowLastWord();
    if (!paused_ && Running()) NextWord();
}

void PodkidMode::End(bool showMainWindow) {
    // The alarm is closed first so that the view returns to its remembered place and look before
    // it hides.
    if (alarm_ != 0) AlarmClosed();
    // Cancels pending repetitions; clearing displayEnd_ below makes Running() false.
    ++generation_;
    view_.HidePrompter();
    displayEnd_ = 0;
    nextShow_ = 0;
    keyGuard_ = 0;
    shown_ = waiting_ = paused_ = repeating_ = false;
    dictionaryVariant_ = false;
    Call(host_.setTrayActive, false);
    if (showMainWindow) Call(host_.showMainWindow);
}

void PodkidMode::Clicked() {
    // During an alarm, only the close box (AlarmClosed) ends it.
    if (alarm_ != 0) return;
    if (shown_)
        HideUntilNext();
    else
        End();
}

bool PodkidMode::KeyPressed() {
    if (Running() && shown_) displayEnd_ = Now() + Settings().ShowTimeSeconds();
    return keyGuard_ > 0;
}

void PodkidMode::AlarmClosed() {
    if (alarm_ == 0) return;
    view_.EndAlarm();
    Call(host_.setTrayResponsive, true);
    alarm_ = 0;
}

void PodkidMode::KeyGuardTick() {
    if (keyGuard_ > 0) --keyGuard_;
}

void PodkidMode::CheckStopTimes(const std::string& hhmm) {
    // No check while the mode is off or an alarm is on, so a ringing alarm is not restarted at
    // each second of its minute.
    if (!Running() || alarm_ != 0) return;
    const PodkidSettings settings = Settings();
    const int ringing = RingingStopTime(settings.stopTimes, hhmm);
    if (ringing == 0) return;
    // Set before NextWord so that the word it shows does not turn the window red.
    alarm_ = ringing;
    NextWord();
    if (!Running()) {
        alarm_ = 0;
        return;
    }
    // The stop-time number is 1-based; the colours are indexed from 0.
    view_.StartAlarm(settings.stopColours[ringing - 1]);
    Call(host_.setTrayResponsive, false);
    // Resets the flash counter so that the first AlarmTick remembers the colour the alarm starts
    // with.
    flash_.Start();
}

void PodkidMode::ClockTick() {
    // Nothing happens while repetitions are pending, so a word is not hidden while it is still
    // being spoken.
    if (!Running() || repeating_) return;
    const double now = Now();
    // During an alarm, or while a paused mode keeps its word, the word stays past its show time.
    if (shown_ && alarm_ == 0 && displayEnd_ < now && !KeepsWordWhilePaused()) HideUntilNext();
    if (waiting_ && nextShow_ < now) NextWord();
}

void PodkidMode::AlarmTick(int currentColour) {
    if (alarm_ == 0) return;
    const AlarmFlash::Step step = flash_.Tick(currentColour, Settings().sound);
    if (step.recolour) view_.SetAlarmColour(step.colour);
    if (step.beep) view_.Beep();
}

}  // namespace tamarel
