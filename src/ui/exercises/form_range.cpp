/*
 * Asks for the first and last card of a run, using two spin boxes bounded by 1 and the card count.
 * RaisedCardRange keeps the pair in order: it is applied whenever the focus lands on a control of
 * this dialog, and Range applies it again to the values it returns.
 */
#include "ui/exercises/form_range.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/language/language_texts.h"
#include "ui/shell/text_edge.h"
#include "ui/shell/virtual_keys.h"

namespace tamarel {

namespace {

constexpr int kCaptionText = 54;
constexpr int kLabelText = 55;
constexpr int kCancelText = 200;
constexpr int kClientWidth = 292;
constexpr int kClientHeight = 118;

}  // namespace

TFormRange::TFormRange(const LanguageTexts& texts, CardRange initial, int cardCount,
                       QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormRange"));
    setWindowTitle(WithoutAccessKey(FromBytes(texts.Text(kCaptionText))));
    resize(kClientWidth, kClientHeight);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(FromBytes(texts.Text(kLabelText)), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    auto* fields = new QHBoxLayout;
    auto spin = [this](const char* name, int value, int maximum) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setRange(1, maximum);
        box->setValue(value);
        return box;
    };
    // A card count of 0 or below still gives the range 1..1. QSpinBox clamps initial values that
    // lie outside it.
    const int maximum = std::max(1, cardCount);
    CSpinEdit1 = spin("CSpinEdit1", initial.first, maximum);
    CSpinEdit2 = spin("CSpinEdit2", initial.last, maximum);
    Label2 = new QLabel(QStringLiteral("__"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    fields->addWidget(CSpinEdit1, 1);
    fields->addWidget(Label2);
    fields->addWidget(CSpinEdit2, 1);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(FromBytes(texts.Text(kCancelText)), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Any control of the dialog taking the focus keeps the range in order.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now)) CSpinEdit1Enter();
    });
}

// Only the last field is ever moved. First 7 and last 3 become 7 and 7, while 3 and 7 stay as they
// are.
void TFormRange::CSpinEdit1Enter() {
    const CardRange kept = RaisedCardRange({CSpinEdit1->value(), CSpinEdit2->value()});
    // The value is set only when it changes, so an ordered pair triggers no extra valueChanged.
    if (kept.last != CSpinEdit2->value()) CSpinEdit2->setValue(kept.last);
}

// Pressing Enter in a field fires the default OK button without moving the focus, so the fields
// may still be out of order here; the range is computed again for that reason.
CardRange TFormRange::Range() const {
    return RaisedCardRange({CSpinEdit1->value(), CSpinEdit2->value()});
}

}  // namespace tamarel
