#include "ui/shell/form_scrn.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QUrl>

#include "model/shell/app_state.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {
constexpr char kVersionLine[] = "0.1 (2026)";
constexpr char kMailAddress[] = "tamarel@example.org";

constexpr int kFrameWidth = 2;
// The design colour: the colour scheme leaves this window alone.
constexpr std::uint32_t kBackground = 15662588;

QLabel* Clickable(const QString& text, const char* name, const char* style, QWidget* parent, QObject* filter) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QLatin1String(style));
    label->installEventFilter(filter);
    label->setCursor(Qt::PointingHandCursor);  // a click does something
    return label;
}
}  // namespace

TFormScrn::TFormScrn(const AppState& state, OpenPage openPage, QWidget* parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      openPage_(std::move(openPage)),
      manual_(state.files.help) {
    setObjectName(QStringLiteral("FormScrn"));
    setFixedSize(386, 170);
    // Without a border of the desktop's own, a raised frame sets the window off from the
    // windows under it.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(kFrameWidth);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ColourOfWindows(kBackground));
    // Edges that show on the light background and on light windows behind it.
    colours.setColor(QPalette::Light, QColor(0xC0, 0xC0, 0xC0));
    colours.setColor(QPalette::Dark, QColor(0x60, 0x60, 0x60));
    setPalette(colours);
    setAutoFillBackground(true);
    // The window itself takes every key (see keyPressEvent).
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QGridLayout(this);
    LabelName1 = Clickable(QStringLiteral("Tama"), "LabelName1", "font-size: 28px; font-weight: bold; color: navy;", this, this);
    LabelName2 = Clickable(QStringLiteral("rel"), "LabelName2", "font-size: 28px; font-weight: bold; color: teal;", this, this);
    LabelVersion = new QLabel(QLatin1String(kVersionLine), this);
    LabelVersion->setObjectName(QStringLiteral("LabelVersion"));
    LabelHome = Clickable(QString::fromStdString(manual_.filename().string()), "LabelHome",
                          "color: blue; text-decoration: underline;", this, this);
    LabelHome->setToolTip(QString::fromStdString(manual_.string()));
    LabelMail = Clickable(QLatin1String(kMailAddress), "LabelMail", "color: blue; text-decoration: underline;", this, this);
    auto field = [this](const std::string& text, const char* name) {
        auto* edit = new QLineEdit(QString::fromStdString(text), this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);  // keys go to the window, which closes
        return edit;
    };
    const auto& line = state.commandLine;
    EditPath = field(state.files.folder.string(), "EditPath");
    EditParam1 = field(line.file.value_or(""), "EditParam1");
    EditParam2 = field(line.demoStepParameter, "EditParam2");
    layout->addWidget(LabelName1, 0, 0, Qt::AlignRight);
    layout->addWidget(LabelName2, 0, 1, Qt::AlignLeft);
    layout->addWidget(LabelVersion, 1, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(LabelHome, 2, 0);
    layout->addWidget(LabelMail, 2, 1);
    layout->addWidget(EditPath, 3, 0, 1, 2);
    layout->addWidget(EditParam1, 4, 0);
    layout->addWidget(EditParam2, 4, 1);
}

void TFormScrn::SetPathHints(const QString& program, const QString& parameter1, const QString& parameter2) {
    EditPath->setToolTip(program);
    EditParam1->setToolTip(parameter1);
    EditParam2->setToolTip(parameter2);
}

void TFormScrn::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void TFormScrn::keyPressEvent(QKeyEvent*) { close(); }

bool TFormScrn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return QWidget::eventFilter(watched, event);
    // Closed first, so that a message about the page does not open under this window.
    close();
    if (watched == LabelHome) {
        if (openPage_) openPage_(manual_);
    } else if (watched == LabelMail) {
        // The subject carries the version: up to three characters before its first "(".
        QString version = QString::fromLatin1(kVersionLine).section(QLatin1Char('('), 0, 0).trimmed().left(3);
        QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:%1?subject=Tamarel %2").arg(QLatin1String(kMailAddress), version)));
    }
    return true;
}

}  // namespace tamarel
