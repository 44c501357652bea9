/*
 * Builds and runs the multiple-choice test window, whose two faces share one set of controls: in
 * the set-up the check boxes pick which rows to ask, and while asking the question stands above
 * the answer labels, whose check boxes are moved out of sight but still take the focus. ShowSetUp
 * fills the options, and the caller reads CheckedOptions and SetUpConfirmed after exec.
 * StartAsking then binds a TestSession, through which every later step goes: AnswerRow judges and
 * frames a row, then after a pause AfterAnswer shows a protocol entry or chooses the next
 * question, and the arrow buttons walk the protocol. When no question can be chosen the window
 * returns to the set-up as SetUpAgain, or closes for the dictionary test. mode_ decides what a
 * label click, Space or ButtonResults means, and pausing_ blocks input while a verdict stands.
 */
#include "ui/exercises/form_target.h"

#include <algorithm>
#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "model/database/text_fields.h"
#include "model/exercises/test_reports.h"
#include "model/reports/report_data.h"
#include "model/shell/app_state.h"
#include "model/shell/user_dialogs.h"
#include "platform/report_launcher.h"
#include "ui/learning/marked_text_label.h"
#include "ui/reports/print_report.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

// Background of the question label and of the answer labels, set through their palettes.
constexpr int kGridColour = 15662588;
constexpr int kRightColour = 32768;  // green
constexpr int kWrongColour = 255;    // red
// HideFrame restores this colour, so focus framing after a verdict is drawn in it again.
constexpr int kFrameColour = 32768;  // the frame of the focused row
constexpr int kAnswerFontSize = 15;
constexpr int kPanel1MinimumHeight = 70;
constexpr int kRowTop = 8;
constexpr int kRowPitch = 34;
constexpr int kRowHeight = 30;
constexpr int kSetUpCheckLeft = 8;
constexpr int kSetUpLabelLeft = 30;
// The check box needs the focus while asking because Space on it answers the row (see
// eventFilter), yet it must not be seen.
constexpr int kAskingCheckLeft = -100;  // out of sight, still taking the focus
constexpr int kAskingLabelLeft = 17;
constexpr int kLabelRightGap = 15;
constexpr int kOptionLinePitch = 26;  // the theme option's line above the start option's

// Keys into the language texts read through Text().
constexpr int kRightText = 405;
constexpr int kWrongText = 406;
constexpr int kCancelText = 200;
constexpr int kResultsHint = 508;
constexpr int kTestCaption = 730;
constexpr int kProtocolCaption = 731;
constexpr int kWhatToTestText = 733;
// The set-up labels take consecutive keys, one per answer row, in ShowSetUpFace.
constexpr int kFirstOptionText = 734;  // 734..738: all rows, marks 2 to 5
constexpr int kThisThemeText = 739;
constexpr int kStartAfreshText = 740;
constexpr int kAllRowsQuestion = 741;
constexpr int kTooFewRowsText = 960;

// The question's font size: smaller for longer texts, at most 20 points.
int QuestionFontSize(std::string_view text, int sizeLimit) {
    // '|' characters do not count towards the length. Example: "abc|def" counts 6, so 1000/7+9 =
    // 151, capped to 20. A 200-character text gives 1000/201+9 = 13. An empty text counts 0 and
    // gets 20.
    const int length = static_cast<int>(text.size() - std::count(text.begin(), text.end(), '|'));
    int size = std::min(20, 1000 / (length + 1) + 9);
    // A limit below 10 is ignored, so limit 8 leaves 13 as is, while limit 12 turns 13 into 12.
    if (sizeLimit >= 10) size = std::min(size, sizeLimit);
    return size;
}

// Bevel1's style: a rounded 2-pixel border in the given colour, converted by ColourOfWindows and
// written as its #rrggbb name, with no fill, so the framed label stays visible.
QString FrameStyle(int colour) {
    return QStringLiteral(
               "QFrame#Bevel1 { border: 2px solid %1; border-radius: 6px; "
               "background: transparent; }")
        .arg(ColourOfWindows(colour).name());
}

}  // namespace

TFormTarget::TFormTarget(AppState& state, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs) {
    setObjectName(QStringLiteral("FormTarget"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    BuildControls();
    // Width 600; the height leaves 140 pixels above Panel1's minimum for the question, plus
    // Panel2's fixed height set in BuildControls.
    resize(600, kPanel1MinimumHeight + 140 + Panel2->height());
}

std::string TFormTarget::Text(int key) const {
    return std::string(state_.texts.Text(key));
}

void TFormTarget::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setMinimumHeight(kPanel1MinimumHeight);
    auto* gridLayout = new QVBoxLayout(Panel1);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    StringGrid1 = new MarkedTextLabel(Panel1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAutoFillBackground(true);
    QPalette gridPalette = StringGrid1->palette();
    gridPalette.setColor(QPalette::Window, ColourOfWindows(kGridColour));
    StringGrid1->setPalette(gridPalette);
    // Every label and check box below routes its mouse presses, keys and focus changes through
    // eventFilter, where mode_ decides what they do.
    StringGrid1->installEventFilter(this);
    gridLayout->addWidget(StringGrid1);
    layout->addWidget(Panel1, 1);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    layout->addWidget(Panel2);
    QFont answerFont(QStringLiteral("Arial"), kAnswerFontSize);
    for (int i = 0; i < kTestAnswerRows; ++i) {
        const QString n = QString::number(i + 1);
        AnswerChecks[i] = new QCheckBox(Panel2);
        AnswerChecks[i]->setObjectName(QStringLiteral("CheckBox") + n);
        AnswerChecks[i]->installEventFilter(this);
        // Fires in every mode; OptionToggled returns at once while asking.
        connect(AnswerChecks[i], &QCheckBox::toggled, this, &TFormTarget::OptionToggled);
        AnswerLabels[i] = new QLabel(Panel2);
        AnswerLabels[i]->setObjectName(QStringLiteral("Button") + n);
        AnswerLabels[i]->setFont(answerFont);
        AnswerLabels[i]->setAutoFillBackground(true);
        AnswerLabels[i]->setPalette(gridPalette);
        AnswerLabels[i]->setCursor(Qt::PointingHandCursor);
        AnswerLabels[i]->installEventFilter(this);
    }
    // Just below the last answer row. With five rows: 8 + 5*34 + 4 = 182, so the theme line starts
    // at 182 and the buttons at 240.
    const int below = kRowTop + kTestAnswerRows * kRowPitch + 4;
    CheckBoxTheme = new QCheckBox(Panel2);
    CheckBoxTheme->setObjectName(QStringLiteral("CheckBoxTheme"));
    CheckBoxTheme->move(kSetUpCheckLeft, below + 2);
    connect(CheckBoxTheme, &QCheckBox::toggled, this, &TFormTarget::ShowCaption);
    Label1 = new QLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(kSetUpLabelLeft, below, 360, 22);
    Label1->installEventFilter(this);
    CheckBoxStart = new QCheckBox(Panel2);
    CheckBoxStart->setObjectName(QStringLiteral("CheckBoxStart"));
    CheckBoxStart->move(kSetUpCheckLeft, below + 28);
    // Starting afresh ticks the first option (all rows); unticking it changes nothing.
    connect(CheckBoxStart, &QCheckBox::toggled, this, [this](bool on) {
        if (on) AnswerChecks[0]->setChecked(true);
    });
    Label2 = new QLabel(Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(kSetUpLabelLeft, below + kOptionLinePitch, 360, 22);
    Label2->installEventFilter(this);

    const int buttonsTop = below + 58;
    auto button = [&](const char* name, int left, int width) {
        auto* b = new QPushButton(Panel2);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, buttonsTop, width, 28);
        return b;
    };
    ButtonPrevious = button("ButtonPrevious", 17, 50);
    ButtonPrevious->setText(QStringLiteral("<<"));
    ButtonNext = button("ButtonNext", 72, 50);
    ButtonNext->setText(QStringLiteral(">>"));
    ButtonProtocol = button("ButtonProtocol", 134, 110);
    ButtonResults = button("ButtonResults", 250, 150);
    ButtonCancel = button("ButtonCancel", 406, 110);
    ButtonCancel->setText(FromBytes(Text(kCancelText)));
    ButtonProtocol->setText(FromBytes(Text(kProtocolCaption)));
    Label2->setText(FromBytes(Text(kStartAfreshText)));
    // Without auto-default, Enter does not press whichever of these buttons holds the focus.
    for (QPushButton* b : {ButtonPrevious, ButtonNext, ButtonProtocol, ButtonResults})
        b->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    connect(ButtonPrevious, &QPushButton::clicked, this, &TFormTarget::ButtonPreviousClick);
    connect(ButtonNext, &QPushButton::clicked, this, &TFormTarget::ButtonNextClick);
    connect(ButtonProtocol, &QPushButton::clicked, this, &TFormTarget::ButtonProtocolClick);
    connect(ButtonResults, &QPushButton::clicked, this, &TFormTarget::ButtonResultsClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Panel2 keeps a fixed height ending 10 pixels under the button row, and the window cannot
    // shrink so far that the buttons or the minimum question area are cut.
    Panel2->setFixedHeight(ButtonCancel->geometry().bottom() + 10);
    setMinimumSize(ButtonCancel->geometry().right() + 30, kPanel1MinimumHeight + Panel2->height());

    Bevel1 = new QFrame(Panel2);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    // Clicks pass through the frame to the answer label beneath it.
    Bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Bevel1->setStyleSheet(FrameStyle(kFrameColour));
    Bevel1->hide();

    // The answer rows take the focus in their order, before the buttons.
    QWidget* previous = AnswerChecks[0];
    for (QWidget* next :
         {static_cast<QWidget*>(AnswerChecks[1]), static_cast<QWidget*>(AnswerChecks[2]),
          static_cast<QWidget*>(AnswerChecks[3]), static_cast<QWidget*>(AnswerChecks[4]),
          static_cast<QWidget*>(ButtonPrevious), static_cast<QWidget*>(ButtonNext),
          static_cast<QWidget*>(ButtonProtocol), static_cast<QWidget*>(ButtonResults),
          static_cast<QWidget*>(ButtonCancel)}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

// Places the rows for the current mode; it runs on every resize and show, because the label width
// follows Panel2's width.
void TFormTarget::ArrangeRows() {
    const bool asking = mode_ == Mode::Asking;
    const int checkLeft = asking ? kAskingCheckLeft : kSetUpCheckLeft;
    const int labelLeft = asking ? kAskingLabelLeft : kSetUpLabelLeft;
    for (int i = 0; i < kTestAnswerRows; ++i) {
        // Row i starts at 8 + 34*i (row 2 at 76), a 30-pixel row with a 4-pixel gap; the check box
        // is centred vertically within it.
        const int top = kRowTop + i * kRowPitch;
        AnswerChecks[i]->move(checkLeft,
                              top + (kRowHeight - AnswerChecks[i]->sizeHint().height()) / 2);
        // The label reaches to 15 pixels from Panel2's right edge and is never narrower than 10.
        AnswerLabels[i]->setGeometry(
            labelLeft, top, std::max(10, Panel2->width() - labelLeft - kLabelRightGap), kRowHeight);
    }
}

void TFormTarget::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ArrangeRows();
}

void TFormTarget::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window reaching past the screen's bottom or right edge comes 4 pixels inside it.
    if (QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        QRect frame = frameGeometry();
        // moveRight and moveBottom put the edge 4 pixels inside the available area. Example: area
        // right 1919, frame right 2000, so the right edge goes to 1915 and the whole frame shifts
        // left by 85.
        if (frame.right() > area.right()) frame.moveRight(area.right() - 4);
        if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom() - 4);
        // The window moves only if one of the two edges had to change.
        if (frame.topLeft() != frameGeometry().topLeft()) move(frame.topLeft());
    }
    ArrangeRows();
}

void TFormTarget::SetCaptionParts(std::string base, std::string themeName) {
    // Ampersands are taken out of the base before it becomes the title.
    std::erase(base, '&');
    captionBase_ = std::move(base);
    themeName_ = std::move(themeName);
    ShowCaption();
}

std::string TFormTarget::CaptionBytes() const {
    // An empty base, as in the dictionary test, never gets the theme name.
    if (CheckBoxTheme->isChecked() && !captionBase_.empty())
        return captionBase_ + " : " + themeName_;
    return captionBase_;
}

void TFormTarget::ShowCaption() {
    setWindowTitle(FromBytes(CaptionBytes()));
}

// ---- the set-up ----

void TFormTarget::ShowSetUp(const TestOptions& options, bool themeEnabled) {
    mode_ = Mode::SetUp;
    // Cleared so that a window cancelled in the set-up does not report a confirmation from an
    // earlier run.
    confirmed_ = false;
    CheckBoxTheme->setEnabled(themeEnabled);
    CheckBoxTheme->setChecked(themeEnabled && options.thisTheme);
    AnswerChecks[0]->setChecked(options.allRows);
    // marks[0..3] map to check boxes 2..5; the first box is all rows.
    for (int i = 0; i < 4; ++i) AnswerChecks[i + 1]->setChecked(options.marks[i]);
    CheckBoxStart->setChecked(false);
    ShowSetUpFace();
}

TestOptions TFormTarget::CheckedOptions() const {
    TestOptions options;
    options.allRows = AnswerChecks[0]->isChecked();
    for (int i = 0; i < 4; ++i) options.marks[i] = AnswerChecks[i + 1]->isChecked();
    options.thisTheme = CheckBoxTheme->isChecked();
    return options;
}

bool TFormTarget::StartAfreshChecked() const {
    return CheckBoxStart->isChecked();
}

void TFormTarget::ShowSetUpFace() {
    HideFrame();
    MarkedTextSettings centred;
    centred.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    StringGrid1->SetSettings(centred);
    QFont gridFont(QStringLiteral("Arial"), kAnswerFontSize);
    StringGrid1->setFont(gridFont);
    StringGrid1->SetText(Text(kWhatToTestText));
    for (int i = 0; i < kTestAnswerRows; ++i) {
        AnswerLabels[i]->setText(FromBytes(Text(kFirstOptionText + i)));
        AnswerChecks[i]->show();
    }
    ArrangeRows();
    for (QWidget* w : {ButtonNext, ButtonPrevious, ButtonProtocol}) w->hide();
    for (QWidget* w : {static_cast<QWidget*>(CheckBoxTheme), static_cast<QWidget*>(Label1),
                       static_cast<QWidget*>(CheckBoxStart), static_cast<QWidget*>(Label2)})
        w->show();
    // In the set-up again the rows are already chosen: the theme cannot change any more.
    if (mode_ == Mode::SetUpAgain) CheckBoxTheme->setEnabled(false);
    Label1->setText(FromBytes(Text(kThisThemeText)));
    // Clears the verdict's colour and font set by ShowVerdict; the geometry is restored because
    // adjustSize and ShowAskingFace have moved and resized Label1.
    Label1->setStyleSheet({});
    Label1->setGeometry(kSetUpLabelLeft, Label2->y() - kOptionLinePitch, Label2->width(),
                        Label2->height());
    Label1->setFrameStyle(QFrame::NoFrame);
    Label1->setEnabled(CheckBoxTheme->isEnabled());
    ButtonResults->setText(FromBytes(Text(kRightText)));
    // Called directly because setChecked emits toggled only when the state changes, and the
    // enabled states must match the boxes even when no box changed.
    OptionToggled();
    AnswerChecks[0]->setFocus();
}

void TFormTarget::OptionToggled() {
    if (mode_ == Mode::Asking) return;
    const bool all = AnswerChecks[0]->isChecked();
    for (int i = 1; i < kTestAnswerRows; ++i) {
        // All rows excludes the mark options: they are cleared and disabled while it is ticked.
        if (all) AnswerChecks[i]->setChecked(false);
        AnswerChecks[i]->setEnabled(!all);
        AnswerLabels[i]->setEnabled(!all);
    }
    // ButtonResults starts the test only when at least one row option is ticked.
    ButtonResults->setEnabled(CheckedOptions().AnyRowOption());
}

// ---- asking ----

void TFormTarget::StartAsking(TestSession& session, bool dictionary) {
    session_ = &session;
    dictionary_ = dictionary;
    // Counts are reset before the protocol is cleared and the first question chosen, so that the
    // choice already sees the fresh counts.
    if (CheckBoxStart->isChecked()) session.ResetCounts();
    session.ClearProtocol();
    ShowAskingFace();
    ChooseNextQuestion();
    // ChooseNextQuestion may have gone back to the set-up or closed the window; the stored place
    // is applied only when a question is really shown.
    if (mode_ == Mode::Asking) ApplyStoredPlace();
}

void TFormTarget::ShowAskingFace() {
    mode_ = Mode::Asking;
    ArrangeRows();
    for (QWidget* w : {static_cast<QWidget*>(CheckBoxTheme), static_cast<QWidget*>(Label1),
                       static_cast<QWidget*>(CheckBoxStart), static_cast<QWidget*>(Label2)})
        w->hide();
    for (int i = 0; i < kTestAnswerRows; ++i) {
        AnswerChecks[i]->setEnabled(true);
        AnswerLabels[i]->setEnabled(true);
    }
    ButtonNext->show();
    ButtonPrevious->show();
    ButtonPrevious->setEnabled(false);
    ButtonProtocol->show();
    ButtonProtocol->setEnabled(false);
    ButtonResults->setEnabled(true);
    ButtonResults->setText(FromBytes(Text(kResultsHint)));
    Label1->setFrameStyle(QFrame::NoFrame);
    Label1->move(kAskingLabelLeft, Label1->y());
    AnswerChecks[0]->setFocus();
}

void TFormTarget::ApplyStoredPlace() {
    const Settings& s = state_.settings;
    // A left of 0 or less means no place is stored; after the first application, later calls do
    // nothing even if asking restarts.
    if (placeApplied_ || s.testWindowLeft <= 0) return;
    placeApplied_ = true;
    // The stored size never goes below the window's minimum.
    setGeometry(s.testWindowLeft, s.testWindowTop, std::max(s.testWindowWidth, minimumWidth()),
                std::max(s.testWindowHeight, minimumHeight()));
}

void TFormTarget::ChooseNextQuestion() {
    Label1->hide();
    HideFrame();
    const TestChoiceTexts texts{CaptionBytes(), Text(kAllRowsQuestion), Text(kTooFewRowsText)};
    // False when no question could be chosen; then the window either closes or falls back to the
    // set-up.
    if (ChooseQuestionOrAsk(*session_, dialogs_, texts)) {
        ShowQuestion();
        return;
    }
    if (dictionary_) {
        // Nothing to choose from: the dictionary test has no set-up to return to.
        done(QDialog::Rejected);
        return;
    }
    session_->ClearProtocol();
    mode_ = Mode::SetUpAgain;
    // The set-up again starts from the options the session was asked with, not from whatever the
    // boxes last showed.
    const TestOptions& options = session_->options;
    AnswerChecks[0]->setChecked(options.allRows);
    for (int i = 0; i < 4; ++i) AnswerChecks[i + 1]->setChecked(options.marks[i]);
    ShowSetUpFace();
}

void TFormTarget::ShowQuestion() {
    const std::string question = session_->QuestionText();
    MarkedTextSettings settings;
    // Latin-majority text is drawn in the theme's word charset, anything else in the native one.
    settings.charset = LatinMajority(question) ? state_.db.Theme().wordCharset : kNativeCharset;
    settings.secondCharset = state_.settings.secondCharset;
    settings.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    StringGrid1->SetSettings(settings);
    StringGrid1->setFont(QFont(QStringLiteral("Arial"),
                               QuestionFontSize(question, state_.settings.messageFontSizeLimit)));
    StringGrid1->SetText(question);
    const bool foreignAnswers = session_->Current().side == 0;
    for (int i = 0; i < kTestAnswerRows; ++i) {
        const std::string answer = session_->AnswerText(i);
        const int charset =
            foreignAnswers && LatinMajority(answer) ? state_.settings.wordCharset : kNativeCharset;
        AnswerLabels[i]->setText(FromBytes(answer, charset));
    }
}

void TFormTarget::ShowVerdict(bool right) {
    Label1->setText(FromBytes(TestVerdictText(right, Text(kRightText), Text(kWrongText))));
    Label1->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 12pt;")
                              .arg(ColourOfWindows(right ? kRightColour : kWrongColour).name()));
    Label1->adjustSize();
    Label1->show();
}

void TFormTarget::FrameRow(int row, int colour) {
    const QRect label = AnswerLabels[row]->geometry();
    Bevel1->setStyleSheet(FrameStyle(colour));
    // The frame reaches 4 pixels past the label on each side and 2 above and below; raise keeps it
    // over the label.
    Bevel1->setGeometry(label.adjusted(-4, -2, 4, 2));
    Bevel1->raise();
    Bevel1->show();
}

void TFormTarget::HideFrame() {
    Bevel1->hide();
    Bevel1->setStyleSheet(FrameStyle(kFrameColour));
}

void TFormTarget::AnswerRow(int row) {
    // Ignored outside asking, during a verdict's pause, and when the session has no open question,
    // so a second click cannot answer twice.
    if (mode_ != Mode::Asking || pausing_ || !session_ || !session_->HasQuestion()) return;
    if (row < 0 || row >= kTestAnswerRows) return;
    ButtonResults->setEnabled(true);
    answersGiven_ = true;
    const TestSession::Verdict verdict = session_->Answer(row);
    ShowVerdict(verdict.right);
    if (PlaySound) PlaySound(verdict.right ? '2' : '3');
    ButtonProtocol->setEnabled(true);
    FrameRow(row, verdict.right ? kRightColour : kWrongColour);
    if (answerPauseMs <= 0) {
        AfterAnswer();
        return;
    }
    pausing_ = true;
    // With the window as context the timer does not fire once the window is destroyed; a hidden
    // window skips the next step, and pausing_ is still cleared.
    QTimer::singleShot(answerPauseMs, this, [this] {
        pausing_ = false;
        if (isVisible()) AfterAnswer();
    });
}

void TFormTarget::AfterAnswer() {
    HideFrame();
    // When the session reports browsing, the entry it now points at is shown instead of a new
    // question.
    if (session_->Browsing())
        ShowProtocolEntry();
    else
        ChooseNextQuestion();
    // ChooseNextQuestion may have left asking, so the Previous button is touched only while still
    // asking.
    if (mode_ == Mode::Asking) ButtonPrevious->setEnabled(session_->Position() > 0);
}

void TFormTarget::ShowProtocolEntry() {
    const TestProtocolEntry& entry = session_->ShownEntry();
    ShowQuestion();
    ShowVerdict(entry.right);
    FrameRow(entry.chosen, entry.right ? kRightColour : kWrongColour);
}

void TFormTarget::ButtonNextClick() {
    if (mode_ != Mode::Asking || pausing_) return;
    Label1->hide();
    HideFrame();
    // Next() false means the last protocol entry was passed, so a new question is chosen.
    if (session_->Next())
        ShowProtocolEntry();
    else
        ChooseNextQuestion();
    if (mode_ == Mode::Asking) ButtonPrevious->setEnabled(session_->Position() > 0);
}

void TFormTarget::ButtonPreviousClick() {
    if (mode_ != Mode::Asking || pausing_) return;
    if (session_->Previous()) ShowProtocolEntry();
    if (session_->Position() == 0) {
        ButtonPrevious->setEnabled(false);
        // The focus moves to Next because Previous has just been disabled while it may still hold
        // the focus.
        ButtonNext->setFocus();
    }
}

void TFormTarget::ButtonResultsClick() {
    // While asking, ButtonResults prints the results report instead of starting anything.
    if (mode_ == Mode::Asking) {
        const std::string data =
            TestResultsReportData(session_->Entries(), session_->Texts(), CaptionBytes());
        PrintTestReport(data, kTestResultsTemplate);
        return;
    }
    // In both set-up modes the ticked options are stored in the settings before the window closes
    // or asking restarts.
    state_.settings.testSelection = CheckedOptions().ToSettings();
    if (mode_ == Mode::SetUp) {
        confirmed_ = true;
        accept();
        return;
    }
    // The set-up again: a new protocol with the new options.
    session_->options = CheckedOptions();
    if (CheckBoxStart->isChecked()) session_->ResetCounts();
    session_->ClearProtocol();
    ShowAskingFace();
    ChooseNextQuestion();
}

void TFormTarget::ButtonProtocolClick() {
    // Nothing is printed before the first answer, when the protocol is still empty.
    if (!session_ || session_->Protocol().empty()) return;
    PrintTestReport(TestProtocolReportData(session_->Protocol(), session_->Entries(),
                                           session_->Texts(), Text(kRightText), Text(kWrongText)),
                    kTestProtocolTemplate);
}

void TFormTarget::PrintTestReport(const std::string& data, const char* templateName) {
    const LanguageText text = [this](int key) { return Text(key); };
    ReportDataFile file;
    const std::optional<std::filesystem::path> workFolder =
        OpenReportDataFile(file, dialogs_, text);
    // No work folder means the data file could not be opened; nothing is written or printed.
    if (!workFolder) return;
    dialogs_.ShowWaitMessage(true);
    file.Write(data);
    file.Close();
    // launcher may be null; PrintReport receives it as it is.
    PrintReport(ReportRequestFor(state_, *workFolder, templateName), dialogs_, text, launcher);
}

bool TFormTarget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == StringGrid1) {
            // A click on the question closes the window as cancelled, in either face.
            reject();
            return true;
        }
        for (int i = 0; i < kTestAnswerRows; ++i) {
            if (watched != AnswerLabels[i]) continue;
            // While asking, a label click answers its row; in the set-up it toggles its check box,
            // but only while that box is enabled.
            if (mode_ == Mode::Asking)
                AnswerRow(i);
            else if (AnswerChecks[i]->isEnabled())
                AnswerChecks[i]->toggle();
            return true;
        }
        if (watched == Label1 && mode_ != Mode::Asking && CheckBoxTheme->isEnabled()) {
            CheckBoxTheme->toggle();
            // The boxed frame marks the label that was clicked; ShowSetUpFace and ShowAskingFace
            // remove it again.
            Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
            return true;
        }
        if (watched == Label2 && mode_ != Mode::Asking) {
            CheckBoxStart->toggle();
            return true;
        }
    }
    if (mode_ == Mode::Asking) {
        for (int i = 0; i < kTestAnswerRows; ++i) {
            if (watched != AnswerChecks[i]) continue;
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->key() == Qt::Key_Space) {
                    // Only the first press answers; auto-repeats and the release are swallowed
                    // with it.
                    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) AnswerRow(i);
                    return true;  // the hidden box never toggles
                }
            } else if (event->type() == QEvent::FocusIn && !Label1->isVisible()) {
                FrameRow(i, kFrameColour);
            } else if (event->type() == QEvent::FocusOut && !Label1->isVisible()) {
                HideFrame();
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tamarel
