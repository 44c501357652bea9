/*
 * Runs a gap-filling exercise over a GapFilling run built from the training session. The first
 * show loads a card: the question and the template go into two read-only memos, and one answer
 * line is shown per gap. OK encodes the typed answers, has the run judge them, shows the feedback
 * and loads the next card; Next skips the card. cardShown_ guards every handler once the current
 * card has been judged. Finish closes the run once, whether from done or from the destructor.
 */
#include "ui/exercises/form_spel.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "model/database/list_rows.h"
#include "model/database/text_fields.h"
#include "model/shell/app_state.h"
#include "model/shell/user_dialogs.h"
#include "ui/shell/form_inplc.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

constexpr int kCaptionText = 846;
constexpr int kNextText = 781;
constexpr int kCancelText = 200;
constexpr int kSoundHintText = 640;
constexpr int kRedText = 0x0000FF;  // Windows colour number
constexpr int kMemoPointSize = 12;
constexpr int kDefaultWidth = 440;
constexpr int kDefaultHeight = 340;

QString Text(const AppState& state, int key) {
    return FromBytes(state.texts.Text(key));
}

bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

TFormSpel::TFormSpel(AppState& state, UserDialogs& dialogs, TrainingSession& session,
                     QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs), run_(state.db, session, state.texts) {
    setObjectName(QStringLiteral("FormSpel"));
    setWindowTitle(Text(state, kCaptionText));
    auto* layout = new QVBoxLayout(this);
    auto memo = [this](const char* name) {
        auto* m = new QTextEdit(this);
        m->setObjectName(QLatin1String(name));
        m->setReadOnly(true);
        // The memos never take the focus, so Tab and Enter move only between answer lines and
        // buttons.
        m->setFocusPolicy(Qt::NoFocus);
        SetSpellingFieldLook(m, -1, false);
        return m;
    };
    Memo1 = memo("Memo1");
    Memo2 = memo("Memo2");
    layout->addWidget(Memo1);
    layout->addWidget(Memo2);
    const ThemeSettings& theme = state.db.Theme();
    QFont answerFont(QString::fromLatin1(theme.wordFontName), kMemoPointSize);
    auto* answers = new QGridLayout;
    // All kMaxGaps lines are built up front; LoadCard shows only as many as the current card has
    // gaps.
    for (int i = 0; i < kMaxGaps; ++i) {
        const QString number = QString::number(i + 1);
        Labels[i] = new QLabel(number + QLatin1Char('.'), this);
        Labels[i]->setObjectName(QStringLiteral("Label") + number);
        Edits[i] = new QLineEdit(this);
        Edits[i]->setObjectName(QStringLiteral("Edit") + number);
        Edits[i]->setFont(answerFont);
        SetSpellingFieldLook(Edits[i], kRedText, true);
        // The filter lets Enter step down the answer lines and lets F8 speak from the first line.
        Edits[i]->installEventFilter(this);
        answers->addWidget(Labels[i], i, 0);
        answers->addWidget(Edits[i], i, 1);
    }
    layout->addLayout(answers);
    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    bbSound = button("bbSound", QString(QChar(0x266B)));
    bbSound->setToolTip(Text(state, kSoundHintText));
    buttons->addStretch();
    ButtonOK = button("ButtonOK", QStringLiteral("OK"));
    ButtonNext = button("ButtonNext", Text(state, kNextText));
    ButtonCancel = button("ButtonCancel", Text(state, kCancelText));
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormSpel::ButtonOKClick);
    connect(ButtonNext, &QPushButton::clicked, this, &TFormSpel::ButtonNextClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbSound, &QPushButton::clicked, this, &TFormSpel::bbSoundClick);
    resize(kDefaultWidth, kDefaultHeight);
    // Placement comes after the resize, so it works with the default size.
    PlaceSpellingWindow(this, state);
}

TFormSpel::~TFormSpel() {
    // The destructor also finishes, in case the window is destroyed without done running; Finish
    // makes the second call do nothing.
    Finish();
}

void TFormSpel::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Coming back from a message shows the window again: only the first show loads a card.
    if (loaded_) return;
    loaded_ = true;
    LoadCard();
}

int TFormSpel::AnswerCharset() const {
    const ThemeSettings& theme = state_.db.Theme();
    // The answer charset follows the card's first expected answer, so this is only valid while a
    // card is loaded.
    return ShownCharset(run_.Card().expected.front(), theme.wordCharset, theme.nativeCharset);
}

void TFormSpel::LoadCard() {
    // cardShown_ is true only when the run produced a card.
    cardShown_ = run_.LoadCard();
    if (!cardShown_) {
        // The end of the run list; a close during the first show is left to the event loop.
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
        return;
    }
    const GapCard& card = run_.Card();
    const ThemeSettings& theme = state_.db.Theme();
    RenderMarkup(
        *Memo1, card.question,
        ShownCharset(TakeBrackets(card.question).text, theme.wordCharset, theme.nativeCharset),
        kMemoPointSize);
    RenderMarkup(*Memo2, ShownTemplate(card.templ), AnswerCharset(), kMemoPointSize);
    for (int i = 0; i < kMaxGaps; ++i) {
        const bool used = i < card.gaps;
        Edits[i]->clear();
        Edits[i]->setEnabled(used);
        Edits[i]->setVisible(used);
        Labels[i]->setVisible(used);
    }
    // The sound button is shown again for each card, even though bbSoundClick hid it for the
    // previous one.
    bbSound->setVisible(state_.settings.speechOn && Speak);
    Edits[0]->setFocus();
}

bool TFormSpel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The answer line is found by pointer search; any other watched object gives kMaxGaps.
    const int gap =
        static_cast<int>(std::find(Edits.begin(), Edits.end(), watched) - Edits.begin());
    // Keys pass through unchanged outside the answer lines, and after the card has been judged.
    if (gap >= kMaxGaps || !cardShown_) return QDialog::eventFilter(watched, event);
    if (IsEnter(key)) {
        // Enter goes down the answer lines and from the last one to OK.
        if (gap + 1 < run_.Card().gaps)
            Edits[gap + 1]->setFocus();
        else
            ButtonOK->setFocus();
        return true;
    }
    // F8 works only from the first answer line, and only while the sound button is offered.
    if (key->key() == Qt::Key_F8 && gap == 0 && bbSound->isVisible()) {
        bbSoundClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormSpel::ButtonOKClick() {
    if (!cardShown_) return;
    std::vector<std::string> answers;
    const int charset = AnswerCharset();
    // One answer per used gap, in gap order.
    for (int i = 0; i < run_.Card().gaps; ++i)
        answers.push_back(TypedBytes(Edits[i]->text(), charset));
    const SpellingFeedback feedback = run_.Judge(answers);
    // cardShown_ stays true only for WrongLayout, where the same card is answered again. For any
    // other outcome it is cleared before the message appears, so clicks during the message do
    // nothing.
    cardShown_ = feedback.outcome == SpellingOutcome::WrongLayout;
    if (ShowSpellingFeedback(dialogs_, state_, feedback)) {
        // Typed in the other layout: the layout is switched, the learner types the answer again.
        for (QLineEdit* edit : Edits) edit->clear();
        Edits[0]->setFocus();
        return;
    }
    LoadCard();
}

void TFormSpel::ButtonNextClick() {
    // Clearing cardShown_ before the feedback makes repeated Next clicks during the message do
    // nothing.
    if (!cardShown_) return;
    cardShown_ = false;
    ShowSpellingFeedback(dialogs_, state_, run_.Skip());
    LoadCard();
}

void TFormSpel::bbSoundClick() {
    if (!cardShown_) return;
    if (Speak) Speak(run_.Card().expected.front());
    // Speech is offered once per card: the button stays hidden until LoadCard shows it again.
    bbSound->hide();
    Edits[0]->setFocus();
}

void TFormSpel::done(int result) {
    // The run is closed before the base class closes the window, on accept and reject alike.
    Finish();
    QDialog::done(result);
}

void TFormSpel::Finish() {
    // finished_ makes run_.Close happen once, though both done and the destructor call Finish.
    if (finished_) return;
    finished_ = true;
    run_.Close();
}

}  // namespace tamarel
