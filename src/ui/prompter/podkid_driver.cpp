/*
 * Joins the PodkidMode logic to the shared prompter window. View turns the mode's requests into
 * TFormSufler calls, and the constructor gives the mode Qt single-shot timers for its waits.
 * Attach reroutes the window's host callbacks and its Timer1 so they reach the mode while it runs,
 * and reach the callbacks saved from before otherwise. The window is fetched, and joined, only
 * through Window(), and the destructor puts the saved callbacks back.
 */
#include "ui/prompter/podkid_driver.h"

#include <QApplication>
#include <QTimer>

#include "ui/prompter/form_sufler.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {
QColor ColourOf(int windowsColour) {
    return ColourOfWindows(static_cast<std::uint32_t>(windowsColour));
}
}  // namespace

// The mode's view of the prompter window. It remembers the alarm's colour as the mode counts
// colours (Windows colour numbers) for the flashing.
class PodkidDriver::View : public PodkidView {
  public:
    explicit View(PodkidDriver& driver) : driver_(driver) {}

    void ShowPrompter(const std::string& title) override {
        TFormSufler& window = driver_.Window();
        window.SetCaption(QString::fromStdString(title));
        window.ClearLines();
        window.ShowPrompterWindow();
    }
    void ShowLines(const PrompterLines& lines, bool listFull) override {
        TFormSufler& window = driver_.Window();
        window.ShowLines(lines, window.WordCharset());
        // While an alarm shows, its colour is left alone. Otherwise red marks a full list and the
        // palette's button colour marks the normal state.
        if (driver_.Mode().Alarm() != 0) return;
        if (listFull)
            window.SetBackgroundColour(Qt::red);
        else
            window.SetBackgroundColour(QApplication::palette().color(QPalette::Button));
        window.repaint();
    }
    void HidePrompter() override {
        // Uses attached_ rather than Window(), so this never creates the prompter window; before
        // the first attach, or after the window was destroyed, nothing happens.
        if (driver_.attached_) driver_.attached_->HidePrompter();
    }
    void StartAlarm(int colour) override {
        // colour_ remembers the shown alarm colour, and each Timer1 tick passes it back to
        // AlarmTick.
        colour_ = colour;
        driver_.Window().ShowAlarm(ColourOf(colour));
    }
    void SetAlarmColour(int colour) override {
        colour_ = colour;
        driver_.Window().PaintAlarm(ColourOf(colour));
    }
    void EndAlarm() override {
        if (driver_.attached_) driver_.attached_->EndAlarmLook();
    }
    void Beep() override { QApplication::beep(); }

    int Colour() const { return colour_; }

  private:
    PodkidDriver& driver_;
    int colour_ = 0;
};

PodkidDriver::PodkidDriver(const Clock& clock, PodkidHost host,
                           std::function<TFormSufler&()> window, QObject* parent)
    : QObject(parent), windowOf_(std::move(window)), view_(std::make_unique<View>(*this)) {
    // The single-shot timers take this driver as their context, so Qt drops steps still pending
    // when the driver is destroyed.
    host.after = [this](int ms, std::function<void()> step) {
        QTimer::singleShot(ms, this, std::move(step));
    };
    // view_ is declared before mode_, so the mode, which holds a reference to the view, is
    // destroyed first.
    mode_ = std::make_unique<PodkidMode>(clock, *view_, std::move(host));
}

PodkidDriver::~PodkidDriver() {
    // A window that outlives the driver goes back to its other users.
    if (!attached_) return;
    // Timer1 stops and loses this driver's slot before the saved callbacks return, so no alarm
    // tick reaches a mode being destroyed.
    attached_->Timer1->stop();
    attached_->Timer1->disconnect(this);
    attached_->host = attachedHost_;
}

TFormSufler& PodkidDriver::Window() {
    TFormSufler& window = windowOf_();
    // A different window, or a new one made after the old one was destroyed (the QPointer then
    // reads null), is joined here on first use.
    if (attached_ != &window) Attach(window);
    return window;
}

void PodkidDriver::Attach(TFormSufler& window) {
    attached_ = &window;
    // The window's callbacks are saved for the destructor and copied into each lambda as others,
    // the fallback used while the mode is not running.
    attachedHost_ = window.host;
    PrompterHost& host = window.host;
    const PrompterHost others = attachedHost_;
    PodkidMode& mode = *mode_;
    host.HideUntilNext = [&mode, others] {
        if (mode.Running())
            mode.Clicked();
        else if (others.HideUntilNext)
            others.HideUntilNext();
    };
    // Closing ends a running mode and then always tells the earlier users as well.
    host.ClosePrompter = [&mode, others] {
        if (mode.Running()) mode.End();
        if (others.ClosePrompter) others.ClosePrompter();
    };
    host.NextWord = [&mode, others] {
        if (mode.Running())
            mode.PodkidCommand();
        else if (others.NextWord)
            others.NextWord();
    };
    host.KeyPressed = [&mode, others](int key) {
        if (mode.Running()) return mode.KeyPressed();
        return others.KeyPressed && others.KeyPressed(key);
    };
    // An open alarm is closed as an alarm; otherwise a running mode ends. The earlier Closed
    // callback always runs too.
    host.Closed = [&mode, others] {
        if (mode.Alarm() != 0)
            mode.AlarmClosed();
        else if (mode.Running())
            mode.End();
        if (others.Closed) others.Closed();
    };
    host.AlarmOn = [&mode] { return mode.Alarm() != 0; };
    // Each tick of the window's Timer1 moves the alarm on from the colour last shown.
    connect(window.Timer1, &QTimer::timeout, this, [this] { mode_->AlarmTick(view_->Colour()); });
}

}  // namespace tamarel
