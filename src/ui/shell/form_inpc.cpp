/*
 * Runs the card input dialog: a type combo, headword and second-text memos, four fragment fields,
 * and an external file with its window state. The constructor builds and lays out the controls
 * from the CardDialogInput captions. FillCardDialog then loads the fields from the model,
 * FillTypeList fills the types and resets the headword, and ComboBoxTypeChange sets whether the
 * second memo is usable. bbOKClick gathers the controls back into CardDialogFields, has
 * AssembleHeadword build the card and stores the result before accepting. Text crosses between
 * bytes and QString through Decoded and Encoded with the input's charset.
 */
#include "ui/shell/form_inpc.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "model/database/text_fields.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

constexpr int kSelectAll = 5001;  // a new card's texts start all selected
const char* const kLabelNames[] = {"Label1", "Label2", "Label3", "Label4",
                                   "Label5", "Label6", "Label7", "Label8"};
const char* const kFragmentNames[] = {"EditF1", "EditF2", "EditR1", "EditR2"};

QTextEdit* MakeMemo(const char* name, QWidget* parent) {
    auto* memo = new QTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setAcceptRichText(false);
    memo->setTabChangesFocus(true);
    return memo;
}

}  // namespace

TFormInpC::TFormInpC(CardDialogInput input, QWidget* parent)
    : QDialog(parent), input_(std::move(input)) {
    setObjectName(QStringLiteral("FormInpC"));
    setWindowTitle(Decoded(input_.caption));
    resize(421, 324);
    auto* grid = new QGridLayout(this);
    // Where each given caption goes: LabelType is the second, Label5 repeats Label3's.
    const int captionOf[] = {0, 2, 3, 4, 3, 5, 6, 7};
    for (int i = 0; i < 8; ++i) {
        labels_[i] = new QLabel(Decoded(input_.labels[captionOf[i]]), this);
        labels_[i]->setObjectName(QLatin1String(kLabelNames[i]));
    }
    LabelType = new QLabel(Decoded(input_.labels[1]), this);
    LabelType->setObjectName(QStringLiteral("LabelType"));
    ComboBoxType = new QComboBox(this);
    ComboBoxType->setObjectName(QStringLiteral("ComboBoxType"));
    Memo1 = MakeMemo("Memo1", this);
    Memo2 = MakeMemo("Memo2", this);
    for (int i = 0; i < 4; ++i) {
        fragmentEdits[i] = new QLineEdit(this);
        fragmentEdits[i]->setObjectName(QLatin1String(kFragmentNames[i]));
    }
    ButtonFromTo = new QPushButton(QStringLiteral("b..e"), this);
    ButtonFromTo->setObjectName(QStringLiteral("ButtonFromTo"));
    ButtonFromTo->setToolTip(Decoded(input_.hints[0]));
    EditExt = new QLineEdit(this);
    EditExt->setObjectName(QStringLiteral("EditExt"));
    ButtonExt = new QPushButton(QStringLiteral("..."), this);
    ButtonExt->setObjectName(QStringLiteral("ButtonExt"));
    ButtonExt->setToolTip(Decoded(input_.hints[1]));
    const char* windowCaptions[] = {"normal", "min", "max"};
    for (int i = 0; i < 3; ++i) {
        windowButtons[i] = new QRadioButton(QLatin1String(windowCaptions[i]), this);
        windowButtons[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    }
    bbOK = new QPushButton(QStringLiteral("OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbCancel = new QPushButton(Decoded(input_.cancelCaption), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));

    // Rows from top to bottom: type, headword, second text, two fragment rows with b..e spanning
    // both, external file, window states, then the buttons.
    grid->addWidget(LabelType, 0, 0);
    grid->addWidget(ComboBoxType, 0, 1, 1, 4);
    grid->addWidget(labels_[0], 1, 0);
    grid->addWidget(Memo1, 1, 1, 1, 4);
    grid->addWidget(labels_[5], 2, 0);
    grid->addWidget(Memo2, 2, 1, 1, 4);
    grid->addWidget(labels_[1], 3, 0);
    grid->addWidget(fragmentEdits[0], 3, 1);
    grid->addWidget(labels_[2], 3, 2);
    grid->addWidget(fragmentEdits[1], 3, 3);
    grid->addWidget(ButtonFromTo, 3, 4, 2, 1);
    grid->addWidget(labels_[3], 4, 0);
    grid->addWidget(fragmentEdits[2], 4, 1);
    grid->addWidget(labels_[4], 4, 2);
    grid->addWidget(fragmentEdits[3], 4, 3);
    grid->addWidget(labels_[6], 5, 0);
    grid->addWidget(EditExt, 5, 1, 1, 3);
    grid->addWidget(ButtonExt, 5, 4);
    auto* states = new QHBoxLayout;
    states->addWidget(labels_[7]);
    for (QRadioButton* button : windowButtons) states->addWidget(button);
    grid->addLayout(states, 6, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    grid->addLayout(buttons, 7, 0, 1, 5);

    connect(bbOK, &QPushButton::clicked, this, &TFormInpC::bbOKClick);
    connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonFromTo, &QPushButton::clicked, this, &TFormInpC::ButtonFromToClick);
    connect(ButtonExt, &QPushButton::clicked, this, &TFormInpC::ButtonExtClick);
    Memo1->installEventFilter(this);
    Memo2->installEventFilter(this);
    // previousBackground is 0 because a new dialog shows only design colours. The disabled-field
    // colours are set after the scheme, as that function requires.
    ApplyColourScheme(this, {input_.background, input_.selection, 0});
    ShowDisabledFieldsInButtonFace(this);
    FillCardDialog();
    FillTypeList();
    // Connecting only after FillTypeList keeps the handler from running while the combo is filled.
    // It is then called once by hand to set the starting state.
    connect(ComboBoxType, &QComboBox::currentIndexChanged, this, &TFormInpC::ComboBoxTypeChange);
    ComboBoxTypeChange();
    Memo1->setFocus();
}

QString TFormInpC::Decoded(const std::string& bytes) const {
    return FromBytes(bytes, input_.nativeCharset);
}

std::string TFormInpC::Encoded(const QString& text) const {
    return ToBytes(text, input_.nativeCharset).value_or(std::string());
}

void TFormInpC::FillCardDialog() {
    std::optional<BookSelection> selection;
    // Only a text-linked card asks the book reader for its selection; otherwise a default
    // BookSelection goes to the model.
    if (input_.textLinked) selection = BookReaderSelection();
    fields_ = tamarel::FillCardDialog(input_.headwordValue, input_.edit, input_.textLinked,
                                      selection.value_or(BookSelection{}));
    const bool fragments = fields_.fragments;
    for (int i = 0; i < 4; ++i) {
        fragmentEdits[i]->setText(QString::fromLatin1(fields_.fragment[i]));
        fragmentEdits[i]->setEnabled(fragments);
    }
    // Labels 1 to 4 sit by the fragment fields, 6 by the external file and 7 by the window states.
    // Labels 0 and 5 belong to the memos and are not touched here.
    for (int i : {1, 2, 3, 4, 6, 7}) labels_[i]->setEnabled(fragments);
    EditExt->setEnabled(fragments);
    EditExt->setText(Decoded(fields_.externalFile));
    ButtonExt->setEnabled(fragments);
    for (int i = 0; i < 3; ++i) {
        windowButtons[i]->setEnabled(fragments);
        // Window values 1 to 3 check radio buttons 0 to 2; any other value leaves all three
        // unchecked.
        windowButtons[i]->setChecked(static_cast<int>(fields_.window) == i + 1);
    }
    // b..e needs both the fragments switch and a selection from the reader.
    ButtonFromTo->setEnabled(fragments && selection.has_value());
    if (!input_.textLinked) labels_[5]->setText(Decoded(input_.textCaption));
    std::string second = fields_.secondText;
    // Without a text link, the second memo shows firstText when editing and starts empty for a new
    // card, replacing the model's secondText.
    if (!input_.textLinked) second = input_.edit ? input_.firstText : std::string();
    // The stored text separates lines with '|', and the memo shows each as a line of its own.
    Memo2->setPlainText(Decoded(second).replace(QLatin1Char('|'), QLatin1Char('\n')));
    Memo1->setPlainText(Decoded(fields_.headword));
}

void TFormInpC::FillTypeList() {
    const CardTypeList list = CardTypeListFor(input_.runOrder, input_.textLinked, fields_.headword);
    for (int i = 0; i < list.count; ++i)
        ComboBoxType->addItem(Decoded(input_.typeCaptions[list.captions[i]]));
    ComboBoxType->setCurrentIndex(list.selected);
    // Replaces the headword set in FillCardDialog with the part HeadOf returns.
    Memo1->setPlainText(Decoded(std::string(HeadOf(fields_.headword))));
    // Editing selects 0 characters, leaving the cursor at the start. A new card selects up to 5001
    // characters, clamped to the text length, so "abc" is selected whole.
    const int selected = input_.edit ? 0 : kSelectAll;
    for (QTextEdit* memo : {Memo1, Memo2}) {
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(0);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor,
                            std::min<int>(selected, memo->toPlainText().size()));
        memo->setTextCursor(cursor);
    }
}

void TFormInpC::ComboBoxTypeChange() {
    // The type that follows the theme's run order without a second text is caption 0.
    const QString plain = Decoded(input_.typeCaptions[0]);
    // Memo2 is usable when caption 0 is empty or the current type's caption does not contain it.
    // The fragments switch enables it anyway.
    const bool second = plain.isEmpty() || !ComboBoxType->currentText().contains(plain);
    Memo2->setEnabled(second || fields_.fragments);
    labels_[5]->setEnabled(Memo2->isEnabled());
}

void TFormInpC::bbOKClick() {
    // Starts from the loaded fields so that values the dialog does not show pass through
    // unchanged.
    CardDialogFields fields = fields_;
    fields.headword = Encoded(Memo1->toPlainText());
    fields.secondText = Encoded(Memo2->toPlainText());
    for (int i = 0; i < 4; ++i) fields.fragment[i] = Encoded(fragmentEdits[i]->text());
    fields.externalFile = Encoded(EditExt->text().trimmed());
    for (int i = 0; i < 3; ++i) {
        // If no radio button is checked, the window keeps its loaded value.
        if (windowButtons[i]->isChecked()) fields.window = static_cast<ExternalWindow>(i + 1);
    }
    const AssembledCard card = AssembleHeadword(fields, input_.runOrder, input_.textLinked,
                                                ComboBoxType->currentIndex(), Memo2->isEnabled());
    if (Memo2->isEnabled())
        Memo2->setPlainText(Decoded(card.secondText).replace(QLatin1Char('|'), QLatin1Char('\n')));
    // Records, alongside the assembled texts, whether the second memo was usable.
    result_ = CardDialogOutput{card.headwordValue, card.secondText, Memo2->isEnabled()};
    accept();
}

void TFormInpC::ButtonFromToClick() {
    const std::optional<BookSelection> selection = BookReaderSelection();
    if (!selection) return;
    // Starts become 1-based by adding 1, and ends are kept as they are. Only negative results are
    // left out: a start of -1 becomes 0 and is written, while an end of -1 leaves its field
    // unchanged.
    const long values[] = {selection->foreignStart + 1, selection->foreignEnd,
                           selection->translationStart + 1, selection->translationEnd};
    for (int i = 0; i < 4; ++i) {
        if (values[i] >= 0) fragmentEdits[i]->setText(QString::number(values[i]));
    }
    Memo2->setFocus();
}

void TFormInpC::ButtonExtClick() {
    // Without a ChooseExternalFile callback, or when it returns an empty string, the field stays
    // as it was.
    const QString chosen = ChooseExternalFile ? ChooseExternalFile() : QString();
    if (chosen.isEmpty()) return;
    EditExt->setText(
        QString::fromStdString(ExternalFileReference(chosen.toStdString(), input_.databaseFolder)));
}

bool TFormInpC::eventFilter(QObject* watched, QEvent* event) {
    auto* memo = qobject_cast<QTextEdit*>(watched);
    // Only key presses in the two memos are handled here; every other event goes to the base
    // filter.
    if (!memo || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    // Enter in the headword memo confirms the dialog instead of starting a new line; in Memo2 it
    // still adds a line.
    if (memo == Memo1 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        bbOKClick();
        return true;
    }
    if (key->key() == Qt::Key_F4) {
        // F4 passes the whole memo text through ConvertKeyboardLayout, going through bytes in the
        // input's charset and back.
        memo->setPlainText(Decoded(ConvertKeyboardLayout(Encoded(memo->toPlainText()))));
        return true;
    }
    // When TypedHeadwordCharacter returns something other than '#' for the current headword, the
    // key is swallowed and a space goes in instead.
    if (memo == Memo1 && key->text() == QStringLiteral("#") &&
        TypedHeadwordCharacter(Encoded(Memo1->toPlainText()), '#') != '#') {
        Memo1->insertPlainText(QStringLiteral(" "));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tamarel
