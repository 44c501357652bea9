/*
 * Builds a dialog with a label, four radio buttons and OK and Cancel buttons, then fills in its
 * title and control captions from the language texts by matching object names. After the dialog
 * closes, Choice maps the checked radio button to a standard main-window size. The first button
 * starts checked, so Choice gives Square470 unless the user picks another.
 */
#include "ui/shell/form_sizes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/language/language_keys.h"
#include "model/language/language_texts.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

TFormSizes::TFormSizes(const LanguageTexts& texts, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSizes"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    RB1 = new QRadioButton(this);
    RB2 = new QRadioButton(this);
    RB3 = new QRadioButton(this);
    RB4 = new QRadioButton(this);
    int n = 1;
    // The object names RB1 to RB4 are what the language loop below uses to find these buttons.
    for (QRadioButton* button : {RB1, RB2, RB3, RB4}) {
        button->setObjectName(QStringLiteral("RB%1").arg(n++));
        layout->addWidget(button);
    }
    RB1->setChecked(true);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    bbCancel = new QPushButton(this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(bbCancel);
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Each target either sets the window title or sets the caption of the label or button whose
    // object name matches. A target naming no such control is skipped.
    for (const LanguageTarget& target : TargetsOfForm("FormSizes")) {
        const QString text = FromBytes(texts.Text(target.key));
        if (target.role == LanguageRole::WindowTitle) setWindowTitle(text);
        else if (auto* label = findChild<QLabel*>(QString::fromLatin1(target.control))) label->setText(text);
        else if (auto* button = findChild<QAbstractButton*>(QString::fromLatin1(target.control))) button->setText(text);
    }
    // Falls back to "OK" when the language texts give the button no caption.
    if (BitBtn1->text().isEmpty()) BitBtn1->setText(QStringLiteral("OK"));
    adjustSize();
}

StandardSize TFormSizes::Choice() const {
    if (RB2->isChecked()) return StandardSize::Smallest;
    if (RB3->isChecked()) return StandardSize::ThreeQuarters;
    if (RB4->isChecked()) return StandardSize::Maximised;
    // Reached when RB1 is checked, and also when no button is checked.
    return StandardSize::Square470;
}

}  // namespace tamarel
