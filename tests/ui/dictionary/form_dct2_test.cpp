/*
 * Tests the dictionary window opened from the main window on a real DICT folder: typed and
 * Ctrl+Enter searches, the search history, a missing file, handed-over words, adding words,
 * fragment mode of the add dialog, key jumps in the list and the remembered window place. SetUp
 * writes a one-card database and an empty DICT folder, so each test that wants a dictionary writes
 * dict1.txts before the window opens. Open starts the main form on its first call only and then
 * triggers ActionDict each time. Tests that need a hook in place before the window opens call
 * Start themselves and keep the form in the same member. Resetting that member stands for closing
 * the program, and the next Open starts a fresh run on the files left on disk.
 */
#include "ui/dictionary/form_dct2.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "model/dictionary/dictionary_entry.h"
#include "model/language/cp1251_literal.h"
#include "support/model/db_builder.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/wait.h"
#include "ui/dictionary/form_adddct.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/text_edge.h"

namespace tamarel {
namespace {

using testing::Db;

// Copies the bytes a code-page literal yields into a std::string, so they can be joined with + to
// the other narrow pieces.
std::string Cp(std::string_view bytes) {
    return std::string(bytes);
}

// Three CRLF-ended lines in headword order, as the file holds them: the phonetic parts stay as raw
// bytes and the translations are in cp1251. The markers "_n.", "_a." and "{fig.}" are what the
// article pane shows styled, as the first test checks.
const std::string kDictionary = "horse  [h\xA9\xB7s] _n. " + Cp("лошадь"_cp1251) + "\r\n" +
                                "house  [ha\xB5s] _n. 1) " + Cp("дом"_cp1251) + " 2) {fig.} " +
                                Cp("семья"_cp1251) + "\r\n" + "housebound  _a. " +
                                Cp("прикованный к дому"_cp1251) + "\r\n";

class FormDct2Test : public testing::FormTLFixture {
  protected:
    // Created by Open, or by a test that sets hooks first; resetting it ends the run, so the next
    // Open starts over on the files on disk.
    std::unique_ptr<TFormTL> form;
    // Counts calls of ShowMissingFile; only Open installs that hook, and only when it starts the
    // form itself.
    int missingMessages = 0;

    void SetUp() override {
        folder.Write("DBEngl.tl", Db().theme("A").card("a").fileBytes());
        std::filesystem::create_directories(folder / "DICT");
        state.settings.lastRunMonth = 12;
    }

    // Once the form exists, a second call does not install the hook again; it only triggers
    // ActionDict and returns the window the form owns.
    TFormDct2& Open() {
        if (!form) {
            form = Start();
            form->DictionaryWindow().ShowMissingFile = [this](const QString&) {
                ++missingMessages;
            };
        }
        form->Command("ActionDict")->trigger();
        return *form->FormDct2;
    }

    using Names = std::vector<std::string>;  // UTF-8
    // Reads column 0 of every row of the grid's model, converted to UTF-8 for comparison with the
    // step tables.
    static Names Rows(TFormDct2& window) {
        Names rows;
        auto* model = window.StringGrid1->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows.push_back(model->index(row, 0).data().toString().toStdString());
        return rows;
    }

    // The character format of the first occurrence of `text` in the pane.
    static QTextCharFormat FormatOf(QTextEdit* pane, const QString& text) {
        QTextCursor found = pane->document()->find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor at(pane->document());
        // One character into the match, because a cursor reports the format of the character just
        // before its position.
        at.setPosition(found.selectionStart() + 1);
        return at.charFormat();
    }
};

TEST_F(FormDct2Test, TypingAWordLetterByLetterNarrowsTheListAndShowsTheFirstEntry) {
    folder.Write("DICT/dict1.txts", kDictionary);
    TFormDct2& window = Open();
    ASSERT_TRUE(window.isVisible());
    // keyClicks appends each step's letters to the field, so the rows are those for the growing
    // prefix: after "hou", "horse" drops out and two rows remain.
    struct Step {
        const char* typed;
        Names rows;
    } steps[] = {
        {"h", {"horse", "house", "housebound"}}, {"o", {"horse", "house", "housebound"}},
        {"u", {"house", "housebound"}},          {"s", {"house", "housebound"}},
        {"e", {"house", "housebound"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        QTest::keyClicks(window.EditSeek->lineEdit(), QLatin1String(step.typed));
        EXPECT_EQ(Rows(window), step.rows);
    }
    // The first remaining row is shown: the headword pane adds the bracketed phonetic part, and
    // the article pane drops the underscore and the braces of the raw line.
    EXPECT_EQ(window.HeadwordPaneText(), QStringLiteral("house [ha\u00B5s]"));
    EXPECT_EQ(window.ArticlePaneText(), QStringLiteral("n. 1) дом 2) fig. семья"));
    // The markers become formatting: "n." in red, "1)" in bold, "fig" in italics, and the phonetic
    // part in the PhoneticTM font.
    EXPECT_EQ(FormatOf(window.RxRichEdit1, QStringLiteral("n.")).foreground().color(),
              QColor(255, 0, 0));
    EXPECT_EQ(FormatOf(window.RxRichEdit1, QStringLiteral("1)")).fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatOf(window.RxRichEdit1, QStringLiteral("fig")).fontItalic());
    EXPECT_EQ(
        FormatOf(window.RxRichEdit2, QStringLiteral("ha")).fontFamilies().toStringList().value(0),
        QStringLiteral("PhoneticTM"));

    // Typing keeps the history clean; Enter puts the word into it and moves into the list.
    EXPECT_EQ(window.EditSeek->count(), 0);
    QTest::keyClick(window.EditSeek->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(window.EditSeek->count(), 1);
    EXPECT_EQ(window.EditSeek->itemText(0), QStringLiteral("house"));
    EXPECT_EQ(window.EditSeek->currentText(), QStringLiteral("house"));
    // Either the grid has the focus or no widget has it at all; both count as having moved into
    // the list.
    EXPECT_TRUE(window.StringGrid1->hasFocus() || !QApplication::focusWidget());
    // Selecting row 1 shows "housebound", which has no phonetic part, so no brackets follow it.
    window.StringGrid1->setCurrentIndex(window.StringGrid1->model()->index(1, 0));
    EXPECT_EQ(window.HeadwordPaneText(), QStringLiteral("housebound"));
}

// No headword starts with "hse", yet Ctrl+Enter lists all three, each of which holds h, s and e in
// that order.
TEST_F(FormDct2Test, LettersSearchWithCtrlEnterListsLowerCasedHeadwords) {
    folder.Write("DICT/dict1.txts", kDictionary);
    TFormDct2& window = Open();
    window.EditSeek->setEditText(QStringLiteral("hse"));
    QTest::keyClick(window.EditSeek->lineEdit(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Rows(window), (Names{"horse", "house", "housebound"}));
}

// No dictionary file is written here, so the first opening finds it missing.
TEST_F(FormDct2Test, AMissingFileIsReportedOnlyAtTheFirstOpening) {
    TFormDct2& window = Open();
    EXPECT_EQ(missingMessages, 1);
    QTest::keyClick(window.EditSeek->lineEdit(), Qt::Key_Escape);
    // Escape hides the window and sets autoLookupMode in the handed-over state to 2.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.HandOver().autoLookupMode, 2);
    Open();
    // The second opening of the same run reports nothing more and leaves the dictionary empty.
    EXPECT_EQ(missingMessages, 1);
    EXPECT_EQ(window.Dict().LineCount(), 0u);
}

TEST_F(FormDct2Test, AHandedOverWordIsSearchedShortenedWhenNothingIsFound) {
    folder.Write("DICT/dict1.txts", kDictionary);
    // Started here so the word can be handed over before the window opens; Open then only triggers
    // ActionDict.
    form = Start();
    form->DictionaryWindow().HandOver().lookupWord = "houses";
    TFormDct2& window = Open();
    // "houses" is not a headword; the field ends up with the shorter "house", which is found.
    EXPECT_EQ(window.EditSeek->currentText(), QStringLiteral("house"));
    EXPECT_EQ(Rows(window), (Names{"house", "housebound"}));
}

TEST_F(FormDct2Test, AnAddedWordIsSavedAtOnceWhenTheBoxIsTickedAndFoundAfterARestart) {
    folder.Write("DICT/dict1.txts", kDictionary);
    form = Start();
    form->ExecAddDialog = [](TFAddDct& dialog) {
        dialog.Edit1->setText(QStringLiteral(" cat "));
        dialog.Edit2->setText(QStringLiteral("k\u00A6t"));
        dialog.Memo1->setPlainText(QStringLiteral("кошка"));
        dialog.CheckBox1->setChecked(true);
        dialog.btnOK->click();
    };
    form->Command("pp_AddDct")->trigger();
    // Spaces around " cat " are trimmed, the phonetic field goes in brackets after two spaces, and
    // the line goes before "horse" as the first line of the file.
    const std::string line = "cat  [k\xA6t] " + Cp("кошка"_cp1251) + "\r\n";
    EXPECT_EQ(folder.Read("DICT/dict1.txts"), line + kDictionary);
    EXPECT_FALSE(form->FormDct2->isVisible());  // it was not open before

    // A new run reads the saved file, so "cat" is found by its prefix.
    form.reset();
    TFormDct2& window = Open();
    QTest::keyClicks(window.EditSeek->lineEdit(), QStringLiteral("ca"));
    EXPECT_EQ(Rows(window), Names{"cat"});
    EXPECT_EQ(window.ArticlePaneText(), QStringLiteral("кошка"));
}

TEST_F(FormDct2Test, WithoutTheBoxTheDictionaryIsWrittenWhenTheProgramCloses) {
    folder.Write("DICT/dict1.txts", kDictionary);
    TFormDct2& window = Open();
    form->ExecAddDialog = [](TFAddDct& dialog) {
        dialog.Edit1->setText(QStringLiteral("hound"));
        dialog.Memo1->setPlainText(QStringLiteral("гончая"));
        dialog.btnOK->click();
    };
    form->Command("pp_AddDct")->trigger();
    // The window was already open before the add and stays open, listing only the new word.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Rows(window), Names{"hound"});
    EXPECT_EQ(folder.Read("DICT/dict1.txts"), kDictionary);
    form->Command("ActionClose")->trigger();
    // Written in headword order between "horse" and "house": two spaces after the headword plus
    // one after the empty phonetic part make the three spaces.
    EXPECT_NE(
        folder.Read("DICT/dict1.txts").find("\r\nhound   " + Cp("гончая"_cp1251) + "\r\nhouse  "),
        std::string::npos);
}

TEST_F(FormDct2Test, AWordThatIsThereAlreadyIsNotAddedAgain) {
    folder.Write("DICT/dict1.txts", kDictionary);
    TFormDct2& window = Open();
    form->ExecAddDialog = [](TFAddDct& dialog) {
        dialog.Edit1->setText(QStringLiteral("house"));
        dialog.Memo1->setPlainText(QStringLiteral("x"));
        dialog.btnOK->click();
    };
    // Counting from here isolates the one message this add gives for a headword that is already
    // there.
    const std::size_t messagesBefore = dialogs.messages.size();
    form->Command("pp_AddDct")->trigger();
    EXPECT_EQ(dialogs.messages.size(), messagesBefore + 1);
    EXPECT_EQ(window.Dict().LineCount(), 3u);
    // Nothing was added, so the dictionary keeps its three lines and is not marked modified.
    EXPECT_FALSE(window.Dict().Modified());
}

TEST_F(FormDct2Test, OkWithoutATranslationKeepsTheDialogOpen) {
    folder.Write("DICT/dict1.txts", kDictionary);
    form = Start();
    bool stayedOpen = false;
    form->ExecAddDialog = [&](TFAddDct& dialog) {
        dialog.show();
        dialog.Edit1->setText(QStringLiteral("cat"));
        dialog.btnOK->click();
        // Checked while the dialog is still up: OK without a translation neither hides it nor
        // changes Tag, and Cancel then closes it.
        stayedOpen = dialog.isVisible() && dialog.Tag == 0;
        dialog.btnCancel->click();
    };
    form->Command("pp_AddDct")->trigger();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(folder.Read("DICT/dict1.txts"), kDictionary);
}

}  // namespace
}  // namespace tamarel

namespace tamarel {
namespace {

TEST_F(FormDct2Test, FragmentModeOpensTheDictionaryThenCopiesTheShownEntry) {
    folder.Write("DICT/dict1.txts", kDictionary);
    form = Start();
    TFormDct2& window = form->DictionaryWindow();
    window.HandOver().lookupWord = "houses";
    // The add dialog is built directly in fragment mode and tied to the dictionary window, so
    // focus changes in it drive the lookups.
    TFAddDct dialog(form.get(), {});
    dialog.Tag = kFragmentModeTag;
    dialog.SetFragmentDictionary(&window);
    dialog.SetFields("houses", "", "");
    dialog.show();
    // Sends FocusIn straight to the field, which is how the dialog learns that a field was
    // entered.
    auto enter = [](QWidget* field) {
        QFocusEvent focusIn(QEvent::FocusIn);
        QApplication::sendEvent(field, &focusIn);
    };
    // Entering the phonetic field opens the dictionary and advances Tag, but copies nothing yet.
    enter(dialog.Edit2);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(dialog.Tag, kFragmentModeEntered);
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("houses"));  // nothing copied yet

    // Entering the translation while it is empty copies the entry shown for the shortened lookup
    // "house".
    enter(dialog.Memo1);  // the translation is empty: the shown entry is copied
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("house"));
    EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("ha\u00B5s"));
    EXPECT_EQ(dialog.Memo1->toPlainText(), QStringLiteral("n. 1) дом 2) fig. семья"));

    // A click on another headword copies that one.
    const QModelIndex second = window.StringGrid1->model()->index(1, 0);
    // The row is made current first, and the click on it is what copies its entry into the dialog.
    window.StringGrid1->setCurrentIndex(second);
    QTest::mouseClick(window.StringGrid1->viewport(), Qt::LeftButton, {},
                      window.StringGrid1->visualRect(second).center());
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("housebound"));
}

}  // namespace
}  // namespace tamarel

namespace tamarel {
namespace {

TEST_F(FormDct2Test, ALetterTypedInTheListJumpsToTheNextHeadwordOnThatKey) {
    // Adding "hut" gives four rows for "h" after SearchPrefix: horse, house, housebound, hut, in
    // rows 0 to 3.
    folder.Write("DICT/dict1.txts", kDictionary + "hut  [hVt] _n. " + Cp("хижина"_cp1251) + "\r\n");
    TFormDct2& window = Open();
    window.EditSeek->setEditText(QStringLiteral("h"));
    window.SearchPrefix();
    struct Case {
        QString typed;
        int row;
    } cases[] = {
        {QStringLiteral("h"), 1}, {QStringLiteral("р"), 2},  // the Russian letter on the same key
        {QStringLiteral("H"), 3}, {QStringLiteral("h"), 0},  // round again from the top
        {QStringLiteral("z"), 0},  // no headword on that key: the row stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The key code is 0 and only the text is set, so the grid must go by the typed character.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, c.typed);
        QApplication::sendEvent(window.StringGrid1, &press);
        EXPECT_EQ(window.StringGrid1->currentIndex().row(), c.row);
    }
    // The last case leaves row 0 current, so "horse" is the entry shown.
    EXPECT_EQ(window.HeadwordPaneText(), QStringLiteral("horse [h\u00A9\u00B7s]"));
}

}  // namespace
}  // namespace tamarel

namespace tamarel {
namespace {

TEST_F(FormDct2Test, TheWindowRemembersItsPlaceAndSizeAndOpensThereNextTime) {
    folder.Write("DICT/dict1.txts", kDictionary);
    TFormDct2& window = Open();
    // The settings follow each move and resize at once, without the window being closed.
    window.move(120, 140);
    window.resize(520, 410);
    EXPECT_EQ(state.settings.dictionaryWindowLeft, 120);
    EXPECT_EQ(state.settings.dictionaryWindowTop, 140);
    EXPECT_EQ(state.settings.dictionaryWindowWidth, 520);
    EXPECT_EQ(state.settings.dictionaryWindowHeight, 410);

    // The new run reads these settings when the window is created and opens it at the stored place
    // and size.
    form.reset();  // a new run with these settings
    TFormDct2& again = Open();
    EXPECT_EQ(again.pos(), QPoint(120, 140));
    EXPECT_EQ(again.size(), QSize(520, 410));
}

}  // namespace
}  // namespace tamarel
