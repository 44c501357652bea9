/*
 * Drives the text-translation exercise window through Qt test events. Each test starts the window
 * on a foreign and a native fragment, types into the answer pane and steps with the next button.
 * The checks cover the step labels, bold marking of the words that differ, grading, saving and
 * reopening, clipboard and keyboard-layout requests, closing, file reading errors, hints and
 * length limits. The fixture owns a temporary folder, a fixed clock and an app state that every
 * window shares. It also replaces the file-choice callbacks so that opening and saving both use
 * one file in that folder. The last test starts the same window from the main window's command and
 * from the book-reader entry.
 */
#include "ui/exercises/form_order_text.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "model/language/codepage.h"
#include "model/shell/app_state.h"
#include "platform/keyboard_layout.h"
#include "support/model/numbered_texts.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"
#include "support/ui/form_tl_fixture.h"
#include "ui/dictionary/form_dct2.h"
#include "ui/exercises/form_text_s.h"

namespace tamarel {
namespace {

using testing::Key;

// Each later answer changes one word of these, so the bold words on the comparison steps are known
// in advance: "sass" against "lag" one way, "sat" against "lay" the other.
constexpr char kForeign[] = "The cat sat on the mat.";
constexpr char kNative[] = "Die Katze sass auf der Matte.";

class FormOrderTextTest : public ::testing::Test {
  protected:
    FormOrderTextTest() {
        state.texts = testing::NumberedTexts();
        // The message for unreadable file lines is expected to start with this text, as the
        // reading test below checks.
        state.texts.SetText(1000, "#1000");
    }

    // A window whose file dialogs answer with `file`.
    std::unique_ptr<TFormOrderText> Window() {
        // Every window built here shares one state and one scripted dialog set, so a second window
        // can open what the first one saved.
        auto form = std::make_unique<TFormOrderText>(state, dialogs);
        // Both callbacks ignore any suggested path and return the fixture's file, so no real file
        // dialog opens.
        form->ChooseOpenFile = [this] { return file; };
        form->ChooseSaveFile = [this](const std::filesystem::path&) { return file; };
        return form;
    }

    static void Type(TFormOrderText& form, const char* text) {
        // Selecting everything first makes the typed text replace the pane's content instead of
        // being added to it.
        form.Memo3->selectAll();
        QTest::keyClicks(form.Memo3, QString::fromLatin1(text));
    }

    // Bold (differing) and plain (shared) stretches of a marked pane, word by word.
    static bool IsBold(QTextEdit* pane, const QString& word) {
        // find returns the first match, or a null cursor when the word is absent; the expectation
        // reports a missing word instead of quietly reading the format of a null cursor.
        QTextCursor found = pane->document()->find(word);
        EXPECT_FALSE(found.isNull()) << word.toStdString();
        // Any weight above normal counts as bold.
        return found.charFormat().fontWeight() > QFont::Normal;
    }

    // The folder must stay declared before state and file, because members are initialised in
    // declaration order and both are built from it.
    testing::TempFolder folder;
    FixedClock clock{CivilDate{2026, 12, 12}};
    AppState state{clock, ProgramFilesIn(folder.path()), 1};
    testing::ScriptedDialogs dialogs;
    std::filesystem::path file = folder / "work.tlt";
};

// The steps run 1: translate the foreign text, 2: compare, 3: translate the native text back, 4:
// compare, as the numbers in the labels show.
TEST_F(FormOrderTextTest, TranslatesBothWaysSeesTheDifferencesSavesAndGoesOnAfterReopening) {
    auto form = Window();
    ASSERT_TRUE(form->StartWithFragments(kForeign, kNative));
    form->show();
    EXPECT_EQ(form->Label1->text(), QStringLiteral("1. ") + QString::fromStdString(Key(852)));
    EXPECT_EQ(form->Memo1->toPlainText(), QString::fromLatin1(kForeign));
    // On the first step there is nothing to go back to.
    EXPECT_FALSE(form->tbPrev->isEnabled());

    Type(*form, "Die Katze lag auf der Matte.");
    QTest::mouseClick(form->tbNext, Qt::LeftButton);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("2. ") + QString::fromStdString(Key(854)));
    // On a comparison step Memo32 shows the user's answer beside the reference in Memo2.
    ASSERT_TRUE(form->Memo32->isVisible());
    EXPECT_TRUE(IsBold(form->Memo2, QStringLiteral("sass")));
    EXPECT_FALSE(IsBold(form->Memo2, QStringLiteral("Katze")));
    EXPECT_TRUE(IsBold(form->Memo32, QStringLiteral("lag")));
    EXPECT_FALSE(IsBold(form->Memo32, QStringLiteral("Matte")));

    QTest::mouseClick(form->tbNext, Qt::LeftButton);
    // Step 3 takes the native fragment as the text to translate.
    EXPECT_EQ(form->Memo1->toPlainText(), QString::fromLatin1(kNative));
    Type(*form, "The cat lay on the mat.");
    QTest::mouseClick(form->tbNext, Qt::LeftButton);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("4. ") + QString::fromStdString(Key(854)));
    EXPECT_TRUE(IsBold(form->Memo2, QStringLiteral("sat")));
    EXPECT_TRUE(IsBold(form->Memo32, QStringLiteral("lay")));

    // The estimate dialog grades both directions; its save button saves the exercise.
    QString forward, backward;
    // This replaces the modal run of the estimate dialog: it reads both grades, sees that the no
    // button is hidden because no close is pending, enters two-line notes and answers with save.
    form->ExecEstimate = [&](TFormTextS& dialog) {
        forward = dialog.LabelEstim11->text();
        backward = dialog.LabelEstim12->text();
        EXPECT_FALSE(dialog.btnNo->isVisibleTo(&dialog));
        dialog.Memo1->setPlainText(QStringLiteral("first try\nsecond line"));
        return static_cast<int>(kEstimateSave);
    };
    QTest::mouseClick(form->ToolButtonEstim, Qt::LeftButton);
    // Only bounds are checked: the one-word-off forward answer grades between 5 and 10, and the
    // backward one grades below 5.
    EXPECT_GT(forward.toFloat(), 5.0f);
    EXPECT_LT(forward.toFloat(), 10.0f);
    EXPECT_LT(backward.toFloat(), 5.0f);
    // Saving goes through ChooseSaveFile, so the file appears at the fixture's path, and the title
    // then names it.
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("work.tlt")));
    // One counter per direction, each raised once by this single estimate.
    EXPECT_EQ(state.settings.comparisonCount1, 1);
    EXPECT_EQ(state.settings.comparisonCount2, 1);
    form->close();
    EXPECT_FALSE(form->isVisible());

    // Opened again: the first answer is there, and the way back goes on from the second one.
    auto again = Window();
    // OpenFile asks ChooseOpenFile, which returns the file just saved.
    ASSERT_TRUE(again->OpenFile());
    again->show();
    EXPECT_EQ(again->Memo3->toPlainText(), QStringLiteral("Die Katze lag auf der Matte."));
    QTest::mouseClick(again->tbNext, Qt::LeftButton);
    EXPECT_TRUE(IsBold(again->Memo32, QStringLiteral("lag")));
    QTest::mouseClick(again->tbNext, Qt::LeftButton);
    EXPECT_EQ(again->Memo3->toPlainText(), QStringLiteral("The cat lay on the mat."));
    // The line break in the notes is stored as "|".
    EXPECT_EQ(again->Session().Exercise().notes, "first try|second line");
    QTest::keyClicks(again->Memo3, QStringLiteral(" Then"));
    // The Ctrl+S shortcut reaches only an active window, so the test waits until it is active
    // before sending the key.
    again->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(again.get()));
    QTest::keyClick(again->Memo3, Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S saves to the same file without asking, and the extended answer is in it.
    EXPECT_NE(folder.Read("work.tlt").find("The cat lay on the mat. Then"), std::string::npos);
}

TEST_F(FormOrderTextTest, EachAnswerStepTakesItsLayoutAndEveryStepBlanksTheClipboard) {
    const std::string russian = FromUtf8(CodePage::Cp1251, "Кошка сидела на коврике.").bytes;
    auto form = Window();
    // Before each step the clipboard gets non-blank text and the remembered layout request is
    // cleared, so each check sees only what the following step did.
    auto prepare = [] {
        QGuiApplication::clipboard()->setText(QStringLiteral("copied reference"));
        platform::KeyboardLayout::Forget();
    };
    prepare();
    ASSERT_TRUE(form->StartWithFragments(kForeign, russian));
    form->show();
    // Step 1 is answered in Russian, step 3 in English; the comparisons ask for no layout.
    for (const char* layout : {platform::kRussianLayout, "", platform::kUsLayout, ""}) {
        SCOPED_TRACE(form->Label1->text().toStdString());
        EXPECT_EQ(platform::KeyboardLayout::Requested(), layout);
        // Every step leaves a single space on the clipboard.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" "));
        // Input is typed only on steps that show the answer pane.
        if (form->Memo3->isVisible()) Type(*form, "x");
        prepare();
        QTest::mouseClick(form->tbNext, Qt::LeftButton);
    }
    // The layout request is global, so it is cleared here so that it does not leak into other
    // tests.
    platform::KeyboardLayout::Forget();
}

TEST_F(FormOrderTextTest, ClosingWithUnsavedWorkAsksThroughTheEstimateDialog) {
    auto form = Window();
    ASSERT_TRUE(form->StartWithFragments(kForeign, kNative));
    form->show();
    Type(*form, "Die Katze");
    int asked = 0;
    // The first request is cancelled and the second closes without saving, so the window takes two
    // close attempts.
    form->ExecEstimate = [&](TFormTextS& dialog) {
        EXPECT_TRUE(dialog.btnNo->isVisibleTo(&dialog));
        return static_cast<int>(++asked == 1 ? kEstimateCancelled : kEstimateCloseUnsaved);
    };
    // Escape asks to close, and the cancelled answer keeps the window open.
    QTest::keyClick(form->Memo3, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    QTest::mouseClick(form->btnOK, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(asked, 2);
    // Closing unsaved writes no file.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(FormOrderTextTest, RefusesWhatIsNoExerciseFileAndNamesTheLinesItCouldNotRead) {
    // A file with this header value is refused outright with message 862.
    folder.Write("work.tlt", "tlt=3\r\nA\r\nB\r\n\r\n\r\n");
    auto form = Window();
    EXPECT_FALSE(form->OpenFile());
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().text, Key(862));

    folder.Write("work.tlt", "tlt=0\r\nA\r\nB\r\nmine\r\n\r\nn\r\n4x\r\n4.5\r\n");
    ASSERT_TRUE(form->OpenFile());
    EXPECT_EQ(dialogs.messages.back().text, "#1000" + std::string("7"));
    // The answer line still loads despite the unreadable line.
    EXPECT_EQ(form->Memo3->toPlainText(), QStringLiteral("mine"));
}

TEST_F(FormOrderTextTest, WithoutATranslationTheOwnTextIsTranslatedBack) {
    folder.Write("work.tlt", "tlt=1\r\nThe cat.\r\n\r\nLe chat.\r\n\r\n");
    auto form = Window();
    ASSERT_TRUE(form->OpenFile());
    form->show();
    // An empty translation line leaves only the user's own text, so the mode cannot be changed.
    EXPECT_TRUE(form->CB_OwnText->isChecked());
    EXPECT_FALSE(form->ComboBoxMode->isEnabled());
    // One click reaches step 3, whose source pane shows the file's fourth line.
    QTest::mouseClick(form->tbNext, Qt::LeftButton);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("3. ") + QString::fromStdString(Key(853)));
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Le chat."));
}

TEST_F(FormOrderTextTest, TheHintAddsTheNextLetterOfTheReference) {
    auto form = Window();
    ASSERT_TRUE(form->StartWithFragments(kForeign, kNative));
    form->show();
    // "die" matches the reference's start only if case is ignored; the expected result shows the
    // hint adding both the space and the next letter "K".
    Type(*form, "die");
    QTest::mouseClick(form->ButtonHint, Qt::LeftButton);
    EXPECT_EQ(form->Memo3->toPlainText(), QStringLiteral("die K"));
}

TEST_F(FormOrderTextTest, TheBookEntryNeedsAForeignSelectionAndCutsLongTexts) {
    auto form = Window();
    // An empty foreign fragment is refused with message 802.
    EXPECT_FALSE(form->StartWithFragments("", kNative));
    EXPECT_EQ(dialogs.messages.back().text, Key(802));
    // 6000 characters are cut to 5001, and the message names that length.
    EXPECT_TRUE(form->StartWithFragments(std::string(6000, 'a'), kNative));
    EXPECT_EQ(dialogs.messages.back().text, Key(858) + "5001!");
    EXPECT_EQ(form->Memo1->toPlainText().size(), 5001);
}

class TextExerciseFromMainWindow : public testing::FormTLFixture {};

TEST_F(TextExerciseFromMainWindow, RunsHiddenWithTheMenuShortcutsOffAndBringsThemBack) {
    CopyLanguageFiles();
    folder.Write("Saved.tlt", "tlt=0\r\nThe cat.\r\nDie Katze.\r\n\r\n\r\n");
    std::filesystem::create_directories(folder / "DICT");
    // Two entries, one of which only starts with "cat", so the lookup has to use the selected word
    // exactly.
    folder.Write("DICT/dict1.txts", "cat  _n. Katze\r\ncattle  _n. Vieh\r\n");
    auto main = Start();
    QAction* command = main->Command("NM_TextO");
    ASSERT_NE(command, nullptr);
    ASSERT_FALSE(command->shortcut().isEmpty());
    // This hook runs on the window before it opens, so its open dialog can be pointed at the saved
    // file.
    main->PrepareTextExercise = [&](TFormOrderText& form) {
        form.ChooseOpenFile = [&] { return folder / "Saved.tlt"; };
    };
    QString source;
    bool shortcutsOff = false;
    QString lookedUp;
    // This replaces the window's modal run, so everything in it happens while the exercise is open
    // and the main window is hidden.
    main->ExecTextExercise = [&](TFormOrderText& form) {
        source = form.Memo1->toPlainText();
        shortcutsOff = command->shortcut().isEmpty();
        EXPECT_FALSE(main->isVisible());
        // A word selected in a pane is looked up in the dictionary window, which stays usable.
        form.Memo1->setFocus();
        QTextCursor cursor = form.Memo1->textCursor();
        // Positions 4 to 7 of "The cat." select "cat".
        cursor.setPosition(4);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        form.Memo1->setTextCursor(cursor);
        QTest::mouseClick(form.tbDict, Qt::LeftButton);
        TFormDct2& dictionary = main->DictionaryWindow();
        EXPECT_TRUE(dictionary.isVisible() && dictionary.isEnabled());
        lookedUp = dictionary.EditSeek->currentText();
        // Hidden so the dictionary window does not stay open after the exercise ends.
        dictionary.hide();
    };
    command->trigger();
    EXPECT_EQ(lookedUp, QStringLiteral("cat"));
    EXPECT_EQ(source, QStringLiteral("The cat."));
    EXPECT_TRUE(shortcutsOff);
    EXPECT_TRUE(main->isVisible());
    // After the exercise returns, the main window is shown again and the command's shortcut is
    // restored.
    EXPECT_FALSE(command->shortcut().isEmpty());

    // The book reader's entry runs the same window on two fragments.
    main->RunTextExercise("One fragment.", "Ein Stueck.");
    EXPECT_EQ(source, QStringLiteral("One fragment."));
}

}  // namespace
}  // namespace tamarel
