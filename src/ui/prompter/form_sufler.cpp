/*
 * Builds the prompter window and keeps its look, its place and its input. The constructor creates
 * the three lines, the button column Panel1 and Timer1, then restores the saved geometry or a
 * default place. ShowLines converts the byte lines for display; ShowPrompterWindow pulls the
 * window back onto the screen and brings it forward. FormResize lays the lines out by share of the
 * height on every resize, and RememberPlace writes the normal geometry back into state_.settings.
 * ShowAlarm and EndAlarmLook switch between the full-screen alarm look and the saved normal
 * geometry; buttons, keys, clicks on the lines and closing are passed on through `host`, each
 * callback checked for emptiness first.
 */
#include "ui/prompter/form_sufler.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

#include "model/prompter/speech_command.h"
#include "model/shell/app_state.h"
#include "platform/desktop_notification.h"
#include "platform/speech.h"
#include "ui/shell/symbol_icon.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {
// The starting point size only; FormResize replaces it with PrompterFontSize on every layout.
constexpr int kFontSize = 12;
constexpr int kLineGap = 4;       // pixels between the lines
constexpr int kPanelWidth = 28;   // the button column
// Also scaled by four in PlaceAtFirstShowing for the default position.
constexpr int kScreenMargin = 4;  // a window beyond the screen's edge comes back this far
constexpr int kFlashMs = 250;
constexpr int kNotificationCheckMs = 300;
// Language-text keys of the buttons' hints, looked up in ApplyLanguage.
constexpr int kCloseHint = 610, kHideHint = 611, kSayAgainHint = 612, kNextWordHint = 503;
const QColor kPhoneBackground(244, 245, 193);

// Sets both colours through the palette; the background shows because every label fills its
// background.
void Paint(QLabel* label, const QColor& text, const QColor& background) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
}
}  // namespace

TFormSufler::TFormSufler(AppState& state)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), state_(state) {
    setObjectName(QStringLiteral("FormSufler"));
    // Closing the prompter is not counted when Qt decides whether the last window has closed and
    // the application should quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kMinWidth, kMinHeight);
    // Each label's events are filtered by this window, so a click on any of the three lines
    // reaches eventFilter.
    auto makeLabel = [this](const char* name, const QString& family, bool wrap) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(wrap);
        label->setAutoFillBackground(true);
        label->setFont(QFont(family, kFontSize));
        label->installEventFilter(this);
        return label;
    };
    Label1 = makeLabel("Label1", QStringLiteral("Verdana"), true);
    Label2 = makeLabel("Label2", QStringLiteral("MS Sans Serif"), false);
    Label3 = makeLabel("Label3", QStringLiteral("Verdana"), true);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* column = new QVBoxLayout(Panel1);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    // NoFocus keeps keyboard focus on the window, so keys reach keyPressEvent. A stretch of 1
    // makes a button expand vertically; only BitBtn4 gets it and takes the column's spare height.
    auto makeButton = [this, column](const char* name, char16_t symbol, int stretch) {
        auto* button = new QPushButton(SymbolIcon(QChar(symbol)), QString(), Panel1);
        button->setObjectName(QLatin1String(name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed,
                              stretch ? QSizePolicy::Expanding : QSizePolicy::Fixed);
        button->setFixedWidth(kPanelWidth);
        column->addWidget(button, stretch);
        return button;
    };
    BitBtn1 = makeButton("BitBtn1", u'\u2716', 0);
    BitBtn4 = makeButton("BitBtn4", u'\u25BD', 1);
    BitBtn2 = makeButton("BitBtn2", u'\u266B', 0);
    BitBtn3 = makeButton("BitBtn3", u'\u25B6', 0);
    // Without a ClosePrompter handler the close button only hides the window.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (host.ClosePrompter)
            host.ClosePrompter();
        else
            hide();
    });
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        if (host.HideUntilNext) host.HideUntilNext();
    });
    // Speaks lines_.word, the bytes last given to ShowLines, not the label's converted text.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Speak(lines_.word); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        if (host.NextWord) host.NextWord();
    });

    // Only the interval is set here: ShowAlarm starts the timer and EndAlarmLook stops it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kFlashMs);

    RestoreDesignedColours();
    const Settings& s = state_.settings;
    // The saved geometry is used only when both saved sizes reach the minimums; a saved width of
    // 0, for example, sends the window to its default place.
    if (s.prompterWidth >= kMinWidth && s.prompterHeight >= kMinHeight)
        setGeometry(s.prompterLeft, s.prompterTop, s.prompterWidth, s.prompterHeight);
    else
        PlaceAtFirstShowing();
    // Lays out the lines for the starting size even if no resize event follows.
    FormResize();
}

void TFormSufler::PlaceAtFirstShowing() {
    // Beside the work, not over the main window: the top right corner of the screen.
    resize(kDefaultWidth, kDefaultHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // For an available area whose right edge is 1919 and top is 0, x = 1919 - 208 - 16 = 1695
        // and y = 16.
        move(area.right() - kDefaultWidth - kScreenMargin * 4, area.top() + kScreenMargin * 4);
    }
}

void TFormSufler::ShowLines(const PrompterLines& lines, int wordCharset) {
    lines_ = lines;
    // The bytes are kept in lines_ for Speak and Lines().
    Label1->setText(FromBytes(lines.word, wordCharset));
    // Transcriptions are written in the phonetic font's own byte positions.
    QFont phonetic = Label2->font();
    phonetic.setFamily(QStringLiteral("PhoneticTM"));
    // FormResize changes only the point size, so the phonetic family set here stays.
    Label2->setFont(phonetic);
    Label2->setText(FromBytes(lines.phone, 0));
    // The translation's character set is read from the theme at each call.
    Label3->setText(FromBytes(lines.translation, state_.db.Theme().nativeCharset));
    update();
}

void TFormSufler::ShowPrompterWindow() {
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        QPoint place = pos();
        // Only overhang to the right or bottom is corrected: a frame 210 wide at x 1800 on a
        // screen 1920 wide moves to x = 1920 - 210 - 4 = 1706. Overhang to the left or top is left
        // as it is.
        if (frameGeometry().right() > area.right())
            place.setX(area.width() - frameGeometry().width() - kScreenMargin);
        if (frameGeometry().bottom() > area.bottom())
            place.setY(area.height() - frameGeometry().height() - kScreenMargin);
        move(place);
    }
    // During an alarm the alarm colours stay.
    if (!AlarmOn()) RestoreDesignedColours();
    ApplyLanguage();
    show();
    raise();
    activateWindow();
    // Where windows can raise themselves, nothing more is done.
    if (!platform::WindowsCannotRaiseThemselves()) return;
    // A Wayland desktop decides itself whether a window comes to the front; when it did not,
    // the word reaches the user as a notification.
    QTimer::singleShot(kNotificationCheckMs, this, [this] {
        if (isVisible() && !isActiveWindow())
            platform::SendDesktopNotification(Label1->text(), Label3->text());
    });
}

void TFormSufler::SetBackgroundColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    // A plain QWidget paints its Window colour only with auto-fill on.
    setAutoFillBackground(true);
    update();
}

void TFormSufler::RestoreDesignedColours() {
    // The base colour comes from the application palette, not from the window's own palette, which
    // may still hold an alarm colour.
    SetBackgroundColour(QApplication::palette().color(QPalette::Button));
    Paint(Label1, Qt::white, Qt::black);
    Paint(Label2, Qt::darkGreen, kPhoneBackground);
    Paint(Label3, Qt::black, Qt::white);
}

int TFormSufler::WordCharset() const {
    return state_.db.Theme().wordCharset;
}

void TFormSufler::ShowAlarm(const QColor& colour) {
    // EndAlarmLook restores this geometry.
    normalGeometry_ = geometry();
    PaintAlarm(colour);
    // The button column is hidden for the alarm; EndAlarmLook shows it again.
    Panel1->hide();
    // Without a window manager a maximised window keeps its size: take the screen ourselves.
    if (const QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
    showMaximized();
    raise();
    Timer1->start();
}

void TFormSufler::PaintAlarm(const QColor& colour) {
    SetBackgroundColour(colour);
    for (QLabel* label : {Label1, Label2, Label3}) Paint(label, Qt::white, colour);
}

void TFormSufler::EndAlarmLook() {
    Timer1->stop();
    Panel1->show();
    showNormal();
    // A default QRect is invalid, so without a stored geometry the place is left to showNormal.
    if (normalGeometry_.isValid()) setGeometry(normalGeometry_);
    RestoreDesignedColours();
}

void TFormSufler::ApplyLanguage() {
    const std::pair<QPushButton*, int> hints[] = {{BitBtn1, kCloseHint},
                                                  {BitBtn4, kHideHint},
                                                  {BitBtn2, kSayAgainHint},
                                                  {BitBtn3, kNextWordHint}};
    // Each hint is looked up by its key and converted with FromBytes' default character set.
    for (const auto& [button, key] : hints) button->setToolTip(FromBytes(state_.texts.Text(key)));
}

void TFormSufler::Speak(const std::string& text) {
    const ThemeSettings& theme = state_.db.Theme();
    // Returns silently when speech is off or the theme's command is not enabled.
    if (!SpeechCommandEnabled(state_.settings.speechOn, theme.speechCommand)) return;
    const std::optional<SpeechCall> call = PrepareSpeech(theme.speechCommand, text);
    // Nothing runs when PrepareSpeech yields no call.
    if (!call) return;
    const int charset = theme.wordCharset;
    QStringList arguments;
    // Arguments and the program name are converted with the word's character set, the same as the
    // word itself.
    for (const std::string& argument : call->arguments) arguments << FromBytes(argument, charset);
    if (call->viaClipboard)
        platform::LendClipboard(FromBytes(call->clipboardText, charset), clipboardLendMs);
    platform::StartSpeechProgram(FromBytes(call->program, charset), arguments);
}

void TFormSufler::FormResize() {
    const int size = PrompterFontSize(width(), height());
    for (QLabel* label : {Label1, Label2, Label3}) {
        QFont font = label->font();
        font.setPointSize(size);
        label->setFont(font);
    }
    const int columnHeight = height();
    // Clamped so that a window narrower than the button column gives the lines zero width rather
    // than a negative one.
    const int linesWidth = std::max(0, width() - kPanelWidth);
    Panel1->setGeometry(linesWidth, 0, kPanelWidth, columnHeight);
    // The word takes 35% of the height, the transcription 20%, each followed by a 4 px gap, and
    // the translation takes the rest. At height 163: first = 57, second = 32, thirdTop = 97,
    // Label3 height = 66.
    const int first = columnHeight * 35 / 100;
    const int second = columnHeight * 20 / 100;
    Label1->setGeometry(0, 0, linesWidth, first);
    Label2->setGeometry(0, first + kLineGap, linesWidth, second);
    const int thirdTop = first + kLineGap + second + kLineGap;
    Label3->setGeometry(0, thirdTop, linesWidth, std::max(0, columnHeight - thirdTop));
}

void TFormSufler::RememberPlace() {
    // Skipped while hidden, maximised or in an alarm, so the alarm's full-screen geometry never
    // becomes the saved place.
    if (!isVisible() || isMaximized() || AlarmOn()) return;
    Settings& s = state_.settings;
    s.prompterLeft = x();
    s.prompterTop = y();
    s.prompterWidth = width();
    s.prompterHeight = height();
}

void TFormSufler::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
    // The lines are laid out before the place is stored.
    RememberPlace();
}

void TFormSufler::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    RememberPlace();
}

void TFormSufler::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // Esc does nothing during an alarm; otherwise the window hides even after
            // ClosePrompter has run.
            if (AlarmOn()) return;
            if (host.ClosePrompter) host.ClosePrompter();
            hide();
            return;
        case Qt::Key_F8:
            if (host.MainWindowToFront) host.MainWindowToFront();
            return;
        default:
            // Beeps only when a KeyPressed handler exists, returns true and sounds are on; with
            // sounds off a swallowed key is dropped silently.
            if (host.KeyPressed && host.KeyPressed(event->key()) && state_.settings.soundsOn)
                QApplication::beep();
    }
}

void TFormSufler::closeEvent(QCloseEvent* event) {
    if (host.Closed) host.Closed();
    // Only the background goes back to the Button colour here; the lines keep their colours until
    // RestoreDesignedColours.
    SetBackgroundColour(QApplication::palette().color(QPalette::Button));
    // The close is always accepted.
    event->accept();
}

void TFormSufler::contextMenuEvent(QContextMenuEvent* event) {
    // Without a notification area the tray menu has no icon to open it from. During an alarm
    // it stays shut, as the tray icon's menu does.
    if (spareMenu_ && !AlarmOn() && !QSystemTrayIcon::isSystemTrayAvailable()) {
        spareMenu_->popup(event->globalPos());
        event->accept();
    }
}

bool TFormSufler::eventFilter(QObject* watched, QEvent* event) {
    // Only a left press on one of the three lines counts; other events go on to the base filter.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        (watched == Label1 || watched == Label2 || watched == Label3)) {
        if (host.HideUntilNext) host.HideUntilNext();
        // Consumed even when HideUntilNext is empty, so the label never gets the press.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tamarel
