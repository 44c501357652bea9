/*
 * Runs the one message window: a TFormMess that SetUp creates on demand and reuses until
 * CloseMessageWindow frees it. It serves the greeting, the wait message and the progress title of
 * export and import. The text, font and size come from the settings and the model's layout
 * functions. The window's closing hooks report to the host and to the Heartbeat, and TimerChanged
 * passes the Heartbeat's new state on to the host. Keys typed in registered widgets close the
 * window first, and InputLockFilter drops user input across the application while its callback
 * answers true.
 */
#include "ui/prompter/message_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "model/language/language_texts.h"
#include "model/prompter/heartbeat.h"
#include "model/shell/settings.h"
#include "ui/prompter/form_mess.h"
#include "ui/shell/place_dialog.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

constexpr int kWaitText = 402;
constexpr int kProgressTitle = 480;

}  // namespace

MessageWindow::MessageWindow(const Settings& settings, const LanguageTexts& texts,
                             Heartbeat& heartbeat, RandomBelow randomBelow,
                             std::function<std::filesystem::path()> sample, QObject* parent)
    : QObject(parent),
      settings_(settings),
      texts_(texts),
      heartbeat_(heartbeat),
      randomBelow_(std::move(randomBelow)),
      sample_(std::move(sample)) {}

// window_ is a QPointer, so a window already deleted elsewhere reads as null here and nothing is
// deleted twice.
MessageWindow::~MessageWindow() {
    delete window_.data();
}

bool MessageWindow::Visible() const {
    return window_ && window_->isVisible();
}

// Creates the window and wires its two hooks on first use, then fills it. The font is the label's
// own unless the settings name one, the size comes from the mode's layout, and PlaceDialogOver
// gives the place.
TFormMess* MessageWindow::SetUp(Mode mode) {
    mode_ = mode;
    if (!window_) {
        window_ = new TFormMess();
        window_->closing = [this] {
            if (host.closing) host.closing();
        };
        window_->closed = [this] { Closed(); };
    }
    // A charset of 0 in the settings means no font was chosen, so the label's font family and the
    // native charset stay.
    int charset = kNativeCharset;
    QFont font = window_->Label1->font();
    if (settings_.messageFontCharset != 0) {
        font.setFamily(FromBytes(settings_.messageFontName));
        charset = settings_.messageFontCharset;
    }
    QString text;
    MessageLayout layout;
    if (mode == Mode::Greeting) {
        // A fresh line is drawn while the program is starting, or when greeting_ is still empty;
        // any other showing reuses the stored line.
        const bool starting = host.firstActivationPending && host.firstActivationPending();
        if (starting || greeting_.empty())
            greeting_ = DrawGreetingLine(
                ReadSampleLines(sample_ ? sample_() : std::filesystem::path()), randomBelow_);
        if (settings_.greetingFontCharset != 0) {
            font.setFamily(FromBytes(settings_.greetingFontName));
            charset = settings_.greetingFontCharset;
        }
        text = FromBytes(greeting_, charset);
        layout = GreetingLayout(greeting_, settings_.messageFontSizeLimit);
    } else {
        // The wait message is language text 402 in the message font and charset; the greeting font
        // never applies to it.
        const std::string_view wait = texts_.Text(kWaitText);
        text = FromBytes(wait, charset);
        layout = WaitMessageLayout(wait, settings_.messageFontSizeLimit);
    }
    font.setPointSize(layout.fontSize);
    // Asked again here because the placement also depends on whether the program is still
    // starting, in both modes.
    const bool starting = host.firstActivationPending && host.firstActivationPending();
    const Point place = PlaceDialogOver(window_, layout.width, layout.height, false, starting);
    window_->move(place.left, place.top);
    window_->Show(text, font, ColourOfWindows(settings_.backgroundColour),
                  QSize(layout.width, layout.height));
    return window_;
}

void MessageWindow::ShowGreeting() {
    SetUp(Mode::Greeting);
}

void MessageWindow::ShowWaitMessage() {
    // Any greeting still up is closed and freed first, so SetUp below creates a new window for the
    // wait message.
    CloseMessageWindow();
    if (host.repaintMainWindow) host.repaintMainWindow();
    // The secondary timer stops before the window comes up, so no tick runs while it is being
    // put on the screen.
    heartbeat_.WaitMessageActivated();
    TimerChanged();
    SetUp(Mode::Wait);
}

void MessageWindow::HideWaitMessage() {
    // Only starts the window's own timer and leaves the closing to it; nothing happens when no
    // window exists.
    if (window_) window_->TimerMess->start();
}

void MessageWindow::CloseMessageWindow() {
    if (!window_) return;
    // window_ is cleared before close(), so Exists() is already false and a nested call returns at
    // once while the close hooks run. deleteLater lets events already queued for the window finish
    // before it is freed.
    TFormMess* window = window_;
    window_ = nullptr;
    if (window->isVisible()) window->close();
    if (host.repaintLearningGrid) host.repaintLearningGrid();
    window->deleteLater();
}

void MessageWindow::BeginProgress() {
    // ShowWaitMessage sets up a fresh window, so window_ is set for the title lines below.
    if (host.showMainWindow) host.showMainWindow(false);
    ShowWaitMessage();
    progress_.Begin(std::string(texts_.Text(kProgressTitle)));
    window_->setWindowTitle(FromBytes(progress_.Text()));
    window_->ShowTitleBar(true);
    // repaint draws the titled window at once instead of waiting for the next pass of the event
    // loop.
    window_->repaint();
}

void MessageWindow::StepProgress() {
    progress_.Step();
    // Every card counts; the title, a round trip to the window system, follows every hundredth.
    constexpr int kTitleEvery = 100;
    // Titles are set at cards 1, 100, 200 and so on. If the window is gone mid-run, only the count
    // advances.
    if (window_ && (progress_.Number() == 1 || progress_.Number() % kTitleEvery == 0))
        window_->setWindowTitle(FromBytes(progress_.Text()));
}

void MessageWindow::Closed() {
    // The Heartbeat learns first that the window is gone, so the host reads the new timer state
    // when timerChanged fires.
    heartbeat_.MessageWindowClosed();
    TimerChanged();
}

void MessageWindow::TimerChanged() {
    if (host.timerChanged) host.timerChanged();
}

void MessageWindow::CloseOnKeysIn(const std::vector<QWidget*>& widgets) {
    for (QWidget* widget : widgets) {
        // Each widget gets this object as its filter; keyWidgets_ keeps QPointers, which read null
        // once a widget is destroyed.
        widget->installEventFilter(this);
        keyWidgets_.emplace_back(widget);
    }
}

bool MessageWindow::eventFilter(QObject* watched, QEvent* event) {
    // Acts only while a message window exists. A key sent while the window is already hidden still
    // closes and frees it, but the key also reaches the widget.
    if (event->type() == QEvent::KeyPress && window_) {
        const bool wasVisible = window_->isVisible();
        CloseMessageWindow();
        if (wasVisible) return true;
    }
    return QObject::eventFilter(watched, event);
}

// ---- the input lock ----

InputLockFilter::InputLockFilter(std::function<bool()> locked, QObject* parent)
    : QObject(parent), locked_(std::move(locked)) {
    // Installed on the application object, so it sees the events of every widget before they are
    // delivered.
    qApp->installEventFilter(this);
}

bool InputLockFilter::eventFilter(QObject* watched, QEvent* event) {
    // Without a callback, or while the callback answers false, every event passes.
    if (!locked_ || !locked_()) return QObject::eventFilter(watched, event);
    // A question asked during the work must still be answerable.
    if (QApplication::activeModalWidget()) return QObject::eventFilter(watched, event);
    // Paint, timer, focus and other non-input events fall to default and pass, so windows keep
    // updating during the lock.
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Accepted, so that no shortcut acts on the key; the key itself is dropped below.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
            return true;
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace tamarel
