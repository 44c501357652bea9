/*
 * Builds the text translation window around a TextExerciseSession. Each user action calls into
 * session_, and then ShowStep repaints the four panes, the tool buttons, the mode box and the
 * own-text check from the session's state. The filling_ flag is set while the program writes into
 * a pane, so the textChanged and cursor signals neither store that text as the learner's answer
 * nor drag the other panes along. Opening, saving and grading go through the replaceable
 * ChooseOpenFile, ChooseSaveFile and ExecEstimate hooks, with questions and errors shown through
 * UserDialogs. Leaving by Esc, btnOK or the close box passes through reject, which runs
 * ReadyToLeave once and stores the mode and the own-text choice in state_.settings.
 */
#include "ui/exercises/form_order_text.h"

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/database/text_fields.h"
#include "model/shell/app_state.h"
#include "model/shell/user_dialogs.h"
#include "platform/keyboard_layout.h"
#include "ui/exercises/form_text_s.h"
#include "ui/shell/file_dialog_filters.h"
#include "ui/shell/form_inplc.h"
#include "ui/shell/text_edge.h"

namespace tamarel {
namespace {

// Keys into state_.texts for the window's captions, tooltips and messages; Text() and FromBytes
// turn them into display strings.
constexpr int kCaptionText = 850;
constexpr int kModeTexts[] = {855, 856, 857};
constexpr int kCutText = 858;
constexpr int kNextText = 859;
constexpr int kPreviousText = 860;
constexpr int kFilterText = 861;
constexpr int kNotExerciseText = 862;
constexpr int kOpenText = 863;
constexpr int kSaveText = 864;
constexpr int kHint2Text = 865;
constexpr int kOwnText = 866;
constexpr int kReplaceFileText = 867;
constexpr int kEstimateText = 869;
constexpr int kHintText = 782;
constexpr int kNoSelectionText = 802;
constexpr int kOkText = 200;
constexpr int kSaveChangesText = 404;
constexpr int kFileExistsText = 481;
constexpr int kCannotWriteText = 188;
constexpr int kCannotOpenText = 700;
constexpr int kCloseCommandText = 20;
constexpr int kUnreadLinesText = 1000;
constexpr int kDictionaryCommandText = 510;
// The smallest size the dialog may be shrunk to, and the point size used for every pane's font.
constexpr int kMinimumWidth = 560;
constexpr int kMinimumHeight = 398;
constexpr int kPaneFontSize = 11;

// Copies the four running comparison figures out of the settings, so that Save and ShowEstimate
// can hand them to the session; StoreStatistics is its reverse.
ComparisonStatistics StatisticsOf(const Settings& settings) {
    return {settings.comparisonCount1, settings.comparisonCount2, settings.comparisonSum1,
            settings.comparisonSum2};
}

void StoreStatistics(Settings& settings, const ComparisonStatistics& statistics) {
    settings.comparisonCount1 = statistics.count1;
    settings.comparisonCount2 = statistics.count2;
    settings.comparisonSum1 = statistics.sum1;
    settings.comparisonSum2 = statistics.sum2;
}

// A file name for a message (cp1251).
std::string NameBytes(const std::filesystem::path& file) {
    // When ToBytes cannot convert the name, the path's own string is used unchanged.
    const std::string name = file.string();
    return ToBytes(QString::fromStdString(name)).value_or(name);
}

// Each tool button shows a single symbol; its tooltip, set by the caller, carries the shortcut and
// the caption.
QToolButton* ToolButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

TFormOrderText::TFormOrderText(AppState& state, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs) {
    // Default hook: a non-native, exercise-only open dialog in the exercise folder; a cancel or an
    // empty selection yields an empty path, which OpenFile treats as nothing chosen.
    ChooseOpenFile = [this] {
        QFileDialog dialog(this);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(QString::fromLatin1(kExerciseExtension));
        dialog.setDirectory(QString::fromStdString(SavedFolder().string()));
        // When the filter text yields no filters, the dialog keeps Qt's default of showing every
        // file.
        const QStringList filters = NameFiltersOf(state_.texts.Text(kFilterText));
        if (!filters.isEmpty()) dialog.setNameFilters(filters);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::filesystem::path();
        return std::filesystem::path(dialog.selectedFiles().front().toStdString());
    };
    // Default hook for Save: `initial` preselects the current file name, and an empty return means
    // the learner cancelled.
    ChooseSaveFile = [this](const std::filesystem::path& initial) {
        QFileDialog dialog(this);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The question about replacing a file is the exercise's own.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(QString::fromLatin1(kExerciseExtension));
        dialog.setDirectory(QString::fromStdString(SavedFolder().string()));
        if (!initial.empty()) dialog.selectFile(QString::fromStdString(initial.string()));
        const QStringList filters = NameFiltersOf(state_.texts.Text(kFilterText));
        if (!filters.isEmpty()) dialog.setNameFilters(filters);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::filesystem::path();
        return std::filesystem::path(dialog.selectedFiles().front().toStdString());
    };
    // Default hook: a plain modal exec; its result is one of the kEstimate codes checked in
    // ShowEstimate.
    ExecEstimate = [](TFormTextS& dialog) { return dialog.exec(); };
    // For a non-negative stored value, the remainder picks one of the three modes offered by
    // ComboBoxMode; a stored 4, for example, gives mode 1.
    session_.SetMode(static_cast<ExerciseMode>(state_.settings.textOrderMode % 3));
    session_.SetOwnText(state_.settings.textOrderOption != 0);
    BuildControls();
}

std::string TFormOrderText::Text(int key) const {
    return std::string(state_.texts.Text(key));
}

// Creates the exercise folder under the application's folder if needed. A failure to create it is
// ignored, and the path is returned regardless.
std::filesystem::path TFormOrderText::SavedFolder() const {
    std::filesystem::path folder = state_.files.folder / std::string(kExerciseFolder);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void TFormOrderText::BuildControls() {
    setObjectName(QStringLiteral("FormOrderText"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // Captions come with '&' accelerator markers, which tooltips, combo items and buttons here
    // must not show.
    auto caption = [this](int key) { return FromBytes(Text(key)).remove(QLatin1Char('&')); };

    tbOpen = ToolButton(this, "tbOpen", QStringLiteral("\u2197"));
    tbOpen->setToolTip(QStringLiteral("Ctrl-O  ") + caption(kOpenText));
    tbOpen->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    tbSave = ToolButton(this, "tbSave", QStringLiteral("\u2193"));
    tbSave->setToolTip(QStringLiteral("Ctrl-S  ") + caption(kSaveText));
    ToolButtonEstim = ToolButton(this, "ToolButtonEstim", QStringLiteral("\u2605"));
    ToolButtonEstim->setToolTip(QStringLiteral("Ctrl-R  ") + caption(kEstimateText));
    ToolButtonEstim->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    tbDict = ToolButton(this, "tbDict", QStringLiteral("\u2139"));
    tbDict->setToolTip(QStringLiteral("Ctrl-D  ") + caption(kDictionaryCommandText));
    tbDict->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    connect(tbDict, &QToolButton::clicked, this, &TFormOrderText::LookUpSelection);
    ButtonHint = ToolButton(this, "ButtonHint", QStringLiteral("?"));
    ButtonHint->setToolTip(caption(kHintText));
    ButtonHint->setShortcut(QKeySequence(QStringLiteral("Ctrl+/")));
    ButtonHint2 = ToolButton(this, "ButtonHint2", QStringLiteral("\u2713"));
    ButtonHint2->setToolTip(caption(kHint2Text));
    tbPrev = ToolButton(this, "tbPrev", QStringLiteral("\u25C0"));
    tbPrev->setToolTip(caption(kPreviousText));
    tbPrev->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
    tbNext = ToolButton(this, "tbNext", QStringLiteral("\u25B6"));
    tbNext->setToolTip(caption(kNextText));
    tbNext->setShortcut(QKeySequence(QStringLiteral("Ctrl+.")));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    // Ctrl+S saves to the current file; the button asks for a name.
    auto* saveKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), this);
    connect(saveKey, &QShortcut::activated, this, [this] { Save(false); });

    auto* tools = new QHBoxLayout;
    for (QToolButton* button :
         {tbOpen, tbSave, ToolButtonEstim, tbDict, ButtonHint, ButtonHint2, tbPrev, tbNext})
        tools->addWidget(button);
    tools->addWidget(Label1, 1);

    // Each pane gets this window as its event filter, so eventFilter sees Esc and Tab before the
    // pane handles them.
    auto memo = [this](const char* name, bool readOnly) {
        auto* edit = new QTextEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(readOnly);
        edit->setAcceptRichText(false);
        edit->installEventFilter(this);
        return edit;
    };
    Memo1 = memo("Memo1", true);
    Memo2 = memo("Memo2", true);
    Memo3 = memo("Memo3", false);
    Memo32 = memo("Memo32", true);
    Memo32->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Read-only panes still show where the caret is, so the panes can follow it.
    for (QTextEdit* edit : {Memo1, Memo2, Memo32})
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // Memo3 and Memo32 share the splitter's third slot; ShowStep shows only one of the two at a
    // time.
    answerPane_ = new QWidget(this);
    auto* answerLayout = new QVBoxLayout(answerPane_);
    answerLayout->setContentsMargins(0, 0, 0, 0);
    answerLayout->addWidget(Memo3);
    answerLayout->addWidget(Memo32);
    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->addWidget(Memo1);
    splitter_->addWidget(Memo2);
    splitter_->addWidget(answerPane_);
    splitter_->setChildrenCollapsible(false);

    ComboBoxMode = new QComboBox(this);
    ComboBoxMode->setObjectName(QStringLiteral("ComboBoxMode"));
    for (int key : kModeTexts) ComboBoxMode->addItem(caption(key));
    CB_OwnText = new QCheckBox(caption(kOwnText), this);
    CB_OwnText->setObjectName(QStringLiteral("CB_OwnText"));
    btnOK = new QPushButton(caption(kOkText), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ComboBoxMode);
    bottom->addWidget(CB_OwnText);
    bottom->addStretch();
    bottom->addWidget(btnOK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(splitter_, 1);
    layout->addLayout(bottom);
    resize(720, 560);

    // The pane is repainted only after a file was actually opened; a cancel or an error leaves the
    // current step shown.
    connect(tbOpen, &QToolButton::clicked, this, [this] {
        if (OpenFile()) ShowStep();
    });
    connect(tbSave, &QToolButton::clicked, this, [this] { Save(true); });
    connect(ToolButtonEstim, &QToolButton::clicked, this, [this] { ShowEstimate(false); });
    connect(ButtonHint, &QToolButton::clicked, this, &TFormOrderText::HintClick);
    connect(ButtonHint2, &QToolButton::clicked, this, &TFormOrderText::CheckClick);
    connect(tbPrev, &QToolButton::clicked, this, &TFormOrderText::Previous);
    connect(tbNext, &QToolButton::clicked, this, &TFormOrderText::Next);
    connect(btnOK, &QPushButton::clicked, this, &TFormOrderText::reject);
    connect(ComboBoxMode, &QComboBox::activated, this, &TFormOrderText::ModeChosen);
    // ShowStep calls setChecked, which emits toggled; without this guard that call would loop back
    // into SetOwnText and another ShowStep.
    connect(CB_OwnText, &QCheckBox::toggled, this, [this](bool own) {
        if (filling_) return;
        session_.SetOwnText(own);
        ShowStep();
    });
    // Caret moves in either answer pane scroll the source pane (and, in comparison steps, the
    // reference) to the matching place.
    connect(Memo3, &QTextEdit::textChanged, this, &TFormOrderText::AnswerEdited);
    connect(Memo3, &QTextEdit::cursorPositionChanged, this, [this] { FollowCaret(Memo3); });
    connect(Memo32, &QTextEdit::cursorPositionChanged, this, [this] { FollowCaret(Memo32); });
    ShowCaption();
}

void TFormOrderText::ShowCaption() {
    QString title = FromBytes(Text(kCaptionText));
    if (!fileName_.empty())
        title += QStringLiteral(" (") + QString::fromStdString(fileName_.filename().string()) +
                 QLatin1Char(')');
    setWindowTitle(title);
}

// The direction decides the languages: when Forward is true the source is in the word charset and
// font and the answer in the native ones, and the other way round when it is false.
void TFormOrderText::ShowStep() {
    const ThemeSettings& theme = state_.db.Theme();
    const bool forward = session_.Forward();
    const bool answerStep = session_.AnswerStep();
    const int sourceCharset = forward ? theme.wordCharset : theme.nativeCharset;
    const int answerCharset = forward ? theme.nativeCharset : theme.wordCharset;
    const QFont sourceFont(QString::fromStdString(forward ? theme.wordFontName : theme.nativeFont),
                           kPaneFontSize);
    const QFont answerFont(QString::fromStdString(forward ? theme.nativeFont : theme.wordFontName),
                           kPaneFontSize);
    const QColor background =
        ColourOfWindows(static_cast<std::uint32_t>(state_.settings.backgroundColour));

    // While filling_ is set, the setPlainText and RenderMarkup calls below reach neither
    // AnswerEdited nor FollowCaret.
    filling_ = true;
    for (QTextEdit* edit : {Memo1, Memo2, Memo3, Memo32}) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, background);
        edit->setPalette(palette);
        edit->setFont(edit == Memo1 ? sourceFont : answerFont);
    }
    Memo1->setPlainText(FromBytes(session_.Source(), sourceCharset));
    Memo2->setVisible(!answerStep);
    Memo32->setVisible(!answerStep);
    Memo3->setVisible(answerStep);
    Memo3->setReadOnly(!answerStep);
    if (answerStep) {
        Memo3->setPlainText(FromBytes(session_.AnswerField(), answerCharset));
        Memo3->moveCursor(QTextCursor::End);
        Memo2->clear();
        Memo32->clear();
    } else if (const std::optional<MarkedPair>& marks = session_.Marks()) {
        RenderMarkup(*Memo2, marks->reference, answerCharset, kPaneFontSize);
        RenderMarkup(*Memo32, marks->answer, answerCharset, kPaneFontSize);
        Memo32->moveCursor(QTextCursor::Start);
    }
    // The panes are resized from the splitter's current height: at 600 pixels an answer step gets
    // 300, 0 and 300, and a comparison step gets 200 for each pane.
    const int height = splitter_->height();
    if (answerStep)
        splitter_->setSizes({height / 2, 0, height / 2});
    else
        splitter_->setSizes({height / 3, height / 3, height / 3});

    ButtonHint->setEnabled(answerStep);
    ButtonHint2->setEnabled(answerStep);
    ToolButtonEstim->setEnabled(!answerStep);
    // The dictionary button is enabled only when a LookUpWord hook is set.
    tbDict->setEnabled(static_cast<bool>(LookUpWord));
    tbPrev->setEnabled(session_.PreviousEnabled());
    tbNext->setEnabled(session_.NextEnabled());
    Label1->setText(QString::number(session_.ShownStepNumber()) + QStringLiteral(". ") +
                    FromBytes(Text(session_.StepText())));
    ComboBoxMode->setCurrentIndex(static_cast<int>(session_.Mode()));
    ComboBoxMode->setEnabled(session_.ModeEnabled());
    CB_OwnText->setVisible(session_.OwnTextVisible());
    CB_OwnText->setEnabled(session_.OwnTextEnabled());
    CB_OwnText->setChecked(session_.OwnText());
    // filling_ is cleared before focus and clipboard changes, so that later caret moves by the
    // learner are followed again.
    filling_ = false;
    (answerStep ? Memo3 : Memo32)->setFocus();
    // The answer is typed in the language of the text it is compared with.
    if (answerStep) platform::KeyboardLayout::SetLayout(LatinMajority(session_.Reference()));
    BlankClipboard();
}

// Looks up the focused pane's selection; when focus is outside the panes, the answer pane of the
// current step is used.
void TFormOrderText::LookUpSelection() {
    if (!LookUpWord) return;
    auto* pane = qobject_cast<QTextEdit*>(focusWidget());
    if (!pane) pane = session_.AnswerStep() ? Memo3 : Memo32;
    const ThemeSettings& theme = state_.db.Theme();
    // The upper pane holds the source; the others are in the answer's language.
    const bool sourcePane = pane == Memo1;
    // The charset is word when the source pane is selected in forward mode, or an answer pane in
    // backward mode; native otherwise.
    const int charset = sourcePane == session_.Forward() ? theme.wordCharset : theme.nativeCharset;
    QString selection = pane->textCursor().selectedText();
    // selectedText marks line breaks with U+2029; they become spaces, so a selection across lines
    // reads as one phrase.
    selection.replace(QChar::ParagraphSeparator, u' ');
    // A selection the charset cannot hold becomes an empty string.
    const std::string word = ToBytes(selection.trimmed(), charset).value_or(std::string());
    platform::KeyboardLayout::SetLayout(LatinMajority(word));
    LookUpWord(word);
}

void TFormOrderText::BlankClipboard() {
    // The texts of the exercise are not to be pasted in from elsewhere: the clipboard holds a
    // blank whenever a step shows and whenever the window comes back to the front.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QStringLiteral(" "));
}

void TFormOrderText::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Only the change into the active state blanks the clipboard; losing activation leaves it
    // alone.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) BlankClipboard();
}

void TFormOrderText::AnswerEdited() {
    if (filling_) return;
    const int charset =
        session_.Forward() ? state_.db.Theme().nativeCharset : state_.db.Theme().wordCharset;
    const QString text = Memo3->toPlainText();
    const qsizetype bad = FirstUnencodable(text, charset);
    // The first offending character is deleted with filling_ set, and the method then calls itself
    // to look for the next one. Pasting "ab?c", where ? is the unencodable character, removes
    // position 2 and then stores "abc". Each removed character costs one beep and one level of
    // recursion.
    if (bad >= 0) {
        // A character the answer's code page cannot hold is taken out again at once.
        filling_ = true;
        QTextCursor cursor(Memo3->document());
        cursor.setPosition(static_cast<int>(bad));
        cursor.setPosition(static_cast<int>(bad) + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        filling_ = false;
        QApplication::beep();
        AnswerEdited();
        return;
    }
    // Only text that passed the check reaches the session, in the answer's charset.
    session_.SetAnswerField(ToBytes(text, charset).value_or(std::string()));
}

// The session's answer is written into Memo3 with filling_ set, so AnswerEdited does not store it
// back. The caret is moved after filling_ is cleared, so the resulting cursorPositionChanged still
// reaches FollowCaret.
void TFormOrderText::FillAnswer(const std::string& text) {
    const int charset =
        session_.Forward() ? state_.db.Theme().nativeCharset : state_.db.Theme().wordCharset;
    filling_ = true;
    Memo3->setPlainText(FromBytes(text, charset));
    filling_ = false;
    Memo3->moveCursor(QTextCursor::End);
}

// Moves the other panes' carets to the same share of their text. With a 200-byte reference and the
// caret at 50, the share is 0.25, so a 400-character Memo1 gets its caret at 100. The share is
// capped at 1, and an empty reference moves nothing.
void TFormOrderText::FollowCaret(QTextEdit* from) {
    if (filling_) return;
    const auto referenceLength = static_cast<float>(session_.Reference().size());
    if (referenceLength == 0) return;
    const float share =
        std::min(1.0f, static_cast<float>(from->textCursor().position()) / referenceLength);
    auto follow = [share](QTextEdit* pane) {
        QTextCursor cursor = pane->textCursor();
        const int length = static_cast<int>(pane->toPlainText().size());
        cursor.setPosition(static_cast<int>(std::trunc(share * static_cast<float>(length))));
        pane->setTextCursor(cursor);
        pane->ensureCursorVisible();
    };
    follow(Memo1);
    // Memo2 is hidden in answer steps, so it is followed only in comparison steps.
    if (!session_.AnswerStep()) follow(Memo2);
}

void TFormOrderText::Next() {
    session_.Next();
    ShowStep();
}

void TFormOrderText::Previous() {
    session_.Previous();
    ShowStep();
}

void TFormOrderText::ModeChosen(int index) {
    session_.SetMode(static_cast<ExerciseMode>(index));
    ShowStep();
}

// The hint changes the answer, so the session is marked unsaved before the new text is shown.
void TFormOrderText::HintClick() {
    if (!session_.AnswerStep()) return;
    session_.Hint();
    session_.SetChanged(true);
    FillAnswer(session_.AnswerField());
    FollowCaret(Memo3);
}

// An empty answer has nothing to check. The changed flag is read before and written back after, so
// a check leaves the unsaved state as it was. filling_ keeps the marked text from being stored as
// the answer.
void TFormOrderText::CheckClick() {
    if (!session_.AnswerStep() || session_.AnswerField().empty()) return;
    const bool changed = session_.Changed();
    const int charset =
        session_.Forward() ? state_.db.Theme().nativeCharset : state_.db.Theme().wordCharset;
    filling_ = true;
    RenderMarkup(*Memo3, session_.CheckAnswer(), charset, kPaneFontSize);
    filling_ = false;
    session_.SetChanged(changed);
}

bool TFormOrderText::StartWithFragments(const std::string& left, const std::string& right) {
    // Only NoSelection stops here, before anything has changed; Cut reports the length limit and
    // then starts like Started.
    switch (session_.StartWithFragments(left, right)) {
        case FragmentStart::NoSelection:
            dialogs_.ShowError(Text(kNoSelectionText));
            return false;
        case FragmentStart::Cut:
            dialogs_.ShowError(Text(kCutText) + std::to_string(kMaxExerciseTextLength) + "!");
            break;
        case FragmentStart::Started:
            break;
    }
    // Fragments have no file, so a later Save asks for a name.
    fileName_.clear();
    ShowCaption();
    ShowStep();
    return true;
}

bool TFormOrderText::OpenFile() {
    if (session_.Changed()) {
        std::string caption = Text(kCloseCommandText);
        std::erase(caption, '&');
        Answer answer =
            dialogs_.AskQuestion(caption, Text(kSaveChangesText), QuestionButtons::YesNoCancel);
        // Closing the question cancels the whole open. Answering No discards the changes, and Yes
        // saves first, cancelling the open if that save fails.
        if (answer == Answer::Closed) return false;
        if (answer == Answer::Yes && !Save(false)) return false;
    }
    const std::filesystem::path file = ChooseOpenFile();
    if (file.empty()) return false;
    TextExerciseLoad load = LoadTextExercise(file);
    // A read error and a file that holds no exercise both refuse the file; unread lines only warn
    // (listed as "3, 7, 12") and the exercise is still opened.
    if (!load.error.empty()) {
        dialogs_.ShowError(Text(kCannotOpenText) + NameBytes(file));
        return false;
    }
    if (!load.read.exercise) {
        dialogs_.ShowError(Text(kNotExerciseText));
        return false;
    }
    if (!load.read.unreadLines.empty()) {
        std::string lines;
        for (int line : load.read.unreadLines)
            lines += (lines.empty() ? "" : ", ") + std::to_string(line);
        dialogs_.ShowError(Text(kUnreadLinesText) + lines);
    }
    session_.Open(*load.read.exercise);
    fileName_ = file;
    ShowCaption();
    ShowStep();
    return true;
}

bool TFormOrderText::Save(bool askName) {
    std::filesystem::path file = fileName_;
    // A file other than the current one that already exists needs a Yes before it is replaced;
    // saving again under the current name asks nothing.
    if (askName || file.empty()) {
        file = ChooseSaveFile(fileName_);
        if (file.empty()) return false;
        std::error_code ignored;
        if (file != fileName_ && std::filesystem::exists(file, ignored)) {
            Answer answer = dialogs_.AskQuestion(Text(kFileExistsText),
                                                 Text(kReplaceFileText) + NameBytes(file) + " ?",
                                                 QuestionButtons::YesNoNoFocused);
            if (answer != Answer::Yes) return false;
        }
    }
    dialogs_.ShowWaitMessage(true);
    std::string error;
    // In demo mode nothing is written and error stays empty, so the rest runs as after a
    // successful write.
    if (!state_.demoMode) error = SaveTextExercise(file, session_.ForSave());
    dialogs_.ShowWaitMessage(false);
    if (!error.empty()) {
        dialogs_.ShowError(Text(kCannotWriteText) + "|" + NameBytes(file));
        return false;
    }
    fileName_ = file;
    ShowCaption();
    // The running statistics go from the settings into the session's Saved and back, so whatever
    // Saved changes is kept in state_.settings.
    ComparisonStatistics running = StatisticsOf(state_.settings);
    session_.Saved(running);
    StoreStatistics(state_.settings, running);
    return true;
}

int TFormOrderText::ShowEstimate(bool closing) {
    // The session computes its estimates from the current statistics; when it has no pending
    // figures, the dialog shows the current ones.
    session_.EstimateNow(StatisticsOf(state_.settings));
    const TextEstimates& estimates = session_.Estimates();
    EstimateView view;
    view.fileName = fileName_.empty() ? std::string() : NameBytes(fileName_.filename());
    view.estimate1 = estimates.estimate1;
    view.estimate2 = estimates.estimate2;
    view.answerChanged = session_.Changed();
    view.pending = estimates.pending.value_or(StatisticsOf(state_.settings));
    view.notes = session_.Exercise().notes;
    view.backgroundColour = state_.settings.backgroundColour;
    TFormTextS dialog(state_.texts, view, closing, this);
    const int result = ExecEstimate(dialog);
    // A save chosen in the dialog marks the session changed and takes the dialog's notes before
    // writing. When that write fails, the result becomes kEstimateCancelled, so ReadyToLeave keeps
    // the window open.
    if (result == kEstimateSave) {
        session_.SetChanged(true);
        session_.SetNotes(dialog.Notes());
        if (!Save(false)) return kEstimateCancelled;
    }
    return result;
}

bool TFormOrderText::ReadyToLeave() {
    // The estimate dialog appears only for unsaved work. The mode and own-text choice are stored
    // only when leaving is allowed.
    if (session_.Changed() && ShowEstimate(true) == kEstimateCancelled) return false;
    state_.settings.textOrderOption = session_.OwnText() ? 1 : 0;
    state_.settings.textOrderMode = static_cast<int>(session_.Mode());
    return true;
}

void TFormOrderText::reject() {
    // closed_ makes the leave run at most once; after it, QDialog::reject hides the window, and a
    // later close event is simply accepted.
    if (closed_ || !ReadyToLeave()) return;
    closed_ = true;
    QDialog::reject();
}

void TFormOrderText::closeEvent(QCloseEvent* event) {
    if (closed_) {
        event->accept();
        return;
    }
    // The close box is routed through reject, so unsaved work is asked about in the same way as
    // Esc and btnOK.
    event->ignore();
    reject();
}

bool TFormOrderText::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        // Tab in either answer pane would be typed or swallowed by the pane; forward Tab jumps to
        // btnOK instead, while Shift+Tab keeps its normal behaviour.
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier) &&
            (watched == Memo3 || watched == Memo32)) {
            btnOK->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tamarel
