#include "ui/shell/form_scrn.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

#include "model/shell/app_state.h"

namespace tamarel {

namespace {
constexpr char kVersionLine[] = "0.1 (2026)";
constexpr char kMailAddress[] = "tamarel@example.org";

QLabel* Clickable(const QString& text, const char* name, const char* style, QWidget* parent, QObject* filter) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QLatin1String(style));
    label->installEventFilter(filter);
    return label;
}
}  // namespace

TFormScrn::TFormScrn(const AppState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormScrn"));
    setFixedSize(386, 170);
    setStyleSheet(QStringLiteral("#FormScrn { border: 2px outset #c0c0c0; background: #fcfdee; }"));
    auto* layout = new QGridLayout(this);
    LabelName1 = Clickable(QStringLiteral("Tama"), "LabelName1", "font-size: 28px; font-weight: bold; color: navy;", this, this);
    LabelName2 = Clickable(QStringLiteral("rel"), "LabelName2", "font-size: 28px; font-weight: bold; color: teal;", this, this);
    LabelVersion = new QLabel(QLatin1String(kVersionLine), this);
    LabelVersion->setObjectName(QStringLiteral("LabelVersion"));
    LabelHome = Clickable(QString::fromStdString(state.files.help.filename().string()), "LabelHome",
                          "color: blue; text-decoration: underline;", this, this);
    LabelMail = Clickable(QLatin1String(kMailAddress), "LabelMail", "color: blue; text-decoration: underline;", this, this);
    auto field = [this](const std::string& text, const char* name) {
        auto* edit = new QLineEdit(QString::fromStdString(text), this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        return edit;
    };
    const auto& line = state.commandLine;
    EditPath = field(state.files.program.string(), "EditPath");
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
    helpFile_ = QString::fromStdString(state.files.help.string());
}

void TFormScrn::SetPathHints(const QString& program, const QString& parameter1, const QString& parameter2) {
    EditPath->setToolTip(program);
    EditParam1->setToolTip(parameter1);
    EditParam2->setToolTip(parameter2);
}

void TFormScrn::keyPressEvent(QKeyEvent*) { close(); }

bool TFormScrn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return QWidget::eventFilter(watched, event);
    if (watched == LabelHome) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile_));
    } else if (watched == LabelMail) {
        // The subject carries the version: up to three characters before its first "(".
        QString version = QString::fromLatin1(kVersionLine).section(QLatin1Char('('), 0, 0).trimmed().left(3);
        QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:%1?subject=Tamarel %2").arg(QLatin1String(kMailAddress), version)));
    }
    close();
    return true;
}

}  // namespace tamarel
