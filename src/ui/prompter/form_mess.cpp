/*
 * Builds and runs the message window. The constructor sets up the coloured frame, a centred
 * plain-text label and TimerMess with its 100 ms interval. Show fills and sizes the window, then
 * waits briefly until it is on screen, so that it is painted before the caller's busy work starts.
 * Every way of closing (a click on the label, any key, a tick of TimerMess) goes through close()
 * and so through closeEvent. closeEvent stops the timer and runs `closing` before the base close
 * and `closed` after it.
 */
#include "ui/prompter/form_mess.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace tamarel {

namespace {

constexpr Qt::WindowFlags kBorderless =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
constexpr Qt::WindowFlags kWithTitle =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;
const QColor kWindowColour(168, 253, 191);
const QColor kDesignedLabelColour(253, 255, 230);
constexpr int kExposeWaitMs = 300;  // at most, when the display is slow to map the window
constexpr int kExposeStepMs = 10;

}  // namespace

TFormMess::TFormMess(QWidget* parent) : QFrame(parent, kBorderless) {
    setObjectName(QStringLiteral("FormMess"));
    // With deletion off, close() only hides the window, so the object still exists when closeEvent
    // runs `closed` after the base handler.
    setAttribute(Qt::WA_DeleteOnClose, false);  // MessageWindow frees it
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kWindowColour);
    setPalette(colours);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    // The text is never read as rich text, so a '<' in a message shows as typed.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setAutoFillBackground(true);
    Label1->setFont(QFont(QStringLiteral("Arial")));
    QPalette labelColours = Label1->palette();
    labelColours.setColor(QPalette::Window, kDesignedLabelColour);
    labelColours.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(labelColours);
    // Presses on the label reach eventFilter first, which turns them into close().
    Label1->installEventFilter(this);
    layout->addWidget(Label1);
    TimerMess = new QTimer(this);
    TimerMess->setObjectName(QStringLiteral("TimerMess"));
    // Only the interval is set here; the timer is not started in this file.
    TimerMess->setInterval(kTimerMessMs);
    connect(TimerMess, &QTimer::timeout, this, &TFormMess::TimerMessTimer);
}

void TFormMess::Show(const QString& text, const QFont& font, const QColor& background, QSize size) {
    Label1->setText(text);
    // The given font replaces the Arial set in the constructor.
    Label1->setFont(font);
    QPalette labelColours = Label1->palette();
    labelColours.setColor(QPalette::Window, background);
    Label1->setPalette(labelColours);
    // The window keeps this size whatever the text is; long text wraps inside the label.
    setFixedSize(size);
    show();
    raise();
    // The work that follows keeps the event loop busy: the window must be on the screen and
    // painted before it starts. Input waits meanwhile.
    QDeadlineTimer deadline(kExposeWaitMs);
    // Pumps events in rounds of at most 10 ms, without user input, until the native window is
    // exposed or 300 ms have passed; a display that maps the window in 40 ms costs about four
    // rounds.
    while (windowHandle() && !windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kExposeStepMs);
    // repaint() paints at once instead of scheduling a paint that the busy event loop would delay.
    repaint();
}

void TFormMess::ShowTitleBar(bool shown) {
    const bool visible = isVisible();
    setWindowFlags(shown ? kWithTitle : kBorderless);
    if (visible) show();  // a change of the flags hides the window
}

void TFormMess::TimerMessTimer() {
    close();
}

// The timer is stopped first so that no tick can call close() again while closing.
void TFormMess::closeEvent(QCloseEvent* event) {
    TimerMess->stop();
    if (closing) closing();
    QFrame::closeEvent(event);
    if (closed) closed();
}

void TFormMess::keyPressEvent(QKeyEvent*) {
    close();
}

bool TFormMess::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1 && event->type() == QEvent::MouseButtonPress) {
        close();
        // The press is consumed, so the label gets nothing further from it.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace tamarel
