/*
 * Tests TForm_InpLC, a single modal dialog used for errors, messages, questions, text input, card
 * text editing and the import question. The fixture builds it with the captions that the tests
 * compare, a draw function bounded by draw_, a recorder for sound codes and a clock read from
 * now_, so that random picks and click timing are set by each test. Each test queues its actions
 * with WhenShown and then makes the blocking call whose result, and whose effects on settings_, it
 * checks. Since every call reuses the one dialog, several tests also check that captions, sizes
 * and formats are back to normal afterwards.
 */
#include "ui/shell/form_inplc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "model/language/codepage.h"
#include "model/language/cp1251_literal.h"
#include "model/language/language_texts.h"
#include "model/shell/settings.h"
#include "ui/shell/text_edge.h"

namespace tamarel {
namespace {

// Types any text, one key event per character (QTest's key clicks know only ASCII).
void Type(QWidget* widget, const QString& text) {
    for (QChar ch : text) {
        // Key code 0 with the character as the event's text makes widgets insert it as typed text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

LanguageTexts DialogTexts() {
    LanguageTexts texts;
    texts.SetText(405, "OK");
    texts.SetText(406, "Cancel");
    texts.SetText(200, "Later");
    texts.SetText(662, "Text");
    texts.SetText(443, "Comment");
    texts.SetText(20, "Close");
    texts.SetText(404, "Save the changes?");
    return texts;
}

// Members are public so that the action tables below can drive the dialog.
class FormInpLC : public ::testing::Test {
  public:
    // The draw function returns draw_ but never more than n-1, so a test picks entry draw_ of n,
    // or the last one. Played sounds are recorded by their code character, and the clock returns
    // now_, so click timing is up to the test.
    FormInpLC()
        : texts_(DialogTexts()),
          dialog_(
              settings_, texts_, [this](int n) { return std::min(draw_, n - 1); },
              [this](char code) { sounds_.push_back(code); }) {
        dialog_.SetClock([this] { return now_; });
    }

    template <class T>
    T* Find(const char* name) {
        return dialog_.findChild<T*>(QString::fromLatin1(name));
    }

    // Runs `action` once the modal dialog shows; closes it after a while should a test fail.
    void WhenShown(std::function<void()> action) {
        // A repeating poll is used instead of one timer, because the dialog may not yet be visible
        // on the first pass of the event loop. The poll is owned by the dialog and deleted once it
        // has fired.
        auto* poll = new QTimer(&dialog_);
        QObject::connect(poll, &QTimer::timeout, &dialog_, [this, poll, action] {
            if (!dialog_.isVisible()) return;
            poll->stop();
            poll->deleteLater();
            action();
        });
        poll->start(1);
        // After five seconds a dialog still open is closed with done(0), so the blocking call
        // returns and the test fails instead of hanging.
        QTimer::singleShot(5000, &dialog_, [this] {
            if (dialog_.isVisible()) {
                ADD_FAILURE() << "dialog left open";
                dialog_.done(0);
            }
        });
    }

    void Click(const char* name) { QTest::mouseClick(Find<QAbstractButton>(name), Qt::LeftButton); }
    QTextEdit* Memo() { return Find<QTextEdit>("Memo1"); }
    QString Header() { return Find<QLabel>("LabelHead")->text(); }
    int HeaderSize() { return Find<QLabel>("LabelHead")->font().pointSize(); }

    Settings settings_;
    LanguageTexts texts_;
    int draw_ = 0;
    qint64 now_ = 1000;
    std::vector<char> sounds_;
    TForm_InpLC dialog_;
};

// An error is shown under the caption "Don't !", with "|" as a line break, without the Cancel
// button, and plays sound '3'.
TEST_F(FormInpLC, ShowErrorBreaksLinesUnderTheWarningCaption) {
    QString title, header;
    bool cancelShown = true;
    WhenShown([&] {
        title = dialog_.windowTitle();
        header = Header();
        cancelShown = Find<QPushButton>("bb_Cancel")->isVisible();
        Click("bb_OKey");
    });
    dialog_.ShowError("First line|second line");
    EXPECT_EQ(title, QStringLiteral("Don't !"));
    EXPECT_EQ(header, QStringLiteral("First line\nsecond line"));
    EXPECT_FALSE(cancelShown);
    EXPECT_EQ(sounds_, std::vector<char>{'3'});
}

// The button set decides which button has focus and whether the third button is shown. Enter
// answers with the focused button, and the OK button takes caption 405 even though that caption
// was changed after the dialog was built.
TEST_F(FormInpLC, QuestionButtonSetsFocusAndEnterAnswers) {
    struct Case {
        QuestionButtons buttons;
        const char* focused;
        bool thirdShown;
        Answer enterAnswer;
    } cases[] = {
        {QuestionButtons::YesNoNoFocused, "bb_Cancel", false, Answer::No},
        {QuestionButtons::YesNoYesFocused, "bb_OKey", false, Answer::Yes},
        {QuestionButtons::YesNoCancel, "bb_OKey", true, Answer::Yes},
    };
    texts_.SetText(405, "Yes");  // the language file is read after the dialog was made
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused);
        QString focused, okCaption;
        bool thirdShown = false;
        WhenShown([&] {
            focused = dialog_.focusWidget()->objectName();
            okCaption = Find<QPushButton>("bb_OKey")->text();
            thirdShown = Find<QPushButton>("BitBtnCancel")->isVisible();
            QTest::keyClick(dialog_.focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(dialog_.AskQuestion("Question", "Go on?", c.buttons), c.enterAnswer);
        EXPECT_EQ(focused, QString::fromLatin1(c.focused));
        EXPECT_EQ(thirdShown, c.thirdShown);
        EXPECT_EQ(okCaption, QStringLiteral("Yes"));
    }
}

// OK answers Yes, Cancel answers No, and both the third button and Esc answer Closed.
TEST_F(FormInpLC, QuestionAnswersByButtonAndCloseBox) {
    struct Case {
        const char* name;
        std::function<void(FormInpLC&)> act;
        Answer answer;
    } cases[] = {
        {"OK", [](FormInpLC& t) { t.Click("bb_OKey"); }, Answer::Yes},
        {"Cancel", [](FormInpLC& t) { t.Click("bb_Cancel"); }, Answer::No},
        {"third button", [](FormInpLC& t) { t.Click("BitBtnCancel"); }, Answer::Closed},
        {"Esc", [](FormInpLC& t) { QTest::keyClick(t.dialog_.focusWidget(), Qt::Key_Escape); },
         Answer::Closed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WhenShown([&] { c.act(*this); });
        EXPECT_EQ(dialog_.AskQuestion("Q", "Really?", QuestionButtons::YesNoCancel), c.answer);
    }
}

// While a question is open, a message returns at once and a text request returns nothing, and
// neither takes over the dialog's title. The empty sound list shows that neither the dropped
// message nor the question played a sound.
TEST_F(FormInpLC, MessageRequestedWhileOpenIsDropped) {
    QString titleAfter;
    WhenShown([&] {
        dialog_.ShowMessageText("Other", "A message");  // returns at once
        EXPECT_TRUE(dialog_.AskText("Name", "Name?", "", false) == std::nullopt);
        titleAfter = dialog_.windowTitle();
        Click("bb_OKey");
    });
    EXPECT_EQ(dialog_.AskQuestion("Question", "Go on?", QuestionButtons::YesNoYesFocused),
              Answer::Yes);
    EXPECT_EQ(titleAfter, QStringLiteral("Question"));
    EXPECT_TRUE(sounds_.empty());
}

// Longer texts get smaller fonts: 6 characters give 22 points, 30 give 18, 76 give 12, and 77 or
// more give 11. Breaks do not count, so 14+3+14 gives 28 counted characters and 18 points, the
// same as 30.
TEST_F(FormInpLC, PlainMessageFontSizeShrinksWithLength) {
    struct Case {
        std::string text;
        int size;
    } cases[] = {
        {std::string(6, 'x'), 22},
        {std::string(30, 'x'), 18},
        {std::string(76, 'x'), 12},
        {std::string(77, 'x'), 11},
        {std::string(500, 'x'), 11},
        {std::string(14, 'x') + "|||" + std::string(14, 'x'), 18},  // breaks do not count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        int shownSize = 0;
        WhenShown([&] {
            shownSize = HeaderSize();
            Click("bb_OKey");
        });
        dialog_.ShowMessageText("Note", c.text);
        EXPECT_EQ(shownSize, c.size);
        // The label is back at 11 points once the message closes.
        EXPECT_EQ(HeaderSize(), 11);  // back to the usual size afterwards
    }
}

// For "Note" the draw picks entry 2 of block 0, "Right", and sound '2' plays. For "Don't !" it
// picks entry 0 of block 1, shown without its leading digit, and sound '3' plays. After each
// message the button reads "OK" again.
TEST_F(FormInpLC, OkCaptionIsDrawnFromTheLanguageBlocks) {
    texts_.SetBlock(kOkCaptionsKey, 0, {"Fine", "Good", "Right"});
    texts_.SetBlock(kOkCaptionsKey, 1, {"1Well,", "2try again"});
    struct Case {
        const char* caption;
        int draw;
        const char* ok;
        char sound;
    } cases[] = {
        {"Note", 2, "Right", '2'},
        {"Don't !", 0, "Well,", '3'},  // the draw 0 twice: the same entry is not joined
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        draw_ = c.draw;
        sounds_.clear();
        QString ok;
        WhenShown([&] {
            ok = Find<QPushButton>("bb_OKey")->text();
            Click("bb_OKey");
        });
        dialog_.ShowMessageText(c.caption, "Text");
        EXPECT_EQ(ok, QString::fromLatin1(c.ok));
        EXPECT_EQ(sounds_, std::vector<char>{c.sound});
        EXPECT_EQ(Find<QPushButton>("bb_OKey")->text(), QStringLiteral("OK"));
    }
}

TEST_F(FormInpLC, AnswerMessageShowsTheFirstLineBoldAndAWrongAnswerInRed) {
    // Counts strongly red pixels in a grab of the label, to tell red text from black.
    auto redPixels = [](const QImage& image) {
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
            }
        return red;
    };
    for (bool wrong : {true, false}) {
        SCOPED_TRACE(wrong);
        QString header;
        int red = 0;
        WhenShown([&] {
            header = Header();
            red = redPixels(Find<QLabel>("LabelHead")->grab().toImage());
            Click("bb_OKey");
        });
        dialog_.ShowAnswerMessage(wrong ? "Don't !" : "OK", "Dog <Hund>|a pet", wrong);
        // The first line, before "|", is bold, its angle brackets are escaped for rich text, and
        // "|" becomes a <br>.
        EXPECT_TRUE(header.contains(QStringLiteral("<b>Dog &lt;Hund&gt;</b><br>a pet")))
            << header.toStdString();
        EXPECT_EQ(red > 0, wrong);
        // The next message is plain text again, in black.
        WhenShown([&] {
            header = Header();
            red = redPixels(Find<QLabel>("LabelHead")->grab().toImage());
            Click("bb_OKey");
        });
        // A plain message that follows is shown as plain text, so its markup appears literally and
        // nothing is red.
        dialog_.ShowMessageText("Note", "<b>x</b>");
        EXPECT_EQ(header, QStringLiteral("<b>x</b>"));
        EXPECT_EQ(Find<QLabel>("LabelHead")->textFormat(), Qt::PlainText);
        EXPECT_EQ(red, 0);
    }
}

TEST_F(FormInpLC, AnAnswersTranscriptionIsShownInThePhoneticFont) {
    QString header;
    WhenShown([&] {
        header = Header();
        Click("bb_OKey");
    });
    // "\xB5" is a phonetic letter in the phonetic font, a Cyrillic one in the native set.
    dialog_.ShowAnswerMessage("OK", "phone [f\xB5n]|" + std::string("телефон"_cp1251), false);
    // The bracketed transcription inside the bold first line is wrapped in a span in the
    // PhoneticTM font, with byte B5 kept as U+00B5; the rest is read as Cp1251.
    EXPECT_TRUE(
        header.contains(QStringLiteral("<b>phone <span style=\"font-family:'PhoneticTM'\">[f") +
                        QChar(0xB5) + QStringLiteral("n]</span></b><br>телефон")))
        << header.toStdString();
}

TEST_F(FormInpLC, PartsBetweenCaretsAreInTheSecondCharacterSetAndBold) {
    // "\xFC" is "ü" in the Western set (0) of a German theme, "ь" in the native one.
    dialog_.SetSecondCharset([] { return 0; });
    QString header;
    Qt::TextFormat format = Qt::PlainText;
    WhenShown([&] {
        header = Header();
        format = Find<QLabel>("LabelHead")->textFormat();
        Click("bb_OKey");
    });
    dialog_.ShowError(std::string("Неверно"_cp1251) + " (^GR\xDC\xDF" "E & <K\xFCSSE>^)|" +
                      std::string("ещё"_cp1251));
    EXPECT_EQ(header, QStringLiteral("Неверно (<b>GRÜßE &amp; &lt;KüSSE&gt;</b>)<br>ещё"));
    EXPECT_EQ(format, Qt::RichText);
}

TEST_F(FormInpLC, MessagePlaceIsRemembered) {
    // The dialog's position is stored in the settings when it closes; before any message it is
    // kNotPlaced.
    EXPECT_EQ(settings_.messageLeft, kNotPlaced);
    WhenShown([&] {
        dialog_.move(123, 45);
        Click("bb_OKey");
    });
    dialog_.ShowMessageText("Note", "Text");
    EXPECT_EQ(settings_.messageLeft, 123);
    EXPECT_EQ(settings_.messageTop, 45);
}

// A plain widget named "FormTL" is enough for the dialog to centre itself over it. Each kind of
// call must open with its centre within one pixel of the window's centre.
TEST_F(FormInpLC, QuestionsAndMessagesOpenOverTheMainWindow) {
    // The main window stands away from the middle of the screen.
    QWidget mainWindow;
    mainWindow.setObjectName(QStringLiteral("FormTL"));
    mainWindow.setGeometry(20, 30, 700, 400);
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    struct Case {
        const char* name;
        std::function<void(TForm_InpLC&)> open;
    } cases[] = {
        {"message", [](TForm_InpLC& d) { d.ShowMessageText("Note", "A message"); }},
        {"long message", [](TForm_InpLC& d) { d.ShowMessageText("Note", std::string(300, 'x')); }},
        {"question",
         [](TForm_InpLC& d) {
             d.AskQuestion("Question", "Go on?", QuestionButtons::YesNoYesFocused);
         }},
        {"text input", [](TForm_InpLC& d) { d.AskText("Name", "Theme name", "", false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QRect shown;
        WhenShown([&] {
            shown = dialog_.frameGeometry();
            Click("bb_OKey");
        });
        c.open(dialog_);
        // One pixel of tolerance allows for rounding when the sizes are odd.
        EXPECT_LE(std::abs(shown.center().x() - mainWindow.frameGeometry().center().x()), 1);
        EXPECT_LE(std::abs(shown.center().y() - mainWindow.frameGeometry().center().y()), 1);
    }
}

// Typed text is stored as Cp1251, so "ä" is dropped and leaves two spaces. OK keeps the initial
// text, while Esc and Cancel give nothing. Password mode switches the echo, and the field is
// emptied after every call.
TEST_F(FormInpLC, AskTextReturnsTypedBytesOrNothing) {
    struct Case {
        std::string name;
        bool password;
        std::function<void(FormInpLC&)> act;
        std::optional<std::string> result;
    } cases[] = {
        {"typed Cyrillic", false,
         [](FormInpLC& t) {
             auto* edit = t.Find<QLineEdit>("EditName");
             edit->clear();
             Type(edit, QStringLiteral("Тема ä 1"));  // "ä" cannot be stored
             QTest::keyClick(edit, Qt::Key_Return);
         },
         std::string("Тема  1"_cp1251)},
        {"initial kept", false, [](FormInpLC& t) { t.Click("bb_OKey"); },
         std::string("Старое"_cp1251)},
        {"Esc", false,
         [](FormInpLC& t) { QTest::keyClick(t.Find<QLineEdit>("EditName"), Qt::Key_Escape); },
         std::nullopt},
        {"Cancel", true, [](FormInpLC& t) { t.Click("bb_Cancel"); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        QString header;
        WhenShown([&] {
            echo = Find<QLineEdit>("EditName")->echoMode();
            header = Header();
            c.act(*this);
        });
        EXPECT_EQ(dialog_.AskText("Name", "Your name:", "Старое"_cp1251, c.password), c.result);
        EXPECT_EQ(echo, c.password ? QLineEdit::Password : QLineEdit::Normal);
        // The prompt is shown with two line breaks after it.
        EXPECT_EQ(header, QStringLiteral("Your name:\n\n"));
        EXPECT_TRUE(Find<QLineEdit>("EditName")->text().isEmpty());
    }
}

TEST_F(FormInpLC, TextAreaMessageUsesTheShrinkingSizeAndRemembersItsSize) {
    struct Case {
        int limit;
        std::string text;
        int pointSize;  // the renderer's size: the shrinking size plus 1
    } cases[] = {
        {0, "Short `comment`", 21},
        {14, "Short `comment`", 15},
        {9, std::string(200, 'x'), 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        // messageFontSizeLimit changes the size chosen: with 0 the short text gets 21 points, with
        // 14 it gets 15.
        settings_.messageFontSizeLimit = c.limit;
        bool memoShown = false, headerShown = true;
        double size = 0;
        WhenShown([&] {
            memoShown = Memo()->isVisible();
            headerShown = Find<QLabel>("LabelHead")->isVisible();
            size = Memo()->document()->begin().begin().fragment().charFormat().fontPointSize();
            // The size at close is stored as textAreaWidth and textAreaHeight.
            dialog_.resize(400, 300);
            Click("bb_OKey");
        });
        dialog_.ShowMessage("Comment", c.text, MessageKind::TextArea);
        EXPECT_TRUE(memoShown);
        EXPECT_FALSE(headerShown);
        EXPECT_EQ(size, c.pointSize);
        EXPECT_EQ(settings_.textAreaWidth, 400);
        EXPECT_EQ(settings_.textAreaHeight, 300);
        // The memo is hidden again, so a later plain message uses the header label.
        EXPECT_FALSE(Memo()->isVisible());
    }
}

// Card text editing.

TEST_F(FormInpLC, UnchangedCardTextComesBackExactly) {
    // Backticks, an unclosed bold, a missing "#" and an empty comment after "#" all come back byte
    // for byte when OK is pressed without a change.
    for (std::string text : {std::string("a`b`c#note"), std::string("`open bold"),
                             std::string("no comment"), std::string("empty comment#")}) {
        SCOPED_TRACE(text);
        WhenShown([&] { Click("bb_OKey"); });
        EXPECT_EQ(dialog_.EditMarkedText(text, {}), text);
    }
}

// Each case works the style buttons and then presses F3. Bold on a selection wraps it in
// backticks. Two clicks within 0.7 s make a style stick for typed text, and None ends it. The
// caret button inserts "^", and Undo reverts the last style.
TEST_F(FormInpLC, StyleButtonsApplyToTheSelectionOrStick) {
    struct Case {
        std::string name;
        std::function<void(FormInpLC&)> act;
        std::string result;
    } cases[] = {
        {"bold on the selection",
         [](FormInpLC& t) {
             t.Memo()->selectAll();
             t.Click("ToolButtonBold");
         },
         "`abc`#note"},
        {"bold off again",
         [](FormInpLC& t) {
             t.Memo()->selectAll();
             t.Click("ToolButtonBold");
             // The clock is moved past 0.7 s, so the second click turns bold off instead of making
             // it stick.
             t.now_ += 1000;
             t.Click("ToolButtonBold");
         },
         "abc#note"},
        {"a second click within 0.7 s sticks",
         [](FormInpLC& t) {
             t.Click("ToolButtonColor");
             // Exactly 700 ms still counts as a quick second click, while 701 ms does not.
             t.now_ += 700;
             t.Click("ToolButtonColor");
             QTest::keyClicks(t.Memo(), QStringLiteral("xy"));
         },
         "abc@xy@#note"},
        {"a slower second click does not",
         [](FormInpLC& t) {
             t.Click("ToolButtonKursiv");
             t.now_ += 701;
             t.Click("ToolButtonKursiv");
             QTest::keyClicks(t.Memo(), QStringLiteral("xy"));
         },
         "abcxy#note"},
        {"none ends the sticky style",
         [](FormInpLC& t) {
             // Both clicks happen at the same clock time, so bold sticks.
             t.Click("ToolButtonBold");
             t.Click("ToolButtonBold");
             QTest::keyClicks(t.Memo(), QStringLiteral("x"));
             t.Click("ToolButtonNone");
             QTest::keyClicks(t.Memo(), QStringLiteral("y"));
         },
         "abc`x`y#note"},
        {"caret button", [](FormInpLC& t) { t.Click("ToolButtonUp"); }, "abc^#note"},
        {"undo",
         [](FormInpLC& t) {
             QTest::keyClicks(t.Memo(), QStringLiteral("z"));
             t.Memo()->selectAll();
             t.Click("ToolButtonBold");
             t.Click("ToolButtonUndo");
         },
         "abcz#note"},
        {"typing after a transcription leaves the phonetic font",
         [](FormInpLC& t) { Type(t.Memo(), QStringLiteral(" [x] Я")); },
         std::string("abc [x] Я#note"_cp1251)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WhenShown([&] {
            c.act(*this);
            QTest::keyClick(Memo(), Qt::Key_F3);  // F3 acts as OK
        });
        // The "#note" comment is kept after the edited text.
        EXPECT_EQ(dialog_.EditMarkedText("abc#note", {}), c.result);
    }
}

// None is checked while no style sticks. A quick double click on Bold unchecks it, and clicking
// None checks it again.
TEST_F(FormInpLC, NoneButtonShowsWhetherAStyleSticks) {
    std::vector<bool> states;
    WhenShown([&] {
        auto* none = Find<QToolButton>("ToolButtonNone");
        states.push_back(none->isChecked());
        Click("ToolButtonBold");
        Click("ToolButtonBold");
        states.push_back(none->isChecked());
        Click("ToolButtonNone");
        states.push_back(none->isChecked());
        Click("bb_OKey");
    });
    dialog_.EditMarkedText("abc", {});
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
}

// With textCheckBox set, the memo first shows the text part, with "|" as a line break. Clicking
// the box switches to the comment and the "Comment" title, and the typed "!" lands in the comment.
// The box state is stored, so the next call starts on the comment, and typing there adds "#new" to
// a text that had no comment.
TEST_F(FormInpLC, TextCheckBoxSwitchesBetweenTextAndComment) {
    settings_.textCheckBox = true;
    QString shownFirst, shownThen, titleThen;
    WhenShown([&] {
        shownFirst = Memo()->toPlainText();
        Click("CheckBoxText");
        shownThen = Memo()->toPlainText();
        titleThen = dialog_.windowTitle();
        QTest::keyClicks(Memo(), QStringLiteral("!"));
        Click("bb_OKey");
    });
    EXPECT_EQ(dialog_.EditMarkedText("text|two#old comment", {}), "text|two#old comment!");
    EXPECT_EQ(shownFirst, QStringLiteral("text\ntwo"));
    EXPECT_EQ(shownThen, QStringLiteral("old comment"));
    EXPECT_EQ(titleThen, QStringLiteral("Comment"));
    EXPECT_FALSE(settings_.textCheckBox);  // remembered

    WhenShown([&] {
        QTest::keyClicks(Memo(), QStringLiteral("new"));
        Click("bb_OKey");
    });
    EXPECT_EQ(dialog_.EditMarkedText("text", {}), "text#new");
}

TEST_F(FormInpLC, SpecialLettersTypeTheirBytes) {
    // The three Cp1250 bytes give one button for each letter; the blank hides the second button,
    // and there is no fourth letter. A click types the letter's own byte, so the result mixes
    // these bytes with the Cp1251 "д".
    std::string bytes = EncodeFromUtf16(CodePage::Cp1250, u"ő č").bytes;
    SpecialLetters letters{bytes, "Arial", 238};
    std::vector<bool> visible;
    QString firstCaption;
    WhenShown([&] {
        for (const char* name : {"Button1sp", "Button2sp", "Button3sp", "Button4sp"})
            visible.push_back(Find<QToolButton>(name)->isVisible());
        firstCaption = Find<QToolButton>("Button1sp")->text();
        Click("Button1sp");
        Type(Memo(), QStringLiteral("д"));
        Click("Button3sp");
        Click("bb_OKey");
    });
    EXPECT_EQ(dialog_.EditMarkedText("", letters),
              bytes.substr(0, 1) + std::string("д"_cp1251) + bytes.substr(2, 1));
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(firstCaption, QStringLiteral("ő"));
}

// Closing a changed text asks whether to keep it: Yes returns the change, No returns nothing.
// Closing an unchanged text returns nothing without asking.
TEST_F(FormInpLC, ClosingAChangedTextAsks) {
    struct Case {
        QMessageBox::StandardButton answer;
        std::optional<std::string> result;
    } cases[] = {
        {QMessageBox::Yes, "abcx"},
        {QMessageBox::No, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        WhenShown([&] {
            QTest::keyClicks(Memo(), QStringLiteral("x"));
            // The question opens from within reject, so its answer is clicked from a timer set
            // just before.
            QTimer::singleShot(50, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                box->button(c.answer)->click();
            });
            dialog_.reject();
        });
        EXPECT_EQ(dialog_.EditMarkedText("abc", {}), c.result);
    }
    WhenShown([&] { dialog_.reject(); });  // unchanged: no question
    EXPECT_EQ(dialog_.EditMarkedText("abc", {}), std::nullopt);
}

// The card editor's size at close is stored in the settings, and the next edit opens at that size.
TEST_F(FormInpLC, CardEditPlaceAndSizeAreRemembered) {
    WhenShown([&] {
        dialog_.setGeometry(50, 60, 500, 400);
        Click("bb_OKey");
    });
    dialog_.EditMarkedText("abc", {});
    EXPECT_EQ(settings_.cardEditWidth, 500);
    EXPECT_EQ(settings_.cardEditHeight, 400);
    QSize shownSize;
    WhenShown([&] {
        shownSize = dialog_.size();
        Click("bb_OKey");
    });
    dialog_.EditMarkedText("abc", {});
    EXPECT_EQ(shownSize, QSize(500, 400));
}

// The two check boxes appear only while AskImport is open and start from the request passed in,
// for example {"a.tls", true, true}. Each click flips its box, and Cancel returns nothing.
TEST_F(FormInpLC, ImportQuestionShowsItsCheckBoxesOnlyWhileAsked) {
    struct Case {
        std::string name;
        bool initialTakeOver;
        bool clickTakeOver, clickContents, cancel;
        std::optional<ImportRequest> result;
    } cases[] = {
        {"as offered", true, false, false, false, ImportRequest{"a.tls", true, true}},
        {"both changed", false, true, true, false, ImportRequest{"a.tls", true, false}},
        {"cancelled", false, false, false, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool boxesShown = false;
        WhenShown([&] {
            boxesShown = Find<QCheckBox>("CheckBoxReq")->isVisible() &&
                         Find<QCheckBox>("CheckBoxCont")->isVisible();
            EXPECT_EQ(Find<QCheckBox>("CheckBoxReq")->text(), QStringLiteral("Take over"));
            if (c.clickTakeOver) Find<QCheckBox>("CheckBoxReq")->click();
            if (c.clickContents) Find<QCheckBox>("CheckBoxCont")->click();
            Click(c.cancel ? "bb_Cancel" : "bb_OKey");
        });
        auto answer = dialog_.AskImport("Import", "File:", {"a.tls", c.initialTakeOver, true},
                                        "Take over", "Contents");
        EXPECT_TRUE(boxesShown);
        // isVisibleTo reads the box's own hidden state relative to the dialog, which still means
        // something after the dialog is closed.
        EXPECT_FALSE(Find<QCheckBox>("CheckBoxReq")->isVisibleTo(&dialog_));
        ASSERT_EQ(answer.has_value(), c.result.has_value());
        if (answer) {
            EXPECT_EQ(answer->fileName, c.result->fileName);
            EXPECT_EQ(answer->takeOver, c.result->takeOver);
            EXPECT_EQ(answer->contents, c.result->contents);
        }
    }
}

}  // namespace
}  // namespace tamarel
