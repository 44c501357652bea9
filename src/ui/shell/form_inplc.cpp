/*
 * Runs one reusable modal dialog in several modes: questions, messages, one-line text input,
 * import requests, and editing a card's marked-up text. Each public Ask/Show/Edit call returns at
 * once if the dialog is already visible. Otherwise it fills the header and controls, then calls
 * RunModal with a Mode. RunModal sets mode_, relabels and shows or hides the controls in
 * FormActivate, and runs exec. The button handlers, reject, the key handler and the event filter
 * all branch on mode_ to pick the result code. After exec returns, each call restores the shared
 * widgets and stores the window's place or size in settings_.
 */
#include "ui/shell/form_inplc.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/language/language_texts.h"
#include "model/learning/markup_characters.h"
#include "model/shell/settings.h"
#include "ui/shell/choice_dialog.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/form_inplc_formats.h"
#include "ui/shell/place_dialog.h"
#include "ui/shell/text_edge.h"

namespace tamarel {
namespace {

// Language texts of the dialog.
constexpr int kOkCaptionText = 405;
constexpr int kCancelCaptionText = 406;
constexpr int kThirdButtonText = 200;
constexpr int kTextCaptionText = 662;
constexpr int kCommentCaptionText = 443;
constexpr int kCloseCommandText = 20;
constexpr int kSaveChangesText = 404;

constexpr int kMinimumWidth = 323;
constexpr int kMinimumHeight = 174;
constexpr int kDesignWidth = 315;
constexpr int kDesignHeight = 147;
constexpr int kTextMargin = 8;
constexpr int kTextAreaExtraHeight = 50;
constexpr int kHeaderPointSize = 11;
constexpr int kQuestionPointSize = 13;
constexpr int kMemoPointSize = 12;  // Arial 16 px
constexpr int kWarningHeaderColour = 14210559;
constexpr int kAlarmHeaderColour = 128;
constexpr int kInputLimit = 5000;
constexpr int kSmallestMessageSize = 11;
constexpr int kLargestMessageSize = 22;
constexpr int kCharactersPerPoint = 7;
constexpr int kSpecialLetterCount = 16;
constexpr int kPhoneticCharset = 0;


QString Q(std::string_view bytes) {
    return FromBytes(bytes);
}

// Strips only space characters, not tabs or newlines. For example, "  a b " becomes "a b".
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// "|" as line breaks, and the number of characters that are not breaks.
std::pair<std::string, int> WithLineBreaks(std::string_view text) {
    std::string result(Trimmed(text));
    int length = 0;
    for (char& c : result) {
        if (c == '|')
            c = '\n';
        else
            ++length;
    }
    return {result, length};
}

// The red flag is stored as a custom property, so that MarkupOf can read it back from the
// document.
QTextCharFormat FormatOf(const RichRun& run, int pointSize) {
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    format.setProperty(kRedProperty, run.red);
    SetPhonetic(format, run.phonetic, run.red);
    return format;
}

}  // namespace

// Each run is converted with its own charset. Transcription runs use the phonetic one, so their
// bytes are not read in the text's charset.
void RenderMarkup(QTextEdit& edit, std::string_view markup, int charset, int pointSize) {
    edit.clear();
    QTextCursor cursor(edit.document());
    for (const RichRun& run : MarkupToRichRuns(markup))
        cursor.insertText(FromBytes(run.text, run.phonetic ? kPhoneticCharset : charset),
                          FormatOf(run, pointSize));
    // Without this, text typed after the last run would take over that run's bold, italic, red or
    // phonetic format.
    QTextCharFormat plain = FormatOf(RichRun{}, pointSize);
    edit.setCurrentCharFormat(plain);
    edit.moveCursor(QTextCursor::End);
}

// Reverses RenderMarkup. It walks every block and fragment, rebuilds one RichRun per fragment, and
// converts it back to bytes one character at a time. It returns nothing on the first character
// that cannot be encoded, and stores that character's document position in firstBad.
std::optional<std::string> MarkupOf(const QTextEdit& edit, int charset, int* firstBad) {
    std::vector<RichRun> runs;
    bool inside = false;
    const QTextDocument* document = edit.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Blocks are lines, so every block after the first adds a newline to the previous run. An
        // empty run is created for it if no fragment came before.
        if (block != document->begin()) {
            if (runs.empty()) runs.emplace_back();
            runs.back().text += '\n';
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            RichRun run;
            // Any weight above Normal counts as bold. This matches the Bold weight that FormatOf
            // writes.
            run.bold = format.fontWeight() > QFont::Normal;
            run.italic = format.fontItalic();
            run.red = format.boolProperty(kRedProperty);
            QString text = fragment.text();
            for (qsizetype i = 0; i < text.size(); ++i) {
                // The bracket test comes before the conversion and the closing test after it. That
                // way both "[" and "]" are encoded with the phonetic charset, together with
                // everything between them. The flag also carries over across fragments and blocks.
                if (text[i] == u'[') inside = true;
                // Charset order: phonetic inside brackets, then a charset stored on the fragment's
                // format, then the charset given for the whole text.
                int set = inside ? kPhoneticCharset
                          : format.hasProperty(kCharsetProperty)
                              ? format.intProperty(kCharsetProperty)
                              : charset;
                auto bytes = ToBytes(QString(text[i]), set);
                if (!bytes) {
                    // The position counts UTF-16 units from the start of the document.
                    // StoreShownPart uses it directly as a cursor position to select the bad
                    // character.
                    if (firstBad) *firstBad = fragment.position() + static_cast<int>(i);
                    return std::nullopt;
                }
                run.text += *bytes;
                if (text[i] == u']') inside = false;
            }
            runs.push_back(std::move(run));
        }
    }
    return RichRunsToMarkup(runs);
}

TForm_InpLC::TForm_InpLC(Settings& settings, const LanguageTexts& texts, RandomBelow randomBelow,
                         PlaySound playSound, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      texts_(texts),
      randomBelow_(std::move(randomBelow)),
      playSound_(std::move(playSound)) {
    // The timer is shared with the lambda, so it lives as long as clock_ does. The +1 makes the
    // first reading 1 rather than 0. SetClock can replace this clock.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    clock_ = [timer] { return timer->elapsed() + 1; };
    BuildControls();
}

TForm_InpLC::~TForm_InpLC() = default;

void TForm_InpLC::BuildControls() {
    setObjectName(QStringLiteral("Form_InpLC"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kDesignWidth, kDesignHeight);
    auto* layout = new QVBoxLayout(this);

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* tools = new QHBoxLayout(ToolBar1);
    tools->setContentsMargins(0, 0, 0, 0);
    // Each toolbar button is created, named and added to the toolbar row in the order of the calls
    // below.
    auto tool = [&](QToolButton*& button, const char* name, QString caption) {
        button = new QToolButton(ToolBar1);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(caption);
        tools->addWidget(button);
    };
    tool(ToolButtonBold, "ToolButtonBold", QStringLiteral("B"));
    tool(ToolButtonKursiv, "ToolButtonKursiv", QStringLiteral("I"));
    tool(ToolButtonColor, "ToolButtonColor", QStringLiteral("A"));
    tool(ToolButtonNone, "ToolButtonNone", QStringLiteral("\u2205"));
    tool(ToolButtonUp, "ToolButtonUp", QStringLiteral("^"));
    tool(ToolButtonUndo, "ToolButtonUndo", QStringLiteral("\u21B6"));
    QFont boldFont = ToolButtonBold->font();
    boldFont.setBold(true);
    ToolButtonBold->setFont(boldFont);
    QFont italicFont = ToolButtonKursiv->font();
    italicFont.setItalic(true);
    ToolButtonKursiv->setFont(italicFont);
    ToolButtonColor->setStyleSheet(QStringLiteral("color: red"));
    ToolButtonNone->setCheckable(true);
    ToolButtonNone->setChecked(true);
    CheckBoxText = new QCheckBox(ToolBar1);
    CheckBoxText->setObjectName(QStringLiteral("CheckBoxText"));
    tools->addWidget(CheckBoxText);
    PanelSpec = new QWidget(ToolBar1);
    PanelSpec->setObjectName(QStringLiteral("PanelSpec"));
    auto* special = new QHBoxLayout(PanelSpec);
    special->setContentsMargins(0, 0, 0, 0);
    special->setSpacing(1);
    // Sixteen special-letter buttons are made once here. EditMarkedText sets their text and font,
    // and shows only those that have a letter. NoFocus keeps the caret in Memo1 while a letter is
    // inserted.
    for (int i = 0; i < kSpecialLetterCount; ++i) {
        auto* button = new QToolButton(PanelSpec);
        button->setObjectName(QStringLiteral("Button%1sp").arg(i + 1));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        special->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, i] { SpecialLetterClick(i); });
        specialButtons_[i] = button;
    }
    tools->addWidget(PanelSpec);
    tools->addStretch();
    layout->addWidget(ToolBar1);
    // The style buttons also must not take focus. Otherwise a click would move focus away from
    // Memo1 before the style is applied.
    for (QToolButton* b : {ToolButtonBold, ToolButtonKursiv, ToolButtonColor, ToolButtonNone,
                           ToolButtonUp, ToolButtonUndo})
        b->setFocusPolicy(Qt::NoFocus);

    LabelHead = new QLabel(this);
    LabelHead->setObjectName(QStringLiteral("LabelHead"));
    LabelHead->setWordWrap(true);
    LabelHead->setTextFormat(Qt::PlainText);
    LabelHead->setAutoFillBackground(true);
    // On a coloured warning header the text would otherwise touch the colour's edge.
    LabelHead->setMargin(kTextMargin / 2);
    LabelHead->setFont(QFont(QStringLiteral("Verdana"), kHeaderPointSize));
    // The filter lets a click on the header close a plain message. See eventFilter.
    LabelHead->installEventFilter(this);
    layout->addWidget(LabelHead, 1);

    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setMaxLength(kInputLimit);
    EditName->setValidator(new CodePageValidator(kNativeCharset, EditName));
    layout->addWidget(EditName);

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Pasted rich text arrives as plain text. Styles come only from the toolbar and from
    // RenderMarkup.
    Memo1->setAcceptRichText(false);
    Memo1->setFont(QFont(kTextFont, kMemoPointSize));
    layout->addWidget(Memo1, 1);
    // Every move of the caret or change of the format runs KeepStickyStyles.
    connect(Memo1, &QTextEdit::currentCharFormatChanged, this, [this] { KeepStickyStyles(); });

    StringGrid1 = new QTableWidget(1, 1, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    layout->addWidget(StringGrid1, 1);

    CheckBoxReq = new QCheckBox(this);
    CheckBoxReq->setObjectName(QStringLiteral("CheckBoxReq"));
    // This is only the default. AskImport sets the real state before each use.
    CheckBoxReq->setChecked(true);
    layout->addWidget(CheckBoxReq);
    CheckBoxCont = new QCheckBox(this);
    CheckBoxCont->setObjectName(QStringLiteral("CheckBoxCont"));
    layout->addWidget(CheckBoxCont);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(0, 3, 0, 0);
    auto button = [&](QPushButton*& b, const char* name) {
        b = new QPushButton(Panel1);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b, 1);
    };
    button(bb_OKey, "bb_OKey");
    button(bb_Cancel, "bb_Cancel");
    button(BitBtnCancel, "BitBtnCancel");
    // Enter presses OK unless another button has focus. FormActivate moves the focus for
    // QuestionNo.
    bb_OKey->setDefault(true);
    layout->addWidget(Panel1);

    connect(bb_OKey, &QPushButton::clicked, this, [this] { bb_OKeyClick(); });
    connect(bb_Cancel, &QPushButton::clicked, this, [this] { bb_CancelClick(); });
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { BitBtnCancelClick(); });
    connect(ToolButtonBold, &QToolButton::clicked, this, [this] { StyleButtonClick(kBold); });
    connect(ToolButtonKursiv, &QToolButton::clicked, this, [this] { StyleButtonClick(kItalic); });
    connect(ToolButtonColor, &QToolButton::clicked, this, [this] { StyleButtonClick(kRed); });
    connect(ToolButtonNone, &QToolButton::clicked, this, [this] { ToolButtonNoneClick(); });
    connect(ToolButtonUp, &QToolButton::clicked, this, [this] { ToolButtonUpClick(); });
    connect(ToolButtonUndo, &QToolButton::clicked, this, [this] { ToolButtonUndoClick(); });
    connect(CheckBoxText, &QCheckBox::clicked, this, [this] { CheckBoxTextClick(); });

    // All of these are hidden here, and each mode shows only what it needs. The casts give the
    // initializer list a single element type.
    for (QWidget* hidden :
         {static_cast<QWidget*>(ToolBar1), static_cast<QWidget*>(Memo1),
          static_cast<QWidget*>(StringGrid1), static_cast<QWidget*>(CheckBoxReq),
          static_cast<QWidget*>(CheckBoxCont), static_cast<QWidget*>(BitBtnCancel)})
        hidden->hide();
    bb_OKey->setText(Q(texts_.Text(kOkCaptionText)));
}

void TForm_InpLC::SetWaitMessage(std::function<void(bool)> waitMessage) {
    waitMessage_ = std::move(waitMessage);
}

void TForm_InpLC::SetLookUp(std::string caption, std::function<void(std::string)> lookUp) {
    lookUpCaption_ = std::move(caption);
    lookUp_ = std::move(lookUp);
}

void TForm_InpLC::SetClock(std::function<qint64()> milliseconds) {
    clock_ = std::move(milliseconds);
}

void TForm_InpLC::SetSecondCharset(std::function<int()> charset) {
    secondCharset_ = std::move(charset);
}

void TForm_InpLC::ShowWaitMessage(bool shown) {
    if (waitMessage_) waitMessage_(shown);
}

// The size shrinks by one point for every seven visible characters, from 22 down to no less than
// 11. For example, 70 characters give 22 - 10 = 12, and 100 characters give 22 - 14 = 8, which is
// raised to 11.
int TForm_InpLC::PlainMessageFontSize(std::string_view text) {
    int length = WithLineBreaks(text).second;
    return std::max(kSmallestMessageSize, kLargestMessageSize - length / kCharactersPerPoint);
}

int TForm_InpLC::TextAreaFontSize(std::string_view text) const {
    return ShrinkingFontSize(Trimmed(text), settings_.messageFontSizeLimit);
}

// Style 1 uses the alarm colour with white text. Any other positive style uses the warning colour,
// 0 uses the background from the settings, and a negative style uses the palette's button colour.
// All styles other than 1 use black text.
void TForm_InpLC::HeaderStyle(int style) {
    QColor background = style == 1   ? ColourOfWindows(kAlarmHeaderColour)
                        : style > 0  ? ColourOfWindows(kWarningHeaderColour)
                        : style == 0 ? ColourOfWindows(settings_.backgroundColour)
                                     : palette().color(QPalette::Button);
    QPalette p = LabelHead->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, style == 1 ? QColor(Qt::white) : QColor(Qt::black));
    LabelHead->setPalette(p);
}

void TForm_InpLC::ApplyColours() {
    QPalette p = palette();
    p.setColor(QPalette::Window, ColourOfWindows(settings_.backgroundColour));
    setPalette(p);
}

void TForm_InpLC::SetHeader(std::string_view text, int pointSize) {
    LabelHead->setText(Q(text));
    QFont font = LabelHead->font();
    font.setPointSize(pointSize);
    LabelHead->setFont(font);
}

namespace {
// A line of an answer as rich text: its transcriptions "[...]" in the phonetic font, whose
// bytes are its own.
QString AnswerLineHtml(std::string_view line) {
    QString html;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t open = line.find('[', pos);
        // When there is no "[", close is also npos, so the first branch below handles the line.
        const std::size_t close = open == std::string_view::npos ? open : line.find(']', open);
        if (close == std::string_view::npos) {
            html += Q(line.substr(pos)).toHtmlEscaped();
            break;
        }
        html += Q(line.substr(pos, open - pos)).toHtmlEscaped();
        html += QStringLiteral("<span style=\"font-family:'PhoneticTM'\">") +
                FromBytes(line.substr(open, close + 1 - open), kPhoneticCharset).toHtmlEscaped() +
                QStringLiteral("</span>");
        pos = close + 1;
    }
    return html;
}
}  // namespace

// The first line is bold, and later lines follow "<br>". With wrong set, everything is wrapped in
// red. The label is switched to rich text here, and ShowMessage sets it back to plain afterwards.
void TForm_InpLC::SetAnswerHeader(std::string_view text, bool wrong) {
    QString html;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        const QString line = AnswerLineHtml(text.substr(start, end - start));
        html += start == 0 ? QStringLiteral("<b>") + line + QStringLiteral("</b>")
                           : QStringLiteral("<br>") + line;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (wrong)
        html = QStringLiteral("<span style=\"color:#ff0000\">") + html + QStringLiteral("</span>");
    LabelHead->setTextFormat(Qt::RichText);
    LabelHead->setText(html);
}

// The text is split at each second-charset mark, which is a single character because start skips
// one past it. Parts alternate between the native charset and the second charset, starting with
// native, and the second-charset parts are bold. For example, text M1 M2 with marks at M gives
// "text" plain, "1 " bold, and "2" plain.
void TForm_InpLC::SetMarkedHeader(std::string_view text) {
    const int second = secondCharset_ ? secondCharset_() : kNativeCharset;
    QString html;
    bool inside = false;
    for (std::size_t start = 0;; inside = !inside) {
        const std::size_t mark = text.find(markup::kSecondCharset, start);
        const std::string_view part = text.substr(start, mark - start);
        QString shown = FromBytes(part, inside ? second : kNativeCharset).toHtmlEscaped();
        shown.replace(u'\n', QStringLiteral("<br>"));
        html += inside ? QStringLiteral("<b>") + shown + QStringLiteral("</b>") : shown;
        if (mark == std::string_view::npos) break;
        start = mark + 1;
    }
    LabelHead->setTextFormat(Qt::RichText);
    LabelHead->setText(html);
}

void TForm_InpLC::PlaceOverActiveWindow() {
    // Like every dialog of the program: centred on the window the user works in, inside the
    // desktop even while the main window waits off screen for its first activation.
    const QSize frame = frameGeometry().size();
    // The frame size includes the window decorations, so the whole window is kept inside the
    // desktop.
    const Point place = PlaceDialogOver(this, frame.width(), frame.height(), false, false);
    move(place.left, place.top);
}

void TForm_InpLC::showEvent(QShowEvent* event) {
    // Placed as it shows, at the size its layout gave it for this mode.
    if (placeOnShow_) PlaceOverActiveWindow();
    // The flag is cleared on every show, so a later show without RunModal keeps the window where
    // it is.
    placeOnShow_ = false;
    QDialog::showEvent(event);
}

void TForm_InpLC::RememberMessagePlace() {
    settings_.messageLeft = x();
    settings_.messageTop = y();
}

// mode_ must be set before FormActivate, which reads it to pick the visible controls. It is reset
// to Idle afterwards, so reject, the key handler and the event filter stop acting as if a mode
// were running.
int TForm_InpLC::RunModal(Mode mode, bool place) {
    mode_ = mode;
    ApplyColours();
    FormActivate();
    placeOnShow_ = place;
    int result = exec();
    mode_ = Mode::Idle;
    return result;
}

void TForm_InpLC::FormActivate() {
    // The language may have changed since the last time; a message drew its own OK caption.
    if (mode_ != Mode::Message && mode_ != Mode::LookUp) bb_OKey->setText(Q(texts_.Text(kOkCaptionText)));
    bb_Cancel->setText(Q(texts_.Text(kCancelCaptionText)));
    BitBtnCancel->setText(Q(texts_.Text(kThirdButtonText)));
    bool question = mode_ == Mode::QuestionYes || mode_ == Mode::QuestionNo;
    bool card = mode_ == Mode::CardText;
    EditName->setVisible(mode_ == Mode::Text);
    // A text-area message shows its text in the read-only Memo1 instead of the header.
    LabelHead->setVisible(!card && !textAreaMessage_);
    ToolBar1->setVisible(card);
    Memo1->setVisible(card || textAreaMessage_);
    bb_Cancel->setVisible(question || mode_ == Mode::Text || mode_ == Mode::LookUp || card);
    // In the lookup mode, the Cancel button becomes the lookup command. See bb_CancelClick.
    if (mode_ == Mode::LookUp) bb_Cancel->setText(Q(lookUpCaption_));
    LayOutButtons();
    // Resizable modes keep the size their callers set. The others shrink to fit their content.
    if (card || textAreaMessage_) {
        setSizeGripEnabled(true);
    } else {
        setSizeGripEnabled(false);
        adjustSize();
    }
    // OK gets focus first, and the lines below move it for the modes with their own focus: No for
    // QuestionNo, the selected edit for Text, and Memo1 for a card.
    bb_OKey->setFocus();
    if (mode_ == Mode::QuestionNo) bb_Cancel->setFocus();
    if (mode_ == Mode::Text) {
        EditName->setFocus();
        EditName->selectAll();
    }
    if (card) Memo1->setFocus();
}

void TForm_InpLC::LayOutButtons() {
    auto* buttons = static_cast<QHBoxLayout*>(Panel1->layout());
    bool lookUp = mode_ == Mode::LookUp;
    buttons->setStretchFactor(bb_OKey, 1);
    // In the lookup mode the lookup button takes only its natural width, and OK and the third
    // button share the rest.
    buttons->setStretchFactor(bb_Cancel, lookUp ? 0 : 1);
    buttons->setStretchFactor(BitBtnCancel, 1);
}

Answer TForm_InpLC::AskQuestion(std::string_view caption, std::string_view question,
                                QuestionButtons buttons) {
    // A second question while the dialog is open returns No without showing anything.
    if (isVisible()) return Answer::No;
    setWindowTitle(Q(caption));
    SetHeader(WithLineBreaks(question).first, kQuestionPointSize);
    HeaderStyle(0);
    BitBtnCancel->setVisible(buttons == QuestionButtons::YesNoCancel);
    int result = RunModal(
        buttons == QuestionButtons::YesNoNoFocused ? Mode::QuestionNo : Mode::QuestionYes, true);
    QFont font = LabelHead->font();
    font.setPointSize(kHeaderPointSize);
    LabelHead->setFont(font);
    // The header size is reset and the third button hidden, so the next mode starts from the
    // defaults.
    BitBtnCancel->hide();
    RememberMessagePlace();
    // Any result other than OK or No, including the third button and a close, counts as Closed.
    switch (result) {
        case kResultOk:
            return Answer::Yes;
        case kResultNo:
            return Answer::No;
        default:
            return Answer::Closed;
    }
}

void TForm_InpLC::ShowMessageText(std::string_view caption, std::string_view text) {
    ShowMessage(caption, text, MessageKind::Plain);
}

void TForm_InpLC::ShowAnswerMessage(std::string_view caption, std::string_view text, bool wrong) {
    answerLook_ = wrong ? AnswerLook::Wrong : AnswerLook::Right;
    ShowMessage(caption, text, MessageKind::Answer);
    answerLook_ = AnswerLook::None;
}

void TForm_InpLC::ShowMessage(std::string_view caption, std::string_view text, MessageKind kind) {
    if (isVisible()) return;
    auto [shown, length] = WithLineBreaks(text);
    // A caption containing " !" marks a warning. It changes the header colour, the sound and the
    // set of OK captions.
    bool warning = caption.find(" !") != std::string_view::npos;
    setWindowTitle(Q(caption));
    HeaderStyle(warning ? 2 : 0);
    if (playSound_) playSound_(warning ? '3' : '2');
    OkCaptionKind captions = warning                       ? OkCaptionKind::Warning
                             : kind == MessageKind::Answer ? OkCaptionKind::AnswerMessage
                                                           : OkCaptionKind::Message;
    // The caption is drawn at random through randomBelow_. An empty draw falls back to the usual
    // OK text.
    std::string okCaption = DrawOkCaption(texts_, captions, randomBelow_);
    bb_OKey->setText(Q(okCaption.empty() ? texts_.Text(kOkCaptionText) : okCaption));

    textAreaMessage_ = kind == MessageKind::TextArea;
    QSize before = size();
    if (textAreaMessage_) {
        int pointSize = TextAreaFontSize(text);
        SetHeader(shown, pointSize);
        RenderMarkup(*Memo1, text, kNativeCharset, pointSize + 1);
        Memo1->setReadOnly(true);
        bool remembered = settings_.textAreaWidth > 0 && settings_.textAreaHeight > 0;
        // Without a stored size, the area opens at the minimum size plus margins: 339 by 224.
        resize(remembered ? settings_.textAreaWidth : kMinimumWidth + 2 * kTextMargin,
               remembered ? settings_.textAreaHeight : kMinimumHeight + kTextAreaExtraHeight);
    } else {
        SetHeader(shown, PlainMessageFontSize(text));
        if (answerLook_ != AnswerLook::None)
            SetAnswerHeader(shown, answerLook_ == AnswerLook::Wrong);
        else if (shown.find(markup::kSecondCharset) != std::string::npos)
            SetMarkedHeader(shown);
    }
    // The lookup mode is used only for a text-area message with a lookup set by SetLookUp.
    bool lookUp = textAreaMessage_ && lookUp_;
    RunModal(lookUp ? Mode::LookUp : Mode::Message, true);

    // The size is stored before the shared widgets are reset, and the old size is restored. This
    // way the next message does not open at the text area's size.
    if (textAreaMessage_) {
        settings_.textAreaWidth = width();
        settings_.textAreaHeight = height();
        Memo1->hide();
        Memo1->setReadOnly(false);
        LabelHead->show();
        resize(before);
    }
    textAreaMessage_ = false;
    bb_OKey->setText(Q(texts_.Text(kOkCaptionText)));
    LabelHead->setTextFormat(Qt::PlainText);
    SetHeader(shown, kHeaderPointSize);
    // The Cancel button is shown again here, but FormActivate still decides its visibility at the
    // next call.
    bb_Cancel->setVisible(true);
    RememberMessagePlace();
}

std::optional<std::string> TForm_InpLC::AskText(std::string_view caption, std::string_view prompt,
                                                std::string_view initial, bool password) {
    if (isVisible()) return std::nullopt;
    setWindowTitle(Q(caption));
    // The two blank lines leave room in the header above the edit field.
    SetHeader(WithLineBreaks(prompt).first + "\n\n", kHeaderPointSize);
    HeaderStyle(0);
    EditName->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    EditName->setText(Q(initial.substr(0, kInputLimit)));
    int result = RunModal(Mode::Text, true);
    std::optional<std::string> typed;
    // Cancel or close gives nothing. On OK, text that cannot be encoded becomes an empty string
    // rather than nothing.
    if (result == kResultOk) typed = ToBytes(EditName->text()).value_or(std::string());
    EditName->clear();  // a password must not linger in the widget
    EditName->setEchoMode(QLineEdit::Normal);
    RememberMessagePlace();
    return typed;
}

std::optional<ImportRequest> TForm_InpLC::AskImport(std::string_view caption,
                                                    std::string_view prompt,
                                                    const ImportRequest& initial,
                                                    std::string_view takeOverText,
                                                    std::string_view contentsText) {
    CheckBoxReq->setText(Q(takeOverText));
    // The "take over" box starts from the request. The contents box always starts checked.
    CheckBoxReq->setChecked(initial.takeOver);
    CheckBoxCont->setText(Q(contentsText));
    CheckBoxCont->setChecked(true);
    CheckBoxReq->show();
    CheckBoxCont->show();
    std::optional<std::string> name = AskText(caption, prompt, initial.fileName, false);
    CheckBoxReq->hide();
    CheckBoxCont->hide();
    if (!name) return std::nullopt;
    // The boxes keep their state after hiding, so they are read after AskText returns.
    return ImportRequest{*name, CheckBoxReq->isChecked(), CheckBoxCont->isChecked()};
}

std::optional<std::size_t> TForm_InpLC::AskChoice(std::string_view caption, std::string_view prompt,
                                                  const std::vector<std::string>& items) {
    // An empty list gives nothing without showing a dialog. The choice uses its own dialog, not
    // this one.
    if (isVisible() || items.empty()) return std::nullopt;
    QStringList shown;
    for (const std::string& item : items) shown.append(Q(item));
    // A choice is confirmed, not answered: OK and Cancel rather than Yes and No.
    ChoiceDialog dialog(Q(caption), Q(WithLineBreaks(prompt).first), shown, QStringLiteral("OK"),
                        Q(texts_.Text(kThirdButtonText)), QApplication::activeWindow());
    ApplyColourScheme(&dialog, {settings_.backgroundColour, settings_.selectionColour, 0});
    dialog.adjustSize();
    const Point place = PlaceDialogOver(&dialog, dialog.width(), dialog.height(), false, false);
    dialog.move(place.left, place.top);
    std::optional<int> chosen = dialog.Choose();
    if (!chosen) return std::nullopt;
    return static_cast<std::size_t>(*chosen);
}

std::optional<std::string> TForm_InpLC::EditMarkedText(std::string_view text,
                                                       const SpecialLetters& letters, int charset) {
    if (isVisible()) return std::nullopt;
    charset_ = charset;
    letters_ = letters;
    // Everything after the first "#" is the comment. hadComment_ keeps the "#" in the result even
    // when the comment is emptied. For example, "cat#" gives the result "cat#", while "cat" stays
    // "cat".
    auto hash = text.find('#');
    hadComment_ = hash != std::string_view::npos;
    textPart_ = std::string(text.substr(0, hash));
    commentPart_ = hadComment_ ? std::string(text.substr(hash + 1)) : std::string();
    partsChanged_ = false;
    // Resetting the sticky styles and the last style click keeps them from carrying over from an
    // earlier edit.
    sticky_ = {};
    lastStyleClick_ = {};
    ToolButtonNone->setChecked(true);

    CheckBoxText->setText(Q(texts_.Text(kTextCaptionText)));
    CheckBoxText->setChecked(settings_.textCheckBox);
    QFont letterFont(Q(letters.fontName), kMemoPointSize);
    for (int i = 0; i < kSpecialLetterCount; ++i) {
        // Letters are single bytes taken in order. Missing positions become a space, and a space
        // hides its button.
        std::string_view letter = i < static_cast<int>(letters.letters.size())
                                      ? std::string_view(letters.letters).substr(i, 1)
                                      : std::string_view(" ");
        specialButtons_[i]->setText(FromBytes(letter, letters.charset));
        specialButtons_[i]->setFont(letterFont);
        specialButtons_[i]->setVisible(letter != " ");
    }
    QRect before = geometry();
    const bool remembered = settings_.cardEditWidth > 0 && settings_.cardEditHeight > 0;
    if (remembered) {
        setGeometry(settings_.cardEditLeft, settings_.cardEditTop, settings_.cardEditWidth,
                    settings_.cardEditHeight);
    } else {
        resize(kMinimumWidth + 2 * kTextMargin, kMinimumHeight + kTextAreaExtraHeight);
    }
    ShowPart();
    // A remembered geometry already holds the place, so the dialog is centred only on its first
    // use.
    int result = RunModal(Mode::CardText, !remembered);

    // The geometry and the text-or-comment choice are stored whatever the result, including on
    // Cancel.
    settings_.cardEditLeft = x();
    settings_.cardEditTop = y();
    settings_.cardEditWidth = width();
    settings_.cardEditHeight = height();
    settings_.textCheckBox = CheckBoxText->isChecked();
    Memo1->clear();
    Memo1->hide();
    ToolBar1->hide();
    LabelHead->show();
    setGeometry(before);
    if (result != kResultOk) return std::nullopt;
    return editResult_;
}

// The check box picks which part is edited: the text part when checked, the comment part when not.
void TForm_InpLC::ShowPart() {
    bool text = CheckBoxText->isChecked();
    RenderMarkup(*Memo1, text ? textPart_ : commentPart_, charset_, kMemoPointSize);
    // Clearing the undo history keeps Undo from bringing back the other part's text. Clearing the
    // modified flag makes StoreShownPart skip the conversion until the user edits.
    Memo1->document()->clearUndoRedoStacks();
    Memo1->document()->setModified(false);
    setWindowTitle(Q(texts_.Text(text ? kTextCaptionText : kCommentCaptionText)));
}

bool TForm_InpLC::StoreShownPart() {
    if (!Memo1->document()->isModified()) return true;
    int bad = 0;
    auto markup = MarkupOf(*Memo1, charset_, &bad);
    if (!markup) {
        QTextCursor cursor(Memo1->document());
        // The bad character is selected so that the warning can show it and the user sees where it
        // is.
        cursor.setPosition(bad);
        cursor.setPosition(bad + 1, QTextCursor::KeepAnchor);
        Memo1->setTextCursor(cursor);
        QMessageBox::warning(this, Q(kErrorCaption),
                             QStringLiteral("This character cannot be stored in the text: %1")
                                 .arg(cursor.selectedText()));
        return false;
    }
    (CheckBoxText->isChecked() ? textPart_ : commentPart_) = *markup;
    partsChanged_ = true;
    Memo1->document()->setModified(false);
    return true;
}

void TForm_InpLC::CheckBoxTextClick() {
    if (!StoreShownPart()) {
        // The click has already toggled the box. Toggling it back keeps it matching the part still
        // shown, which failed to convert.
        CheckBoxText->setChecked(!CheckBoxText->isChecked());
        return;
    }
    ShowPart();
}

void TForm_InpLC::bb_OKeyClick() {
    if (mode_ == Mode::CardText) {
        // If the shown part cannot be converted, the dialog stays open with the bad character
        // selected.
        if (!StoreShownPart()) return;
        editResult_ = textPart_;
        // For example, text "dog" with comment "pet" gives "dog#pet".
        if (!commentPart_.empty() || hadComment_) editResult_ += "#" + commentPart_;
    }
    done(kResultOk);
}

void TForm_InpLC::bb_CancelClick() {
    // In the lookup mode this button never closes the dialog. It passes the selected text, or the
    // first word of the shown text, to lookUp_.
    if (mode_ == Mode::LookUp) {
        QString word = Memo1->textCursor().selectedText();
        if (word.isEmpty()) {
            // The first word of the shown text, cut before the first punctuation character.
            QString shown = Memo1->toPlainText().trimmed();
            qsizetype end = 0;
            while (end < shown.size() && !QStringLiteral(".,;:/\\-!?%$* \n").contains(shown[end]))
                ++end;
            word = shown.left(end);
        }
        // Text that cannot be encoded is passed as an empty string.
        if (lookUp_) lookUp_(ToBytes(word.trimmed()).value_or(std::string()));
        return;
    }
    if (mode_ == Mode::CardText) {
        // Cancel on a card goes through reject, so unsaved changes are asked about.
        reject();
        return;
    }
    done(kResultNo);
}

void TForm_InpLC::BitBtnCancelClick() {
    done(kResultThird);
}

// Escape and the window's close button also end here. For a changed card, Yes runs the OK path,
// which can still keep the dialog open, No closes with the No result, and Cancel leaves it open.
void TForm_InpLC::reject() {
    if (mode_ == Mode::CardText && (partsChanged_ || Memo1->document()->isModified())) {
        QMessageBox question(QMessageBox::Question, Q(texts_.Text(kCloseCommandText)),
                             Q(texts_.Text(kSaveChangesText)),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        question.setObjectName(QStringLiteral("CloseQuestion"));
        int answer = question.exec();
        if (answer == QMessageBox::Yes) bb_OKeyClick();
        if (answer == QMessageBox::No) done(kResultNo);
        return;
    }
    done(kResultClosed);
}

void TForm_InpLC::keyPressEvent(QKeyEvent* event) {
    // In the card editor, F3 acts as OK.
    if (mode_ == Mode::CardText && event->key() == Qt::Key_F3) {
        bb_OKeyClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TForm_InpLC::eventFilter(QObject* watched, QEvent* event) {
    // Only a plain message closes on a click on its header. Questions and the lookup mode ignore
    // the click.
    if (watched == LabelHead && event->type() == QEvent::MouseButtonRelease &&
        mode_ == Mode::Message) {
        done(kResultClosed);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tamarel
