/*
 * Sets up the dictionary drill dialog and keeps its scroll bar, size spin and three labels in
 * step. The spin's value is the scroll bar's page step, and the scroll bar's maximum is kWhole
 * minus that size plus one. Every change of either control ends in ShowDrillRange, which asks
 * DrillRangeOf for the position, start, end and line count and writes them back. The showing_ flag
 * marks the moments when this code moves the scroll bar itself, so the scroll bar's handler does
 * not recompute the range a second time. Key presses on the spin pass through the dialog's event
 * filter.
 */
#include "ui/exercises/form_dct1.h"

#include <algorithm>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/exercises/dictionary_drill.h"
#include "model/language/language_texts.h"
#include "ui/shell/text_edge.h"
#include "ui/shell/virtual_keys.h"

namespace tamarel {

namespace {

constexpr int kCaptionText = 815;
constexpr int kHeadText = 820;
constexpr int kStartText = 821;
constexpr int kEndText = 822;
constexpr int kLinesText = 823;
constexpr int kTestText = 730;
constexpr int kPodkidText = 33;
constexpr int kCancelText = 200;
constexpr int kWhole = 100;         // per cent
constexpr int kFirstPosition = 81;  // pulled back to 80 by the first look
// The size the spin starts with; with it the scroll bar's positions run 0 to 81.
constexpr int kFirstSize = 20;
constexpr int kClientWidth = 428;
constexpr int kClientHeight = 180;

}  // namespace

TFormDct1::TFormDct1(const LanguageTexts& texts, std::size_t lineCount, QWidget* parent)
    : QDialog(parent), texts_(texts), lineCount_(lineCount) {
    setObjectName(QStringLiteral("FormDct1"));
    setWindowTitle(WithoutAccessKey(FromBytes(texts.Text(kCaptionText))));
    resize(kClientWidth, kClientHeight);
    auto* layout = new QVBoxLayout(this);
    LabelHead1 = new QLabel(FromBytes(texts.Text(kHeadText)), this);
    LabelHead1->setObjectName(QStringLiteral("LabelHead1"));
    layout->addWidget(LabelHead1);

    auto* range = new QHBoxLayout;
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setFocusPolicy(Qt::NoFocus);
    ScrollBar1->setSingleStep(1);
    CSpinEdit1 = new QSpinBox(this);
    CSpinEdit1->setObjectName(QStringLiteral("CSpinEdit1"));
    CSpinEdit1->setRange(1, kWhole);
    range->addWidget(ScrollBar1, 1);
    range->addWidget(CSpinEdit1);
    layout->addLayout(range);

    auto* labels = new QHBoxLayout;
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labels->addWidget(Label1);
    labels->addWidget(Label2);
    labels->addWidget(Label3, 1);
    layout->addLayout(labels);

    auto* bottom = new QHBoxLayout;
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* radios = new QVBoxLayout(GroupBox1);
    RadioButton1 = new QRadioButton(FromBytes(texts.Text(kTestText)), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(FromBytes(texts.Text(kPodkidText)), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    radios->addWidget(RadioButton1);
    radios->addWidget(RadioButton2);
    bottom->addWidget(GroupBox1, 1);
    auto* buttons = new QVBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(FromBytes(texts.Text(kCancelText)), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    bottom->addLayout(buttons);
    layout->addLayout(bottom);

    // The scroll bar's last position leaves room for one page, as a page-sized thumb does.
    CSpinEdit1->setValue(kFirstSize);
    // The spin's value is set before its handler is connected, so the page step and range are set
    // here by hand.
    ScrollBar1->setPageStep(kFirstSize);
    ScrollBar1->setRange(0, kWhole - kFirstSize + 1);
    ScrollBar1->setValue(kFirstPosition);
    connect(CSpinEdit1, &QSpinBox::valueChanged, this, &TFormDct1::CSpinEdit1Change);
    // Moves by the user refresh the labels; moves made while showing_ is set come from this code
    // and are skipped, so ShowDrillRange does not run inside itself.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] {
        if (!showing_) ShowDrillRange();
    });
    CSpinEdit1->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    CSpinEdit1->setFocus();
    ShowDrillRange();
}

void TFormDct1::SetDrill(int start, int size) {
    // The start is set while the range still belongs to the old size, so QScrollBar clamps it to
    // that range: with the old size 20 a start of 90 becomes 81. Setting the size afterwards calls
    // CSpinEdit1Change when it differs, which can clamp the start again.
    ScrollBar1->setValue(start);
    CSpinEdit1->setValue(size);
    ShowDrillRange();
}

int TFormDct1::DrillStart() const {
    return ScrollBar1->value();
}
int TFormDct1::DrillSize() const {
    return CSpinEdit1->value();
}
bool TFormDct1::PodkidChosen() const {
    return RadioButton2->isChecked();
}

void TFormDct1::ShowDrillRange() {
    const DrillRangeView view =
        DrillRangeOf(ScrollBar1->value(), ScrollBar1->pageStep(), lineCount_);
    // Writing the position back emits valueChanged when it differs; showing_ keeps the scroll
    // bar's handler from calling this method again.
    showing_ = true;
    ScrollBar1->setValue(view.position);
    showing_ = false;
    // Each label reads its language text, the per-cent value with a sign, then the text
    // DrillLevelText picks for that value.
    auto percent = [this](int key, int value) {
        return FromBytes(texts_.Text(key)) + QString::number(value) + QLatin1Char('%') +
               FromBytes(texts_.Text(DrillLevelText(value)));
    };
    Label1->setText(percent(kStartText, view.start));
    Label2->setText(percent(kEndText, view.end));
    Label3->setText(QString::number(view.lines) + FromBytes(texts_.Text(kLinesText)));
}

void TFormDct1::CSpinEdit1Change(int value) {
    // The spin's range starts at 1, so this only catches values below it; setting 1 emits
    // valueChanged again and that call does the work.
    if (value < 1) {
        CSpinEdit1->setValue(1);
        return;
    }
    // Changing the page step and maximum can clamp and move the scroll bar; showing_ holds off its
    // handler so the labels are redrawn once, below. With size 30 the maximum becomes 71.
    showing_ = true;
    ScrollBar1->setPageStep(value);
    ScrollBar1->setMaximum(kWhole - value + 1);
    showing_ = false;
    ShowDrillRange();
}

bool TFormDct1::CSpinEdit1KeyDown(int key, const QString& text) {
    switch (key) {
        case Qt::Key_Escape:
            reject();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            accept();
            return true;
        case Qt::Key_Left:
            if (ScrollBar1->value() > 0) {
                ScrollBar1->setValue(std::max(0, ScrollBar1->value() - 1));
                ShowDrillRange();
            }
            return true;
        case Qt::Key_Right:
            // Stops at kWhole minus the size, 80 for size 20, and the key is swallowed at every
            // position.
            ScrollBar1->setValue(std::min(ScrollBar1->value() + 1, kWhole - CSpinEdit1->value()));
            ShowDrillRange();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // These keys go on to the spin and change the size through its own stepping, which
            // reaches CSpinEdit1Change.
            return false;
        default:
            // Typed characters are dropped: the size changes only by the arrows.
            return !text.isEmpty();
    }
}

bool TFormDct1::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the spin are taken over; every other event and object gets the dialog's
    // usual handling.
    if (watched == CSpinEdit1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return CSpinEdit1KeyDown(key->key(), key->text());
    }
    return QDialog::eventFilter(watched, event);
}

void TFormDct1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Redraws the labels and puts the focus on the spin each time the dialog is shown.
    ShowDrillRange();
    CSpinEdit1->setFocus();
}

}  // namespace tamarel
