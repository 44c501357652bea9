/*
 * Runs the word-order exercise: a card's words sit in a list on the left and are moved into the
 * answer on the right, or the answer is typed. WordOrderExercise holds the card and its board of
 * words and answer; each button, key and mouse handler calls one board operation and then
 * ShowBoard, which rebuilds list and answer from the board and ends in ShowButtons. The first
 * showing loads a card; OK hands the answer to Judge, shows its message and keeps the card or
 * loads the next, and a failed load closes the dialog. Place and size come from the settings and
 * go back on closing.
 */
#include "ui/exercises/form_order.h"

#include <algorithm>

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "model/exercises/word_order.h"
#include "model/shell/app_state.h"
#include "model/shell/user_dialogs.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/place_dialog.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

constexpr int kMinimumWidth = 500;
constexpr int kMinimumHeight = 400;
constexpr int kScreenMargin = 4;  // a window past the screen's edge is moved this far inside
constexpr int kMemoColour = 15662588;
constexpr int kMemoFontSize = 15;
constexpr int kListFontSize = 12;

// Language texts.
constexpr int kCancelCaption = 200;
constexpr int kSoundHint = 640;
constexpr int kListHint = 770;
constexpr int kAnswerHint = 771;
constexpr int kRightHint = 772;
constexpr int kLeftHint = 773;
constexpr int kRightAllHint = 774;
constexpr int kLeftAllHint = 775;
constexpr int kOkHint = 776;
constexpr int kDontKnowCaption = 781;
constexpr int kHintHint = 782;
constexpr int kHideHint = 784;

// Carets are removed from the words only for display; the board keeps its own bytes.
QString WithoutCarets(QString word) {
    return word.remove(QLatin1Char('^'));
}

}  // namespace

TFormOrder::TFormOrder(AppState& state, WordOrderExercise& exercise, UserDialogs& dialogs,
                       const QString& caption, bool listHidden, QWidget* parent)
    : QDialog(parent),
      state_(state),
      exercise_(exercise),
      dialogs_(dialogs),
      listHidden_(listHidden) {
    setObjectName(QStringLiteral("FormOrder"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    BuildControls(caption);
    ApplyColourScheme(this, {state_.settings.backgroundColour, state_.settings.selectionColour, 0});
    KeepOwnColour(MemoAsk);
    KeepOwnColour(MemoAnswer);
    // Placing runs once the controls exist; the first card is loaded only when the dialog is
    // shown.
    PlaceFromSettings();
}

QString TFormOrder::Text(int key) const {
    return FromBytes(state_.texts.Text(key));
}

void TFormOrder::BuildControls(const QString& caption) {
    setWindowTitle(caption);
    const ThemeSettings& theme = state_.db.Theme();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    QFont memoFont(QStringLiteral("Arial"), kMemoFontSize, QFont::Bold);
    const QString memoStyle =
        QStringLiteral("background: %1;").arg(ColourOfWindows(kMemoColour).name());
    MemoAsk = new QTextEdit(this);
    MemoAsk->setObjectName(QStringLiteral("MemoAsk"));
    MemoAsk->setReadOnly(true);
    MemoAsk->setFont(memoFont);
    MemoAsk->setStyleSheet(memoStyle);
    // Any mouse press on the question's viewport closes the dialog, through eventFilter.
    MemoAsk->setMaximumHeight(90);
    MemoAsk->viewport()->installEventFilter(this);
    layout->addWidget(MemoAsk);

    auto* middle = new QHBoxLayout;
    PanelLeft = new QWidget(this);
    PanelLeft->setObjectName(QStringLiteral("PanelLeft"));
    auto* left = new QVBoxLayout(PanelLeft);
    left->setContentsMargins(4, 0, 0, 0);
    WordsOrderGrid = new QListWidget(PanelLeft);
    WordsOrderGrid->setObjectName(QStringLiteral("WordsOrderGrid"));
    WordsOrderGrid->setFont(QFont(FromBytes(theme.wordFontName), kListFontSize));
    WordsOrderGrid->setCursor(Qt::PointingHandCursor);
    // Mouse tracking makes itemEntered fire without a pressed button, so the current row follows
    // the pointer.
    WordsOrderGrid->setMouseTracking(true);
    WordsOrderGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The list is filtered for its keys, and its viewport for the right-click that moves a word
    // back.
    WordsOrderGrid->installEventFilter(this);
    WordsOrderGrid->viewport()->installEventFilter(this);
    left->addWidget(WordsOrderGrid);
    middle->addWidget(PanelLeft, 1);

    auto* buttons = new QVBoxLayout;
    auto button = [&](QPushButton*& field, const char* name, const QString& text) {
        field = new QPushButton(text, this);
        field->setObjectName(QLatin1String(name));
        // The side buttons never take focus or act as default, so the keyboard stays in the list
        // or the answer and Enter never presses them; their filter gives the status-bar hints.
        field->setAutoDefault(false);
        field->setFocusPolicy(Qt::NoFocus);
        field->installEventFilter(this);
        buttons->addWidget(field);
    };
    button(ButtonRight, "ButtonRight", QStringLiteral(">"));
    button(ButtonLeft, "ButtonLeft", QStringLiteral("<"));
    button(ButtonRightAll, "ButtonRightAll", QStringLiteral(">>"));
    button(ButtonLeftAll, "ButtonLeftAll", QStringLiteral("<<"));
    button(ButtonHide, "ButtonHide", QStringLiteral("_"));
    button(ButtonHint, "ButtonHint", QStringLiteral("?"));
    button(bbSound, "bbSound", QString(QChar(0x266B)));
    buttons->addStretch(1);
    middle->addLayout(buttons);

    MemoAnswer = new QPlainTextEdit(this);
    MemoAnswer->setObjectName(QStringLiteral("MemoAnswer"));
    MemoAnswer->setFont(memoFont);
    MemoAnswer->setStyleSheet(memoStyle);
    MemoAnswer->installEventFilter(this);
    middle->addWidget(MemoAnswer, 1);
    layout->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    // Its caption is set by ShowButtons.
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->installEventFilter(this);
    ButtonCancel = new QPushButton(Text(kCancelCaption), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setAutoDefault(false);
    bottom->addWidget(ButtonOK);
    bottom->addWidget(ButtonCancel);
    bottom->setContentsMargins(4, 0, 4, 0);
    layout->addLayout(bottom);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(true);
    layout->addWidget(StatusBar1);
    // The dialog itself is filtered too, so Ctrl+H and F8 work when it gets the key events, and
    // entering it shows the list's hint.
    installEventFilter(this);

    connect(ButtonRight, &QPushButton::clicked, this, &TFormOrder::ButtonRightClick);
    connect(ButtonLeft, &QPushButton::clicked, this, &TFormOrder::ButtonLeftClick);
    connect(ButtonRightAll, &QPushButton::clicked, this, &TFormOrder::ButtonRightAllClick);
    connect(ButtonLeftAll, &QPushButton::clicked, this, &TFormOrder::ButtonLeftAllClick);
    connect(ButtonHide, &QPushButton::clicked, this, &TFormOrder::ButtonHideClick);
    connect(ButtonHint, &QPushButton::clicked, this, &TFormOrder::ButtonHintClick);
    connect(bbSound, &QPushButton::clicked, this, &TFormOrder::bbSoundClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormOrder::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(MemoAnswer, &QPlainTextEdit::textChanged, this, &TFormOrder::AnswerEdited);
    connect(WordsOrderGrid, &QListWidget::itemDoubleClicked, this, [this] { ButtonRightClick(); });
    // With the one-click setting a single click moves the word; a double-click moves it in any
    // case.
    connect(WordsOrderGrid, &QListWidget::itemClicked, this, [this] {
        if (state_.settings.wordOrderOneClick) ButtonRightClick();
    });
    // The row under the pointer is the current one.
    connect(WordsOrderGrid, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { WordsOrderGrid->setCurrentItem(item); });
}

void TFormOrder::PlaceFromSettings() {
    const Settings& s = state_.settings;
    int left = s.wordOrderLeft, top = s.wordOrderTop;
    int width = std::max(kMinimumWidth, s.wordOrderWidth);
    int height = std::max(kMinimumHeight, s.wordOrderHeight);
    // A stored height of 0 means no place was stored: the window gets 600 by 450 and is placed by
    // PlaceDialogOver.
    if (s.wordOrderHeight == 0) {
        width = kMinimumWidth + 100;
        height = kMinimumHeight + 50;
        const Point place = PlaceDialogOver(this, width, height, true, false);
        left = place.left, top = place.top;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // A window past the right or bottom edge moves kScreenMargin inside the available area, or
        // to 0 when it is larger than the area.
        if (left + width > area.right()) left = std::max(0, area.right() - width - kScreenMargin);
        if (top + height > area.bottom()) top = std::max(0, area.bottom() - height - kScreenMargin);
    }
    resize(width, height);
    move(left, top);
}

void TFormOrder::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_) return;  // coming back from a message
    started_ = true;
    // The list's visibility from the constructor is applied once, here.
    PanelLeft->setVisible(!listHidden_);
    LoadCard();
}

void TFormOrder::done(int result) {
    // Called on every close, so the geometry is kept whether the dialog was accepted or rejected.
    Settings& s = state_.settings;
    s.wordOrderLeft = x();
    s.wordOrderTop = y();
    s.wordOrderWidth = width();
    s.wordOrderHeight = height();
    QDialog::done(result);
}

void TFormOrder::LoadCard() {
    // A false LoadCard ends the exercise by rejecting the dialog.
    if (!exercise_.LoadCard()) {
        reject();
        return;
    }
    const ThemeSettings& theme = state_.db.Theme();
    // The question is decoded with the theme's native charset; words and answer use the word
    // charset.
    MemoAsk->setPlainText(FromBytes(exercise_.Card().question, theme.nativeCharset));
    // The sound may be used once per card.
    soundUsed_ = false;
    ShowBoard();
    if (listHidden_)
        MemoAnswer->setFocus();
    else
        WordsOrderGrid->setFocus();
}

void TFormOrder::ShowBoard() {
    const int charset = state_.db.Theme().wordCharset;
    const OrderBoard& board = exercise_.Board();
    // currentRow is -1 with no row; it counts as 0 here.
    const int current = std::max(0, WordsOrderGrid->currentRow());
    // Filling the list and the answer sets showingBoard_, so AnswerEdited does not write the shown
    // text back into the board.
    showingBoard_ = true;
    WordsOrderGrid->clear();
    for (const std::string& word : board.Words())
        WordsOrderGrid->addItem(WithoutCarets(FromBytes(word, charset)));
    // An empty list keeps one empty row.
    if (board.Words().empty()) WordsOrderGrid->addItem(QString());
    // The old row is kept where possible: row 4 of a list cut to four words becomes row 3. Count
    // is at least 1, so the row is never below 0.
    WordsOrderGrid->setCurrentRow(std::min(current, WordsOrderGrid->count() - 1));
    const QString answer = FromBytes(board.Answer(), charset);
    // The answer is rewritten only when it differs, so an unchanged answer keeps the user's
    // cursor.
    if (MemoAnswer->toPlainText() != answer) {
        MemoAnswer->setPlainText(answer);
        MemoAnswer->moveCursor(QTextCursor::End);
    }
    showingBoard_ = false;
    ShowButtons();
}

void TFormOrder::ShowButtons() {
    const bool words = !listHidden_;
    // The move buttons work only while the list shows; the hint button shows while hints remain,
    // the sound button while Speak is set, speech is on and it is unused for this card.
    for (QPushButton* b : {ButtonRight, ButtonLeft, ButtonRightAll, ButtonLeftAll})
        b->setEnabled(words);
    ButtonHint->setVisible(words && exercise_.HintsLeft() > 0);
    bbSound->setVisible(Speak && state_.settings.speechOn && !soundUsed_);
    // An answer that is empty or only spaces gives the OK button the kDontKnowCaption text.
    const bool empty = exercise_.Board().Answer().find_first_not_of(' ') == std::string::npos;
    ButtonOK->setText(empty ? Text(kDontKnowCaption) : QStringLiteral("OK"));
}

void TFormOrder::AnswerEdited() {
    // Changes made by ShowBoard are not user edits.
    if (showingBoard_) return;
    const int charset = state_.db.Theme().wordCharset;
    std::optional<std::string> typed = ToBytes(MemoAnswer->toPlainText(), charset);
    if (!typed) {
        // A character the theme's code page cannot hold is not taken.
        QApplication::beep();
        // The board's last answer is put back under showingBoard_, so this handler does not run on
        // it.
        showingBoard_ = true;
        MemoAnswer->setPlainText(FromBytes(exercise_.Board().Answer(), charset));
        MemoAnswer->moveCursor(QTextCursor::End);
        showingBoard_ = false;
        return;
    }
    // A typed answer updates the board and the OK caption; the list is not rebuilt.
    exercise_.Board().SetAnswer(std::move(*typed));
    ShowButtons();
}

void TFormOrder::ButtonRightClick() {
    // Keys reach these handlers even while the list is hidden, so each move returns early then.
    if (listHidden_) return;
    // MoveToAnswer takes the list's current row; false leaves everything unchanged.
    if (!exercise_.Board().MoveToAnswer(WordsOrderGrid->currentRow())) return;
    ShowBoard();
    // When the last word has gone, typing continues in the answer.
    if (exercise_.Board().Words().empty()) MemoAnswer->setFocus();
}

void TFormOrder::ButtonLeftClick() {
    if (listHidden_) return;
    if (!exercise_.Board().MoveLastBack()) return;
    ShowBoard();
}

void TFormOrder::ButtonRightAllClick() {
    if (listHidden_) return;
    exercise_.Board().MoveAllToAnswer();
    ShowBoard();
    MemoAnswer->setFocus();
}

void TFormOrder::ButtonLeftAllClick() {
    if (listHidden_) return;
    exercise_.Board().MoveAllBack(exercise_.KeepCase());
    ShowBoard();
}

void TFormOrder::ButtonHideClick() {
    listHidden_ = !listHidden_;
    PanelLeft->setVisible(!listHidden_);
    ShowButtons();
    if (listHidden_)
        MemoAnswer->setFocus();
    else
        WordsOrderGrid->setFocus();
}

void TFormOrder::ButtonHintClick() {
    // The board is redrawn only when Hint returns true.
    if (listHidden_ || !exercise_.Hint()) return;
    ShowBoard();
}

void TFormOrder::bbSoundClick() {
    // F8 and the button both come here; once used the button is hidden, so a second press does
    // nothing until the next card.
    if (!bbSound->isVisible()) return;
    MemoAnswer->setFocus();
    // Speaks the card's first sentence, if it has one.
    if (Speak && !exercise_.Card().sentences.empty()) Speak(exercise_.Card().sentences[0]);
    soundUsed_ = true;
    ShowButtons();
}

void TFormOrder::ButtonOKClick() {
    const WordOrderExercise::Verdict verdict = exercise_.Judge();
    // Skipped gives no message; TryAgain keeps the card and redraws the board; any other verdict
    // loads the next card.
    if (verdict.kind != WordOrderExercise::Verdict::Skipped)
        dialogs_.ShowMessageText(verdict.caption, verdict.text);
    if (verdict.kind == WordOrderExercise::Verdict::TryAgain) {
        ShowBoard();
        return;
    }
    LoadCard();
}

bool TFormOrder::SharedKey(int key, Qt::KeyboardModifiers modifiers) {
    // Shortcuts shared by the list and the answer need Ctrl; the shifted keys > < ? count the same
    // as . , /.
    if (!(modifiers & Qt::ControlModifier)) return false;
    switch (key) {
        case Qt::Key_Period:
        case Qt::Key_Greater:
            ButtonRightClick();
            return true;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            ButtonLeftClick();
            return true;
        case Qt::Key_Slash:
        case Qt::Key_Question:
            ButtonHintClick();
            return true;
        default:
            return false;
    }
}

bool TFormOrder::ListKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        // Return, Enter and Space move the current word; plain arrows stay with the list for
        // moving the selection.
        case Qt::Key_Space:
            ButtonRightClick();
            return true;
        case Qt::Key_Right:
            if (!ctrl) return false;
            ButtonRightClick();
            return true;
        case Qt::Key_Left:
            if (!ctrl) return false;
            ButtonLeftClick();
            return true;
        case Qt::Key_Home:
            WordsOrderGrid->setCurrentRow(0);
            return true;
        case Qt::Key_End:
            WordsOrderGrid->setCurrentRow(WordsOrderGrid->count() - 1);
            return true;
        // Other keys go to the shared shortcuts; when those decline, the list handles the key.
        default:
            return SharedKey(key, modifiers);
    }
}

bool TFormOrder::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        // Ctrl+H and F8 work from every filtered object, F8 only while the sound button shows.
        if (ctrl && key->key() == Qt::Key_H) {
            ButtonHideClick();
            return true;
        }
        if (key->key() == Qt::Key_F8 && bbSound->isVisible()) {
            bbSoundClick();
            return true;
        }
        if (watched == WordsOrderGrid) return ListKey(key->key(), key->modifiers());
        if (watched == MemoAnswer) {
            // Enter in the answer never inserts a line break; it moves the focus to OK.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                ButtonOK->setFocus();
                return true;
            }
            return SharedKey(key->key(), key->modifiers());
        }
    } else if (type == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Any button pressed on the question closes the dialog.
        if (watched == MemoAsk->viewport()) {
            reject();
            return true;
        }
        // A right-click in the list moves the last answer word back.
        if (watched == WordsOrderGrid->viewport() && mouse->button() == Qt::RightButton) {
            ButtonLeftClick();
            return true;
        }
    } else if (type == QEvent::Enter) {
        // The status bar says what the control under the mouse does.
        int hint = kListHint;
        // Any other filtered object, the list and the dialog among them, shows the list's hint.
        if (watched == MemoAnswer)
            hint = kAnswerHint;
        else if (watched == ButtonRight)
            hint = kRightHint;
        else if (watched == ButtonLeft)
            hint = kLeftHint;
        else if (watched == ButtonRightAll)
            hint = kRightAllHint;
        else if (watched == ButtonLeftAll)
            hint = kLeftAllHint;
        else if (watched == ButtonOK)
            hint = kOkHint;
        else if (watched == ButtonHint)
            hint = kHintHint;
        else if (watched == ButtonHide)
            hint = kHideHint;
        else if (watched == bbSound)
            hint = kSoundHint;
        StatusBar1->showMessage(Text(hint));
    }
    // Events not handled above go on to their target.
    return QDialog::eventFilter(watched, event);
}

}  // namespace tamarel
