/*
 * Runs a typed-answer exercise: the question appears bold in a read-only memo and the answer is
 * typed into a single plain-text field. ShowRow displays the run's current row or queues the close
 * at the end of the list. Answer judges the typed text, shows the feedback and advances, and both
 * OK and Next go through it. Hints fill the field with the run's hint text until orderHints
 * letters have been given. Finish closes the run once and stores the window size, which the
 * constructor reads back the next time.
 */
#include "ui/exercises/form_spel2.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "model/database/list_rows.h"
#include "model/database/text_fields.h"
#include "model/shell/app_state.h"
#include "platform/keyboard_layout.h"
#include "ui/shell/form_inplc.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

constexpr int kNextText = 781;
constexpr int kHintText = 782;
constexpr int kCancelText = 200;
constexpr int kSoundHintText = 640;
constexpr int kMemoPointSize = 12;
constexpr int kMinimumWidth = 390;
constexpr int kMinimumHeight = 203;
constexpr int kDefaultWidth = 460;
constexpr int kDefaultHeight = 260;

QString Text(const AppState& state, int key) {
    return FromBytes(state.texts.Text(key));
}

bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Ctrl and the key that carries "/" and "?".
bool IsHintKey(const QKeyEvent* key) {
    return key->modifiers().testFlag(Qt::ControlModifier) &&
           (key->key() == Qt::Key_Slash || key->key() == Qt::Key_Question);
}

}  // namespace

TFormSpel2::TFormSpel2(AppState& state, UserDialogs& dialogs, TrainingSession& session,
                       const QString& caption, QWidget* parent)
    : QDialog(parent),
      state_(state),
      dialogs_(dialogs),
      run_(state.db, session, state.texts, state.random) {
    setObjectName(QStringLiteral("FormSpel2"));
    // Access-key markers ('&') are removed from the caption before it becomes the title.
    setWindowTitle(QString(caption).remove(QLatin1Char('&')));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    SetSpellingFieldLook(Memo1, state.settings.wordColour, true);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setTabChangesFocus(true);
    const ThemeSettings& theme = state.db.Theme();
    Memo2->setFont(QFont(QString::fromLatin1(theme.wordFontName), kMemoPointSize));
    SetSpellingFieldLook(Memo2, -1, true);
    // The answer field's filter switches the layout on focus and handles Enter, F8 and the hint
    // key.
    Memo2->installEventFilter(this);
    layout->addWidget(Memo1, 1);
    layout->addWidget(Memo2, 1);
    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // Each button is filtered too, so Ctrl+/ still asks for a hint while a button has the
        // focus.
        b->installEventFilter(this);
        buttons->addWidget(b);
        return b;
    };
    bbSound = button("bbSound", QString(QChar(0x266B)));
    bbSound->setToolTip(Text(state, kSoundHintText));
    ButtonHint = button("ButtonHint", QStringLiteral("?"));
    ButtonHint->setToolTip(Text(state, kHintText));
    buttons->addStretch();
    ButtonOK = button("ButtonOK", QStringLiteral("OK"));
    ButtonNext = button("ButtonNext", Text(state, kNextText));
    ButtonCancel = button("ButtonCancel", Text(state, kCancelText));
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormSpel2::ButtonOKClick);
    connect(ButtonNext, &QPushButton::clicked, this, &TFormSpel2::ButtonNextClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHint, &QPushButton::clicked, this, &TFormSpel2::ButtonHintClick);
    connect(bbSound, &QPushButton::clicked, this, &TFormSpel2::bbSoundClick);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // Finish writes the height to spellingValue103 and the width to spellingValue104. A stored
    // width of 0 gives 460, 300 is raised to 390, and 500 stays 500.
    const int storedHeight = state.settings.spellingValue103;
    const int storedWidth = state.settings.spellingValue104;
    resize(storedWidth > 0 ? std::max(storedWidth, kMinimumWidth) : kDefaultWidth,
           storedHeight > 0 ? std::max(storedHeight, kMinimumHeight) : kDefaultHeight);
    PlaceSpellingWindow(this, state);
}

TFormSpel2::~TFormSpel2() {
    Finish();
}

void TFormSpel2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Coming back from a message shows the window again: only the first show loads a card.
    if (loaded_) return;
    loaded_ = true;
    ShowRow(run_.LoadCard());
}

int TFormSpel2::AnswerCharset() const {
    const ThemeSettings& theme = state_.db.Theme();
    return ShownCharset(run_.Row().answer, theme.wordCharset, theme.nativeCharset);
}

void TFormSpel2::ShowRow(bool rowThere) {
    // rowShown_ is set first, so once the list has ended the handlers do nothing while the close
    // is queued.
    rowShown_ = rowThere;
    if (!rowThere) {
        // The end of the run list; a close during the first show is left to the event loop.
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
        return;
    }
    const TypedRow& row = run_.Row();
    const ThemeSettings& theme = state_.db.Theme();
    const int questionCharset =
        ShownCharset(TakeBrackets(row.question).text, theme.wordCharset, theme.nativeCharset);
    RenderMarkup(*Memo1, row.question, questionCharset, kMemoPointSize);
    // After the markup is rendered, the whole question is overlaid in bold and in the word colour.
    QTextCharFormat look;
    look.setFontWeight(QFont::Bold);
    look.setForeground(ColourOfWindows(static_cast<std::uint32_t>(state_.settings.wordColour)));
    QTextCursor all(Memo1->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(look);
    Memo2->clear();
    // orderHints is both the switch for the hint button and the number of hint letters allowed.
    ButtonHint->setVisible(state_.settings.orderHints != 0);
    // Sound needs speech switched on, a speech command in the theme and a Speak callback.
    bbSound->setVisible(state_.settings.speechOn && !theme.speechCommand.empty() && Speak);
    Memo2->setFocus();
}

bool TFormSpel2::eventFilter(QObject* watched, QEvent* event) {
    // The check on rowShown_ keeps Row() from being read when no row is shown.
    if (watched == Memo2 && event->type() == QEvent::FocusIn && rowShown_) {
        // The answer is typed in the layout of its own alphabet, the foreign one for a foreign
        // word.
        platform::KeyboardLayout::SetLayout(LatinMajority(run_.Row().answer));
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The hint key is swallowed even when hints are hidden, so the key press never reaches the
    // widget.
    if (IsHintKey(key)) {
        if (ButtonHint->isVisible()) ButtonHintClick();
        return true;
    }
    // Enter and F8 are special only in the answer field; on a button they keep their normal
    // behaviour.
    if (watched != Memo2) return QDialog::eventFilter(watched, event);
    // Enter moves the focus to OK instead of starting a new line in the answer.
    if (IsEnter(key)) {
        ButtonOK->setFocus();
        return true;
    }
    if (key->key() == Qt::Key_F8) {
        if (bbSound->isVisible()) bbSoundClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormSpel2::Answer(const QString& typed) {
    if (!rowShown_) return;
    // Next sends an empty string, which the run judges like any other answer.
    const SpellingFeedback feedback = run_.Judge(TypedBytes(typed, AnswerCharset()));
    // Only WrongLayout keeps the row open for another try; any other outcome ends it before the
    // message appears.
    rowShown_ = feedback.outcome == SpellingOutcome::WrongLayout;
    if (ShowSpellingFeedback(dialogs_, state_, feedback)) {
        // Typed in the other layout: the layout is switched, the learner types it again.
        Memo2->clear();
        Memo2->setFocus();
        return;
    }
    // Advance moves the run to the next row, and ShowRow shows it or closes the window.
    ShowRow(run_.Advance());
}

void TFormSpel2::ButtonOKClick() {
    Answer(Memo2->toPlainText());
}

void TFormSpel2::ButtonNextClick() {
    // The field is cleared first, so any partly typed text is not left behind while Answer judges
    // an empty string.
    Memo2->clear();
    Answer(QString());
}

void TFormSpel2::ButtonHintClick() {
    if (!rowShown_) return;
    // The hint replaces the whole field. The cursor goes to the end so the learner can type on.
    Memo2->setPlainText(FromBytes(run_.Hint(), AnswerCharset()));
    Memo2->moveCursor(QTextCursor::End);
    // With orderHints 3, the button hides after the third hint has been given.
    if (run_.HintLetters() >= state_.settings.orderHints) ButtonHint->hide();
    Memo2->setFocus();
}

void TFormSpel2::bbSoundClick() {
    if (!rowShown_) return;
    if (Speak) Speak(run_.Row().answer);
    bbSound->hide();
    Memo2->setFocus();
}

void TFormSpel2::done(int result) {
    Finish();
    QDialog::done(result);
}

void TFormSpel2::Finish() {
    if (finished_) return;
    finished_ = true;
    run_.Close();
    // The size is saved from whichever comes first, done or the destructor, because Finish runs
    // only once.
    state_.settings.spellingValue103 = height();
    state_.settings.spellingValue104 = width();
}

}  // namespace tamarel
