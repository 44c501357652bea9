/*
 * Builds the word entry dialog and runs the add command around it. The dialog keeps its outcome in
 * Tag: btnOKClick trims the fields, asks DecideEntryOk whether to close, and sets Tag from the
 * answer; focus moves and fragment-mode steps run through eventFilter. AddToDictionary fills the
 * captions from the program's texts, places the dialog and runs it. Then, by Tag, it loads the
 * dictionary window, adds the entry, reports a duplicate and saves when the box is ticked. Finally
 * it restores the window's visibility and empties the hand-over fields.
 */
#include "ui/dictionary/form_adddct.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include "model/database/text_fields.h"
#include "model/dictionary/dictionary_entry.h"
#include "model/shell/app_state.h"
#include "model/shell/user_dialogs.h"
#include "ui/dictionary/form_dct2.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/place_dialog.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

constexpr int kPhoneticSet = 0;  // the phonetic font's bytes read as character set 0
// Keys into the program's texts for the dialog's captions and messages.
constexpr int kCaptionText = 830;
constexpr int kWordLabelText = 835;
constexpr int kTranscriptionLabelText = 836;
constexpr int kTranslationLabelText = 837;
constexpr int kAlreadyThereText = 838;
constexpr int kSaveAtOnceText = 839;
constexpr int kCancelText = 200;  // the settings dialog's cancel button
// The dialog's offset below the dictionary window's top when that window is open.
constexpr int kBelowDictionaryTop = 20;
// Gap kept from the screen's bottom and right edges when the dialog is pulled back onto the
// screen.
constexpr int kScreenMargin = 4;

bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

QString Caption(const AppState& state, int key) {
    // The text is read as bytes and turned into a QString by FromBytes with its default character
    // set.
    return FromBytes(state.texts.Text(key));
}

}  // namespace

TFAddDct::TFAddDct(QWidget* parent, PlaySound playSound)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), playSound_(std::move(playSound)) {
    setObjectName(QStringLiteral("FAddDct"));
    auto* grid = new QGridLayout(this);
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    Label1 = label("Label1");
    Label2 = label("Label2");
    Label3 = label("Label3");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Each line edit's validator uses the same character set that its text is later converted
    // with.
    Edit1->setValidator(new CodePageValidator(kNativeCharset, Edit1));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setValidator(new CodePageValidator(kPhoneticSet, Edit2));
    // The transcription shows in the phonetic font at the word field's point size.
    Edit2->setFont(QFont(QStringLiteral("PhoneticTM"), Edit1->font().pointSize()));
    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAcceptRichText(false);
    // The translation box is four text lines high.
    Memo1->setFixedHeight(Memo1->fontMetrics().height() * 4);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Label3, 2, 0, Qt::AlignTop);
    grid->addWidget(Memo1, 2, 1);
    grid->addWidget(CheckBox1, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
    setMinimumWidth(360);

    // The three fields' events go to eventFilter for Esc, for Enter and for the fragment-mode
    // steps.
    for (QWidget* field :
         {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Memo1)})
        field->installEventFilter(this);
    connect(btnOK, &QPushButton::clicked, this, &TFAddDct::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFAddDct::SetFields(const std::string& word, const std::string& transcription,
                         const std::string& translation) {
    Edit1->setText(FromBytes(word));
    // The transcription is read with the phonetic set; the other fields use the default one.
    Edit2->setText(FromBytes(transcription, kPhoneticSet));
    Memo1->setPlainText(FromBytes(translation));
}

std::string TFAddDct::Word() const {
    // A text that ToBytes cannot convert reads as empty.
    return ToBytes(Edit1->text()).value_or(std::string());
}
std::string TFAddDct::Transcription() const {
    return ToBytes(Edit2->text(), kPhoneticSet).value_or(std::string());
}
std::string TFAddDct::Translation() const {
    // Line breaks typed into the translation are removed, keeping it one paragraph.
    return WithoutLineBreaks(ToBytes(Memo1->toPlainText()).value_or(std::string()));
}

void TFAddDct::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once the dialog is shown, its frame is pulled back inside the screen's free area, 4 pixels
    // from any bottom or right edge it overran.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        QRect frame = frameGeometry();
        if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom() - kScreenMargin);
        if (frame.right() > area.right()) frame.moveRight(area.right() - kScreenMargin);
        move(frame.topLeft());
    }
    // The word is rewritten without line breaks each time the dialog is shown.
    Edit1->setText(FromBytes(WithoutLineBreaks(Word())));
}

void TFAddDct::SetFragmentDictionary(TFormDct2* dictionary) {
    dictionary_ = dictionary;
    // A headword click copies the entry only while Tag is below zero.
    if (dictionary_)
        connect(dictionary_, &TFormDct2::EntryClicked, this, [this] {
            if (Tag < 0) CopyFromDictionary();
        });
}

void TFAddDct::EnterFragmentField() {
    if (!dictionary_) return;
    // The first entry into the transcription or translation field opens the dictionary and moves
    // Tag on, so that later entries copy instead of opening it again.
    if (Tag == kFragmentModeTag) {
        dictionary_->OpenDictionary(dictionary_->windowTitle());
        Tag = kFragmentModeEntered;
    } else if (Tag == kFragmentModeEntered &&
               (TrimBlanks(Word()).empty() || TrimBlanks(Translation()).empty())) {
        CopyFromDictionary();
    }
}

void TFAddDct::CopyFromDictionary() {
    const std::string_view line = dictionary_ ? dictionary_->ShownLine() : std::string_view();
    // Nothing is copied when the dictionary shows no line.
    if (line.empty()) return;
    // The check box's state is passed to EntryForFragment along with the line.
    const FragmentEntry entry = EntryForFragment(line, CheckBox1->isChecked());
    SetFields(entry.word, entry.transcription, entry.translation);
}

bool TFAddDct::eventFilter(QObject* watched, QEvent* event) {
    // Focus moving into the transcription or translation runs the fragment-mode step; the event
    // still goes on to the field.
    if (event->type() == QEvent::FocusIn && (watched == Edit2 || watched == Memo1))
        EnterFragmentField();
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        // Enter walks from the word to the transcription, then the translation, then the OK
        // button. The key is eaten, so it does not also trigger the dialog's default button.
        if (IsEnter(key)) {
            if (watched == Edit1)
                Edit2->setFocus();
            else if (watched == Edit2)
                Memo1->setFocus();
            else
                btnOK->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFAddDct::btnOKClick() {
    // The trimmed fields are written back, so the user sees what is judged and kept.
    const std::string word(TrimBlanks(Word()));
    const std::string transcription(TrimBlanks(Transcription()));
    const std::string translation(TrimBlanks(Translation()));
    SetFields(word, transcription, translation);
    // DecideEntryOk gives the next Tag, whether the dialog closes, and which field takes the focus
    // when it stays open.
    const EntryOkDecision decision = DecideEntryOk(word, translation, CheckBox1->isChecked(), Tag);
    Tag = decision.tag;
    if (decision.closes) {
        accept();
        return;
    }
    // A refused entry sounds code '3' through the given player, or the system beep when there is
    // none.
    if (playSound_)
        playSound_('3');
    else
        QApplication::beep();
    (decision.focus == EntryOkDecision::Focus::Word ? static_cast<QWidget*>(Edit1) : Memo1)
        ->setFocus();
}

void AddToDictionary(const AddToDictionaryContext& context, DictionaryEntryFields& fields) {
    AppState& state = context.state;
    TFormDct2& window = context.dictionaryWindow;
    // Read before the dialog runs, so that the dictionary window can be left as visible as it was.
    const bool windowWasVisible = window.isVisible();

    TFAddDct dialog(context.parent, context.playSound);
    ApplyColourScheme(&dialog,
                      {state.settings.backgroundColour, state.settings.selectionColour, 0});
    dialog.setWindowTitle(Caption(state, kCaptionText));
    dialog.Label1->setText(Caption(state, kWordLabelText));
    dialog.Label2->setText(Caption(state, kTranscriptionLabelText));
    dialog.Label3->setText(Caption(state, kTranslationLabelText));
    dialog.btnCancel->setText(Caption(state, kCancelText));
    dialog.CheckBox1->setText(Caption(state, kSaveAtOnceText));
    dialog.SetFields(fields.word, fields.transcription, fields.translation);
    // The dialog is sized to its contents before placing, so the placement uses its real width and
    // height.
    dialog.adjustSize();
    if (windowWasVisible) {
        // When the dictionary window is open, the dialog sits at that window's left edge, 20
        // pixels below its top.
        dialog.move(window.x(), window.y() + kBelowDictionaryTop);
    } else {
        // Otherwise PlaceDialogOver places the dialog using its own size.
        const Point place = PlaceDialogOver(&dialog, dialog.width(), dialog.height(), false, false);
        dialog.move(place.left, place.top);
    }
    if (context.exec)
        context.exec(dialog);
    else
        dialog.exec();

    // Everything from here on reads the dialog after it has run.
    const int tag = dialog.Tag;
    // Both add and save-only load the dictionary window first, so SaveIfModified has a loaded
    // dictionary to act on.
    if (tag == static_cast<int>(EntryDialogTag::Add) ||
        tag == static_cast<int>(EntryDialogTag::SaveOnly)) {
        window.LoadIfNeeded();
        if (tag == static_cast<int>(EntryDialogTag::Add)) {
            // The word is trimmed again, written into the search field and added with the dialog's
            // transcription and translation; the search results are then redrawn.
            const std::string word(TrimBlanks(dialog.Word()));
            window.OpenDictionary(context.dictionaryCaption);
            window.EditSeek->setEditText(FromBytes(word));
            const AddOutcome outcome = tamarel::AddToDictionary(
                window.Dict(), window.Search(), word, dialog.Transcription(), dialog.Translation());
            window.ShowSearchResults();
            // A duplicate is reported under the dialog's caption.
            if (outcome == AddOutcome::AlreadyThere)
                context.dialogs.ShowMessageText(
                    ToBytes(dialog.windowTitle()).value_or(std::string()),
                    state.texts.Text(kAlreadyThereText));
        }
        // A ticked box saves at once; SaveIfModified writes only a dictionary that is loaded and
        // modified.
        if (dialog.CheckBox1->isChecked()) window.SaveIfModified();
    }
    if (windowWasVisible) {
        window.raise();
        window.activateWindow();
    } else {
        window.hide();
    }
    // The fields are emptied whatever the outcome, so the next command starts blank.
    fields = {};
}

}  // namespace tamarel
