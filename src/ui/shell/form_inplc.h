// Form_InpLC: the program's one modal window for short interaction.
//
// It shows messages (with "|" as line breaks), asks yes/no questions, takes a single line of
// text (or a password) and edits card texts and comments with bold, italic and red markup. It
// implements UserDialogs for the whole program. It is created once and reused: each call sets
// its mode, shows it modally and reads the result; a call made while it is showing is dropped
// (a question then answers No, a text request gives nothing).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QDialog>

#include "model/exchange/exchange_import.h"
#include "model/shell/markup_rich_text.h"
#include "model/shell/user_dialogs.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QToolButton;
class QWidget;

namespace tamarel {

struct Settings;
class LanguageTexts;

// The theme's special-letter panel.
struct SpecialLetters {
    std::string letters;  // up to 16 bytes in `charset`; a blank hides its label
    std::string fontName = "Arial";
    int charset = 204;
};

enum class MessageKind {
    Plain,     // OK caption drawn from the first few message captions
    Answer,    // an answer of the learning grid: drawn from all message captions
    TextArea,  // a long text (a comment, the first-start message) in a sizeable window
};

// Shows `markup` in a rich-text control: styled runs, transcriptions in "PhoneticTM".
// Texts are decoded with `charset`, transcriptions with character set 0.
void RenderMarkup(QTextEdit& edit, std::string_view markup, int charset, int pointSize);
// The markup of what a rich-text control shows; nothing when it holds a character that cannot
// be stored (`firstBad` then gets its position in the control's plain text).
std::optional<std::string> MarkupOf(const QTextEdit& edit, int charset, int* firstBad = nullptr);

class TForm_InpLC : public QDialog, public UserDialogs {
    Q_OBJECT

  public:
    using RandomBelow = std::function<int(int)>;       // a uniform integer in 0..n-1
    using PlaySound = std::function<void(char code)>;  // '2' message, '3' warning

    // `settings` holds the remembered places and the message font size limit; it and `texts`
    // must outlive the dialog.
    TForm_InpLC(Settings& settings, const LanguageTexts& texts, RandomBelow randomBelow,
                PlaySound playSound = {}, QWidget* parent = nullptr);
    ~TForm_InpLC() override;

    Answer AskQuestion(std::string_view caption, std::string_view question,
                       QuestionButtons buttons) override;
    void ShowMessageText(std::string_view caption, std::string_view text) override;
    void ShowAnswerMessage(std::string_view caption, std::string_view text, bool wrong) override;
    std::optional<std::string> AskText(std::string_view caption, std::string_view prompt,
                                       std::string_view initial, bool password) override;
    // The wait message belongs to the message window; it is handed on when one is set.
    void ShowWaitMessage(bool shown) override;
    // A list dialog of its own (ChoiceDialog) over the window the user works in.
    // The import question: AskText for the file name with the check boxes "take over"
    // (`takeOverText`, starting as in `initial`) and "contents" (`contentsText`, checked), which
    // show only during this question. Nothing when cancelled.
    std::optional<ImportRequest> AskImport(std::string_view caption, std::string_view prompt,
                                           const ImportRequest& initial,
                                           std::string_view takeOverText,
                                           std::string_view contentsText);
    std::optional<std::size_t> AskChoice(std::string_view caption, std::string_view prompt,
                                         const std::vector<std::string>& items) override;

    void ShowMessage(std::string_view caption, std::string_view text, MessageKind kind);

    // Edits a card text "text#comment" in the rich-text editor; `CheckBoxText` chooses which
    // part is shown. Nothing when the user discards the edit.
    std::optional<std::string> EditMarkedText(std::string_view text, const SpecialLetters& letters,
                                              int charset = 204);

    void SetWaitMessage(std::function<void(bool)> waitMessage);
    // A text-area message gets a second button with `caption` that looks up a word.
    void SetLookUp(std::string caption, std::function<void(std::string word)> lookUp);
    // Milliseconds of a monotonic clock; for the double-click rule of the style buttons.
    void SetClock(std::function<qint64()> milliseconds);
    // The character set of the current theme's foreign side, in which a message's parts between
    // "^" marks are written (a word-order verdict quotes the sentence so).
    void SetSecondCharset(std::function<int()> charset);

    // Header font sizes in points.
    static int PlainMessageFontSize(std::string_view text);
    int TextAreaFontSize(std::string_view text) const;

    // Header colours: 1 white on dark red; above 1 black on light pink; 0 black on the window
    // background; below 0 black on the button face.
    void HeaderStyle(int style);

    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Mode { Idle, Text, QuestionYes, QuestionNo, Message, LookUp, CardText };
    enum Style { kBold, kItalic, kRed, kStyleCount };
    static constexpr int kResultOk = 1;
    static constexpr int kResultNo = 0;
    static constexpr int kResultThird = 2;
    static constexpr int kResultClosed = 3;

    void BuildControls();
    // `place`: centre the dialog on the window the user works in (PlaceDialogOver).
    int RunModal(Mode mode, bool place);
    void FormActivate();
    void LayOutButtons();
    void PlaceOverActiveWindow();
    void RememberMessagePlace();
    void ApplyColours();
    void SetHeader(std::string_view text, int pointSize);
    // The header of an answer message: the first line bold, all red when `wrong`.
    void SetAnswerHeader(std::string_view text, bool wrong);
    // A message whose parts between "^" marks are in the second character set: shown in bold.
    void SetMarkedHeader(std::string_view text);

    void bb_OKeyClick();
    void bb_CancelClick();
    void BitBtnCancelClick();
    void StyleButtonClick(Style style);
    void ToolButtonNoneClick();
    void ToolButtonUpClick();
    void ToolButtonUndoClick();
    void CheckBoxTextClick();
    void SpecialLetterClick(int index);
    void KeepStickyStyles();
    bool StoreShownPart();
    void ShowPart();

    Settings& settings_;
    const LanguageTexts& texts_;
    RandomBelow randomBelow_;
    PlaySound playSound_;
    std::function<void(bool)> waitMessage_;
    std::string lookUpCaption_;
    std::function<void(std::string)> lookUp_;
    std::function<qint64()> clock_;
    std::function<int()> secondCharset_;

    Mode mode_ = Mode::Idle;
    bool placeOnShow_ = false;
    bool textAreaMessage_ = false;
    enum class AnswerLook { None, Right, Wrong } answerLook_ = AnswerLook::None;

    // Card text being edited.
    int charset_ = 204;
    std::string textPart_, commentPart_;
    bool hadComment_ = false;
    bool partsChanged_ = false;
    SpecialLetters letters_;
    std::array<qint64, kStyleCount> lastStyleClick_{};
    std::array<bool, kStyleCount> sticky_{};
    std::string editResult_;

    QLabel* LabelHead = nullptr;
    QLineEdit* EditName = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* bb_OKey = nullptr;
    QPushButton* bb_Cancel = nullptr;
    QPushButton* BitBtnCancel = nullptr;
    QCheckBox* CheckBoxReq = nullptr;
    QCheckBox* CheckBoxCont = nullptr;
    QTextEdit* Memo1 = nullptr;
    QWidget* ToolBar1 = nullptr;
    QToolButton* ToolButtonBold = nullptr;
    QToolButton* ToolButtonKursiv = nullptr;
    QToolButton* ToolButtonColor = nullptr;
    QToolButton* ToolButtonNone = nullptr;
    QToolButton* ToolButtonUp = nullptr;
    QToolButton* ToolButtonUndo = nullptr;
    QCheckBox* CheckBoxText = nullptr;
    QWidget* PanelSpec = nullptr;
    std::array<QToolButton*, 16> specialButtons_{};
    QTableWidget* StringGrid1 = nullptr;
};

}  // namespace tamarel
