#include "ui/prompter/podkid_driver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

constexpr int kAlarmTickMs = 250;
constexpr int kDefaultWidth = 208;
constexpr int kDefaultHeight = 163;
constexpr int kScreenMargin = 4;
constexpr int kWordColour = 0x000000;   // black behind the white word
constexpr int kPhoneColour = 0xC1F5F4;  // light yellow-green (244, 245, 193)
constexpr int kTranslationColour = 0xFFFFFF;
constexpr int kListFullColour = 0x0000FF;  // red: the Podkid list is full

QString Css(int background, int text) {
    return QStringLiteral("background-color: %1; color: %2;")
        .arg(ColourOfWindows(static_cast<std::uint32_t>(background)).name(),
             ColourOfWindows(static_cast<std::uint32_t>(text)).name());
}

}  // namespace

PodkidPopup::PodkidPopup(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormSufler"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* lines = new QVBoxLayout;
    layout->addLayout(lines, 1);
    auto label = [this, lines](const char* name, int stretch) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setAutoFillBackground(true);
        lines->addWidget(l, stretch);
        return l;
    };
    Label1 = label("Label1", 35);
    Label2 = label("Label2", 20);
    Label3 = label("Label3", 45);
    QFont word(QStringLiteral("Verdana"), 12);
    Label1->setFont(word);
    Label3->setFont(word);
    Label2->setFont(QFont(QStringLiteral("PhoneticTM"), 12));
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* column = new QVBoxLayout(Panel1);
    column->setContentsMargins(0, 0, 0, 0);
    BitBtn1 =
        new QPushButton(style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString(), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    column->addWidget(BitBtn1);
    column->addStretch();
    layout->addWidget(Panel1);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (mode_) mode_->End();
    });
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kAlarmTickMs);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (mode_) mode_->AlarmTick(colour_);
    });
    resize(kDefaultWidth, kDefaultHeight);
    Paint(QPalette().color(QPalette::Button).rgb() & 0xFFFFFF, -1);
}

void PodkidPopup::Paint(int colour, int labelColour) {
    colour_ = colour;
    setStyleSheet(QStringLiteral("#FormSufler { background-color: %1; }")
                      .arg(ColourOfWindows(static_cast<std::uint32_t>(colour)).name()));
    if (labelColour < 0) {
        Label1->setStyleSheet(Css(kWordColour, kTranslationColour));
        Label2->setStyleSheet(Css(kPhoneColour, 0x008000));
        Label3->setStyleSheet(Css(kTranslationColour, kWordColour));
    } else {
        const QString css = Css(labelColour, kTranslationColour);
        for (QLabel* l : {Label1, Label2, Label3}) l->setStyleSheet(css);
    }
}

void PodkidPopup::ShowPrompter(const std::string& title) {
    setWindowTitle(QString::fromStdString(title));
    for (QLabel* l : {Label1, Label2, Label3}) l->clear();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        QPoint at = pos();
        if (at.x() + width() > area.right()) at.setX(area.width() - width() - kScreenMargin);
        if (at.y() + height() > area.bottom()) at.setY(area.height() - height() - kScreenMargin);
        move(at);
    }
    show();
    raise();
}

void PodkidPopup::ShowLines(const PrompterLines& lines, bool listFull) {
    Label1->setText(FromBytes(lines.word));
    Label2->setText(FromBytes(lines.phone, 0));
    Label3->setText(FromBytes(lines.translation));
    if (!mode_ || mode_->Alarm() == 0)
        Paint(listFull ? kListFullColour : QPalette().color(QPalette::Button).rgb() & 0xFFFFFF, -1);
    repaint();
}

void PodkidPopup::HidePrompter() {
    hide();
}

void PodkidPopup::StartAlarm(int colour) {
    normalGeometry_ = geometry();
    Paint(colour, colour);
    Panel1->hide();
    // Without a window manager a maximised window keeps its size: take the screen ourselves.
    if (const QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
    showMaximized();
    raise();
    Timer1->start();
}

void PodkidPopup::SetAlarmColour(int colour) {
    Paint(colour, colour);
}

void PodkidPopup::EndAlarm() {
    Timer1->stop();
    Panel1->show();
    showNormal();
    if (normalGeometry_.isValid()) setGeometry(normalGeometry_);
    Paint(QPalette().color(QPalette::Button).rgb() & 0xFFFFFF, -1);
}

void PodkidPopup::Beep() {
    QApplication::beep();
}

void PodkidPopup::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (mode_) mode_->Clicked();
}

void PodkidPopup::keyPressEvent(QKeyEvent* event) {
    if (!mode_) return QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape) {
        if (mode_->Alarm() == 0) mode_->End();
        return;
    }
    if (mode_->KeyPressed() && keyBeep_) QApplication::beep();
}

void PodkidPopup::closeEvent(QCloseEvent* event) {
    if (mode_ && mode_->Alarm() != 0)
        mode_->AlarmClosed();
    else if (mode_ && mode_->Running())
        mode_->End();
    QWidget::closeEvent(event);
}

PodkidDriver::PodkidDriver(const Clock& clock, PodkidHost host, QObject* parent)
    : QObject(parent), window_(new PodkidPopup) {
    host.after = [this](int ms, std::function<void()> step) {
        QTimer::singleShot(ms, this, std::move(step));
    };
    mode_ = std::make_unique<PodkidMode>(clock, *window_, std::move(host));
    window_->SetMode(mode_.get());
}

PodkidDriver::~PodkidDriver() {
    window_->SetMode(nullptr);
    delete window_;
}

}  // namespace tamarel
