/*
 * Builds a modal list picker: a wrapped prompt, a list sized to its items, and OK and Cancel
 * buttons wired to accept and reject. The constructor lays everything out and puts the current row
 * on the first item. Choose runs the dialog and turns an acceptance into the current row's index.
 */
#include "ui/shell/choice_dialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tamarel {

namespace {
constexpr int kVisibleRows = 12;  // the list grows to this many rows before it scrolls
}

ChoiceDialog::ChoiceDialog(const QString& caption, const QString& prompt, const QStringList& items,
                           const QString& okCaption, const QString& cancelCaption, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ChoiceDialog"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    LabelPrompt = new QLabel(prompt, this);
    LabelPrompt->setObjectName(QStringLiteral("LabelPrompt"));
    LabelPrompt->setWordWrap(true);
    layout->addWidget(LabelPrompt);
    ListChoices = new QListWidget(this);
    ListChoices->setObjectName(QStringLiteral("ListChoices"));
    ListChoices->addItems(items);
    // Starting on row 0 means OK without touching the list picks the first item. With no items the
    // current row stays negative.
    ListChoices->setCurrentRow(0);
    // As high as its items (up to kVisibleRows), as wide as the longest one.
    const int rows = std::min(static_cast<int>(items.size()), kVisibleRows);
    // Example: 20-pixel rows, 15 items and a frame of 1 give 20*12 + 2 + 4 = 246 pixels, so twelve
    // rows show and the rest scroll. With no items, rows is 0 and only the frames and 4 pixels
    // remain.
    ListChoices->setFixedHeight(ListChoices->sizeHintForRow(0) * rows +
                                2 * ListChoices->frameWidth() + 4);
    ListChoices->setMinimumWidth(ListChoices->sizeHintForColumn(0) + 40);
    layout->addWidget(ListChoices, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    bb_OKey = new QPushButton(okCaption, this);
    bb_OKey->setObjectName(QStringLiteral("bb_OKey"));
    // As the default button, bb_OKey takes Enter pressed in the list, which is how Enter chooses.
    bb_OKey->setDefault(true);
    bb_Cancel = new QPushButton(cancelCaption, this);
    bb_Cancel->setObjectName(QStringLiteral("bb_Cancel"));
    buttons->addWidget(bb_OKey);
    buttons->addWidget(bb_Cancel);
    layout->addLayout(buttons);
    connect(bb_OKey, &QPushButton::clicked, this, &QDialog::accept);
    connect(bb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the list reaches the default button; a double click chooses as well.
    connect(ListChoices, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    ListChoices->setFocus();
}

std::optional<int> ChoiceDialog::Choose() {
    // Tests both acceptance and a valid row, because an accepted dialog over an empty list still
    // has no row.
    if (exec() != QDialog::Accepted || ListChoices->currentRow() < 0) return std::nullopt;
    return ListChoices->currentRow();
}

}  // namespace tamarel
