/*
 * Builds the dialog that turns the two texts selected in the reader into a request for a new card.
 * Each time the dialog is shown, it refills the labels and the theme list from the settings, puts
 * the headword text on the right side and fills the type box for the chosen theme. It then renders
 * the two fields in the order CheckBox1 sets. OK encodes both fields in their character sets,
 * hands a PickRequest to AddPickedCard and keeps the outcome in tag_. Every close passes through
 * done, which writes the dialog's choices back to the settings. While filling_ is set, changes the
 * code makes to the boxes do not reach their handlers.
 */
#include "ui/exercises/form_pick.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/exercises/pick_card.h"
#include "model/language/language_texts.h"
#include "model/shell/settings.h"
#include "model/shell/user_dialogs.h"
#include "platform/keyboard_layout.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

constexpr int kCaptionText = 452;
constexpr int kCancelText = 200;
constexpr int kHeadwordFirstText = 43;
constexpr int kLowerCaseText = 804;
constexpr int kTitleText = 800;
constexpr int kThemeText = 801;
constexpr int kTypeText = 436;
constexpr int kWordText = 651;
constexpr int kContentText = 621;
constexpr int kRefusedText = 805;
constexpr int kUnencodableText = 970;
constexpr int kClientWidth = 418;
constexpr int kClientHeight = 274;
constexpr int kHeadwordLines = 3;
constexpr qsizetype kLowerCasedLength = 5002;  // a lower-cased field keeps this many characters
// The font for whichever field holds the native text; the foreign field uses the theme's word font
// instead.
const QString kNativeFont = QStringLiteral("Arial");

}  // namespace

TFormPick::TFormPick(Database& db, Settings& settings, const LanguageTexts& texts,
                     UserDialogs& dialogs, std::string left, std::string right, QWidget* parent)
    : QDialog(parent),
      db_(db),
      settings_(settings),
      texts_(texts),
      dialogs_(dialogs),
      left_(std::move(left)),
      right_(std::move(right)) {
    setObjectName(QStringLiteral("FormPick"));
    setWindowTitle(FromBytes(texts.Text(kCaptionText)));
    resize(kClientWidth, kClientHeight);
    auto* layout = new QVBoxLayout(this);
    Label0 = new QLabel(this);
    Label0->setObjectName(QStringLiteral("Label0"));
    Label0->setAlignment(Qt::AlignCenter);
    QFont bold = Label0->font();
    bold.setBold(true);
    Label0->setFont(bold);
    layout->addWidget(Label0);

    auto* grid = new QGridLayout;
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    Label3 = label("Label3");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Label4 = label("Label4");
    ComboBoxType = new QComboBox(this);
    ComboBoxType->setObjectName(QStringLiteral("ComboBoxType"));
    Label1 = label("Label1");
    Edit1 = new QPlainTextEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setTabChangesFocus(true);
    // The headword field is sized to kHeadwordLines lines plus a 12-pixel margin: a line spacing
    // of 16 gives 3 * 16 + 12 = 60 pixels.
    Edit1->setFixedHeight(Edit1->fontMetrics().lineSpacing() * kHeadwordLines + 12);
    Label2 = label("Label2");
    Edit2 = new QPlainTextEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setTabChangesFocus(true);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(Label4, 1, 0);
    grid->addWidget(ComboBoxType, 1, 1);
    grid->addWidget(Label1, 2, 0, Qt::AlignTop);
    grid->addWidget(Edit1, 2, 1);
    grid->addWidget(Label2, 3, 0, Qt::AlignTop);
    grid->addWidget(Edit2, 3, 1);
    grid->setColumnStretch(1, 1);
    // Stretch factor 1 gives the grid, and so Edit2, any extra height when the dialog grows.
    layout->addLayout(grid, 1);

    auto* bottom = new QHBoxLayout;
    CheckBox1 = new QCheckBox(FromBytes(texts.Text(kHeadwordFirstText)), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(FromBytes(texts.Text(kLowerCaseText)), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    Cancel = new QPushButton(FromBytes(texts.Text(kCancelText)), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(CheckBox1);
    boxes->addWidget(CheckBox2);
    bottom->addLayout(boxes, 1);
    bottom->addWidget(OK);
    bottom->addWidget(Cancel);
    layout->addLayout(bottom);

    // FormActivate's clear, addItem and setCurrentIndex all emit this signal. filling_ mutes them,
    // and FormActivate calls FillCardTypes itself once the theme row is set.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) FillCardTypes();
    });
    // Either box re-renders both fields through CheckBox1Click. Toggles made while filling_ is set
    // are ignored, and FormActivate calls CheckBox1Click once afterwards.
    for (QCheckBox* box : {CheckBox1, CheckBox2})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!filling_) CheckBox1Click();
        });
    // Edit1Change cuts the headword at '#' and keeps OK disabled while the headword is empty.
    connect(Edit1, &QPlainTextEdit::textChanged, this, &TFormPick::Edit1Change);
    connect(OK, &QPushButton::clicked, this, &TFormPick::OKClick);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The filter switches the keyboard layout when an edit field gets the focus and keeps
    // printable keys out of the two combo boxes.
    for (QWidget* control : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBoxType),
                             static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2)})
        control->installEventFilter(this);
}

// FormActivate runs on every show, not only the first, so each showing starts again from the
// settings and from left_ and right_.
void TFormPick::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TFormPick::FormActivate() {
    // Nothing has been added until OKClick succeeds, so a cancelled dialog reports 0.
    tag_ = 0;
    auto text = [this](int key) { return FromBytes(texts_.Text(key)); };
    Label0->setText(text(kTitleText));
    Label3->setText(text(kThemeText));
    Label4->setText(text(kTypeText));
    Label1->setText(text(kWordText));
    Label2->setText(text(kContentText));
    filling_ = true;
    ComboBox1->clear();
    for (const std::string& name : PickThemeNames(db_)) ComboBox1->addItem(FromBytes(name));
    // A remembered row past the end of a shorter theme list falls back to the first row. With 3
    // themes, a stored row of 5 becomes 0.
    if (settings_.pickThemeRow > 0 && settings_.pickThemeRow >= ComboBox1->count())
        settings_.pickThemeRow = 0;
    ComboBox1->setCurrentIndex(settings_.pickThemeRow);
    filling_ = false;
    // The headword side takes the other text when its own is empty.
    std::string& headword = settings_.pickNativeFirst ? right_ : left_;
    std::string& other = settings_.pickNativeFirst ? left_ : right_;
    // Both names are references to the members, so the swap is kept. With native first, right ""
    // and left "dog", right_ becomes "dog" and left_ becomes "".
    if (headword.empty()) std::swap(headword, other);
    // This runs with filling_ clear. If the model asks for a native headword and the uncheck
    // toggles CheckBox1, CheckBox1Click stores pickNativeFirst = 1, which the next step reads
    // back.
    FillCardTypes();
    filling_ = true;
    CheckBox1->setChecked(!settings_.pickNativeFirst);
    CheckBox2->setChecked(settings_.pickLowerCase != 0);
    filling_ = false;
    // The setChecked calls above ran with filling_ set, so the fields are rendered here
    // explicitly.
    CheckBox1Click();
    Edit1->setFocus();
}

void TFormPick::FillCardTypes() {
    const int row = ComboBox1->currentIndex();
    // The run order comes from the kRunOrder tag on the selected theme's line and is passed to the
    // model together with the theme's name.
    runOrder_ = db_.TagNumber(db_.ThemeLineOf(row), tags::kRunOrder);
    const PickCardTypes types =
        PickCardTypesFor(db_.ThemeNameAt(row), runOrder_, settings_.pickCardTypePlusOne);
    ComboBoxType->clear();
    for (int key : types.texts) ComboBoxType->addItem(FromBytes(texts_.Text(key)));
    // The model picks the row, which can be the remembered type (stored as index + 1) or a
    // default.
    ComboBoxType->setCurrentIndex(types.selectedRow);
    // When the model drops the remembered type it is cleared here; done stores a new one when the
    // dialog closes.
    if (types.forgetRemembered) settings_.pickCardTypePlusOne = 0;
    // This is not guarded by filling_: if the box was checked, its toggled signal re-renders the
    // fields through CheckBox1Click.
    if (types.headwordNative) CheckBox1->setChecked(false);
}

// The fields are rebuilt from left_ and right_ on every call, so any edits the user typed into
// Edit1 or Edit2 are replaced.
void TFormPick::CheckBox1Click() {
    // Checked means the foreign text is the headword, which is stored as pickNativeFirst = 0.
    settings_.pickNativeFirst = CheckBox1->isChecked() ? 0 : 1;
    const ThemeSettings& theme = db_.Theme();
    const QFont wordFont(QString::fromStdString(theme.wordFontName));
    const QFont nativeFont(kNativeFont);
    const bool foreignFirst = CheckBox1->isChecked();
    // The two character sets are kept for OKClick, which encodes each field with the same set used
    // to decode it.
    edit1Charset_ = foreignFirst ? theme.wordCharset : theme.nativeCharset;
    edit2Charset_ = foreignFirst ? theme.nativeCharset : theme.wordCharset;
    QString first = FromBytes(foreignFirst ? left_ : right_, edit1Charset_);
    QString second = FromBytes(foreignFirst ? right_ : left_, edit2Charset_);
    // Only the first character is lowered, and the field is capped at kLowerCasedLength
    // characters: "Haus" becomes "haus", and a 6000-character field keeps 1 + 5001 = 5002.
    if (CheckBox2->isChecked()) {
        for (QString* field : {&first, &second})
            if (!field->isEmpty())
                *field = field->left(1).toLower() + field->mid(1, kLowerCasedLength - 1);
    }
    Edit1->setFont(foreignFirst ? wordFont : nativeFont);
    Edit2->setFont(foreignFirst ? nativeFont : wordFont);
    // setPlainText emits textChanged, so Edit1Change re-checks the new headword and sets OK's
    // state.
    Edit1->setPlainText(first);
    Edit2->setPlainText(second);
}

void TFormPick::Edit1Change() {
    const QString text = Edit1->toPlainText();
    // Everything from the first '#' on is dropped: "cat#x" becomes "cat" and OK is enabled, while
    // "#abc" becomes "" and OK is disabled.
    if (const qsizetype hash = text.indexOf(QLatin1Char('#')); hash >= 0) {
        // Setting the text fires textChanged again. The second pass finds no '#' and reaches the
        // OK update.
        Edit1->setPlainText(text.left(hash));
        Edit1->moveCursor(QTextCursor::End);
        return;  // the change comes back here
    }
    OK->setEnabled(!text.isEmpty());
}

std::optional<std::string> TFormPick::FieldBytes(const QPlainTextEdit* field, int charset) {
    const QString text = field->toPlainText();
    // Fast path: the whole text fits the character set.
    if (std::optional<std::string> bytes = ToBytes(text, charset)) return bytes;
    // On failure the first character that does not fit is shown after the message, converted to
    // the native set, or as "?" if even that fails.
    const qsizetype at = FirstUnencodable(text, charset);
    dialogs_.ShowError(std::string(texts_.Text(kUnencodableText)) + " " +
                       ToBytes(text.mid(at, 1), kNativeCharset).value_or("?"));
    return std::nullopt;
}

void TFormPick::OKClick() {
    PickRequest request;
    const std::optional<std::string> headword = FieldBytes(Edit1, edit1Charset_);
    // A field that does not encode leaves the dialog open, with nothing sent and the user already
    // told.
    if (!headword) return;
    const std::optional<std::string> content = FieldBytes(Edit2, edit2Charset_);
    if (!content) return;
    request.themeRow = ComboBox1->currentIndex();
    request.headword = std::string(PickHeadwordText(*headword));
    request.content = *content;
    // The model gets the number of type rows together with the chosen row.
    request.typeRows = ComboBoxType->count();
    request.typeRow = ComboBoxType->currentIndex();
    // The reader's selection starts are read only now, at the moment of adding, and only if the
    // callback is set.
    if (SelectionStarts) std::tie(request.leftStart, request.rightStart) = SelectionStarts();
    const PickOutcome outcome = AddPickedCard(db_, request);
    // A refused card shows its message and closes the dialog with tag_ still 0.
    if (outcome == PickOutcome::Refused) {
        dialogs_.ShowError(texts_.Text(kRefusedText));
        reject();
        return;
    }
    // PickResultTag turns the outcome into the 1 or 2 that Tag() reports.
    tag_ = PickResultTag(outcome);
    accept();
}

// accept and reject both end here, so Cancel, Esc, the close box and OK all store the choices.
void TFormPick::done(int result) {
    settings_.pickThemeRow = ComboBox1->currentIndex();
    // The type is stored as index + 1 so that 0 means none: an empty type box gives -1 + 1 = 0.
    settings_.pickCardTypePlusOne = ComboBoxType->currentIndex() + 1;
    settings_.pickNativeFirst = CheckBox1->isChecked() ? 0 : 1;
    settings_.pickLowerCase = CheckBox2->isChecked() ? 1 : 0;
    // The reader's selections are cleared on every close, whether a card was added or not.
    if (ClearSelections) ClearSelections();
    QDialog::done(result);
}

bool TFormPick::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // The layout follows the language of the field's text.
        if (watched == Edit1) platform::KeyboardLayout::SetLayout(CheckBox1->isChecked());
        if (watched == Edit2) platform::KeyboardLayout::SetLayout(!CheckBox1->isChecked());
    }
    if (event->type() == QEvent::KeyPress && (watched == ComboBox1 || watched == ComboBoxType)) {
        // The boxes are chosen from, not typed in.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true drops printable keys, so typing cannot change the selected item. Arrow
        // keys and Escape still get through, so the box and the dialog keep working.
        if (key->key() != Qt::Key_Escape && !key->text().isEmpty() && key->text().at(0).isPrint())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tamarel
