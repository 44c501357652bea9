/*
 * Tests the prompter window and the speech it drives, using a database whose theme's speech
 * command runs a shell script written by SetUp. The script appends each argument it receives as a
 * line, then "---" after each call, to spoken.txt. Calls() rebuilds every call's argument list
 * from that file, and WaitForCalls polls because the program runs asynchronously. The tests cover
 * the prompter's lines and fonts, its menu without a tray, the quoting of spoken words, clipboard
 * lending, start failures, when the command is enabled, and speech in the companion and Podkid
 * modes.
 */
#include "ui/prompter/form_sufler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTest>

#include "model/database/text_fields.h"
#include "support/model/numbered_texts.h"
#include "support/ui/wait.h"
#include "ui/database/lists_fixture.h"
#include "ui/prompter/form_sufler_tune.h"
#include "ui/prompter/podkid_driver.h"
#include "ui/shell/text_edge.h"

namespace tamarel::testing {
namespace {

using Arguments = std::vector<std::string>;

// What language text `key` reads in the numbered texts.
QString Hint(int key) {
    // Uses the numbered-texts Key helper, so the hints compare with the texts SetUp installs.
    return QString::fromStdString(testing::Key(key));
}

// The main window on a database whose themes speak through a fake speech program; the program
// writes each argument it gets on a line of its own and "---" after the last.
class PrompterTest : public ListsFixture {
  protected:
    // The path contains a blank, so the speech command must quote it.
    std::filesystem::path speaker = folder / "fake speaker";
    std::filesystem::path spoken = folder / "spoken.txt";

    void SetUp() override {
        // The script appends lines and never truncates, so spoken.txt accumulates across calls
        // until it is removed.
        std::ofstream script(speaker);
        script << "#!/bin/sh\n"
               << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << spoken.string() << "'; done\n"
               << "echo --- >> '" << spoken.string() << "'\n";
        script.close();
        // owner_all makes the script executable; without it the program could not be started.
        std::filesystem::permissions(speaker, std::filesystem::perms::owner_all);
        // Numbered texts give each key a known text for the caption checks.
        state.texts = NumberedTexts();
    }
    // The theme's speech command: the fake program (its path has a blank) with a voice.
    std::string SpeechCommand() const { return "'" + speaker.string() + "' -v en %1"; }
    ThemeHeaderValues Speaking(const std::string& command) const {
        ThemeHeaderValues v;
        // The speech command fills the front of the packed header, and the fixed tail after it is
        // kept as given.
        v.packed = command + "#                    Arial#0#204Verdana#0919";
        return v;
    }
    // The calls the fake program got so far.
    std::vector<Arguments> Calls() const {
        // Starts with one empty call; each "---" closes the current call and opens a new one. The
        // last entry is always empty and is dropped, so a missing file yields no calls.
        std::vector<Arguments> calls(1);
        std::ifstream in(spoken);
        for (std::string line; std::getline(in, line);) {
            if (line == "---")
                calls.emplace_back();
            else
                calls.back().push_back(line);
        }
        calls.pop_back();
        return calls;
    }
    bool WaitForCalls(std::size_t count) {
        return WaitUntil([&] { return Calls().size() >= count; });
    }
    // A row of the learning grid chosen with the keys (row 0 is the grid's first row).
    void Choose(int row) {
        // Home first, so the number of Down presses is counted from row 0.
        QTest::keyClick(form->StringGrid1, Qt::Key_Home);
        for (int r = 0; r < row; ++r) QTest::keyClick(form->StringGrid1, Qt::Key_Down);
        QTest::keyClick(form->StringGrid1, Qt::Key_Return);
    }
    TrainingSession& Session() { return form->StringGrid1->Session(); }
    // Language text `key` as the program has it now.
    QString Text(int key) const { return FromBytes(state.texts.Text(key)); }
};

TEST_F(PrompterTest, ShowsAnEntryInItsThreeLines) {
    Open(Db().theme("Words", Speaking(SpeechCommand())).card("dog", {"собака", "dog [dɒɡ]"}));
    TFormSufler& prompter = form->PrompterWindow();
    // Word, transcription and translation; the third is given in cp1251 and must appear decoded.
    prompter.ShowLines({"dog", "[dOg]", Cp1251("собака")}, 0);
    prompter.ShowPrompterWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prompter));
    EXPECT_EQ(prompter.Label1->text(), QStringLiteral("dog"));
    EXPECT_EQ(prompter.Label2->text(), QStringLiteral("[dOg]"));
    // The transcription line uses the phonetic font.
    EXPECT_EQ(prompter.Label2->font().family(), QStringLiteral("PhoneticTM"));
    EXPECT_EQ(prompter.Label3->text(), QStringLiteral("собака"));
    // Four times the smallest window's area: font size 9, the word line 35 % of the height.
    prompter.resize(240, 246);
    EXPECT_EQ(prompter.Label1->font().pointSize(), 9);
    EXPECT_EQ(prompter.Label3->font().pointSize(), 9);
    // 35% of 246 is 246 * 35 / 100 = 86 pixels.
    EXPECT_EQ(prompter.Label1->height(), 246 * 35 / 100);
    // The hints of the buttons are the language's.
    EXPECT_EQ(prompter.BitBtn1->toolTip(), Hint(610));
    EXPECT_EQ(prompter.BitBtn3->toolTip(), Hint(503));
}

TEST_F(PrompterTest, WithoutATrayTheRightClickOffersTheTrayMenu) {
    // The test machine has no system tray, so the right click must open the form's PopupMenu2
    // instead.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    CopyLanguageFiles();
    Open(Db().theme("Words", Speaking(SpeechCommand())).card("dog", {"собака", "dog"}));
    TFormSufler& prompter = form->PrompterWindow();
    prompter.ShowPrompterWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prompter));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                            prompter.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(prompter.Label1, &click);
    QMenu* menu = prompter.SpareMenu();
    ASSERT_EQ(menu, form->PopupMenu2);
    // The menu opens asynchronously, so its visibility is polled.
    EXPECT_TRUE(WaitUntil([&] { return menu->isVisible(); }));
    QStringList items;
    for (QAction* item : menu->actions())
        if (!item->isSeparator()) items << item->objectName();
    for (const char* name : {"pp2_Sufler", "pp2_ShowSufler", "pp2_PauseSufler", "pp2_ExitSufler",
                             "pp2_Print", "pp2_ExitFV"})
        EXPECT_TRUE(items.contains(QLatin1String(name))) << name;
    menu->hide();

    // Pause and resume: the item's caption and the tray hint follow.
    ASSERT_NE(Text(615), Text(616));
    form->Command("pp2_PauseSufler")->trigger();
    EXPECT_TRUE(form->Podkid().Mode().Paused());
    // The tray hint is refreshed explicitly; it reads 617 while paused and 618 while running.
    form->RefreshTrayHint();
    EXPECT_EQ(form->RxTrayIcon1->toolTip(), Text(617));
    EXPECT_EQ(form->Command("pp2_PauseSufler")->text(), Text(616));
    // The prompter command stays disabled while the prompter is paused.
    EXPECT_FALSE(form->Command("pp2_Sufler")->isEnabled());
    // The main window reads its language again whenever it is activated during training.
    form->LoadLanguage(-1);
    EXPECT_EQ(form->Command("pp2_PauseSufler")->text(), Text(616));
    form->Command("pp2_PauseSufler")->trigger();
    EXPECT_FALSE(form->Podkid().Mode().Paused());
    EXPECT_EQ(form->Command("pp2_PauseSufler")->text(), Text(615));
    form->RefreshTrayHint();
    EXPECT_EQ(form->RxTrayIcon1->toolTip(), Text(618));
    // The exit item closes the prompter.
    form->Command("pp2_ExitSufler")->trigger();
    EXPECT_FALSE(prompter.isVisible());
}

// A word from the database is spoken as text: never a command, never an option.
TEST_F(PrompterTest, SpeakingHandsTheWordToTheProgramAsOneArgument) {
    Open(Db().theme("Words", Speaking(SpeechCommand())).card("dog", {"собака", "dog"}));
    struct Case {
        const char* word;
        const char* argument;
    };
    // Each word reaches the program as the third argument, with its shell characters left as they
    // are. Double quotes become single quotes, and a leading dash gets a space in front so the
    // word cannot read as an option.
    const Case cases[] = {
        {"don't", "don't"},
        {"say \"hi\"", "say 'hi'"},
        {"a; touch hacked", "a; touch hacked"},
        {"$(touch hacked) `touch hacked`", "$(touch hacked) `touch hacked`"},
        {"-rf", " -rf"},
        {"|| touch hacked &", "|| touch hacked &"},
    };
    std::size_t count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        form->Speak(c.word);
        ASSERT_TRUE(WaitForCalls(++count));
        EXPECT_EQ(Calls().back(), (Arguments{"-v", "en", c.argument}));
    }
    // No "hacked" file in the test folder or the working directory shows that no shell ran the
    // words.
    EXPECT_FALSE(std::filesystem::exists(folder / "hacked"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "hacked"));
}

// A command without "%1": the program reads the word from the clipboard.
TEST_F(PrompterTest, WithoutAPlaceholderTheWordIsLentThroughTheClipboard) {
    Open(Db().theme("Words", Speaking("'" + speaker.string() + "' --from-clipboard"))
             .card("dog", {"собака", "dog"}));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    // A lending time of 0 lets the earlier clipboard text come back as soon as the lend ends.
    form->PrompterWindow().clipboardLendMs = 0;
    form->Speak("say \"dog\"");
    // Right after Speak the clipboard holds the word, with its quotes already swapped; the program
    // receives only its own fixed argument.
    EXPECT_EQ(clipboard->text(), QStringLiteral("say 'dog'"));
    ASSERT_TRUE(WaitForCalls(1));
    EXPECT_EQ(Calls().front(), (Arguments{"--from-clipboard"}));
    EXPECT_TRUE(WaitUntil([&] { return clipboard->text() == QStringLiteral("before"); }));
}

TEST_F(PrompterTest, ASpeechProgramThatCannotStartIsToldOnceOnStandardError) {
    Open(Db().theme("Words", Speaking("/no/such/speaker %1")).card("dog", {"собака", "dog"}));
    // Messages raised while opening are dropped, so only the failed speech could add one.
    dialogs.messages.clear();
    ::testing::internal::CaptureStderr();
    form->Speak("dog");
    form->Speak("cat");
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("/no/such/speaker"), std::string::npos) << log;
    // find equal to rfind means the path is logged exactly once, even though Speak ran twice.
    EXPECT_EQ(log.find("/no/such/speaker"), log.rfind("/no/such/speaker")) << log;
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PrompterTest, TheCommandNeedsSpeechAProgramAndACardOfSeveralRows) {
    struct Case {
        const char* name;
        bool speechOn;
        bool withProgram;
        std::vector<std::string_view> rows;
        bool enabled;
    };
    const Case cases[] = {
        {"two rows", true, true, {"собака", "dog", "пёс", "hound"}, true},
        {"one row", true, true, {"собака", "dog"}, false},
        {"no speech program", true, false, {"собака", "dog", "пёс", "hound"}, false},
        {"speech off", false, true, {"собака", "dog", "пёс", "hound"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.settings.speechOn = c.speechOn;
        // An empty command means the theme has no speech program.
        Open(Db().theme("Words", Speaking(c.withProgram ? SpeechCommand() : std::string()))
                 .card("dog", c.rows));
        EXPECT_EQ(form->Command("ActionSufler")->isEnabled(), c.enabled);
        // The window is reset so that the next case opens a fresh form with its own settings.
        form.reset();
    }
}

// The companion shows each answered pair and speaks its word; voice only, it speaks each new
// question and stays hidden.
// The Podkid mode's words go to the theme's speech program as the prompter's own do.
TEST_F(PrompterTest, PodkidWordsAreSpokenByTheThemesProgram) {
    Open(Db().theme("Words", Speaking(SpeechCommand())).card("dog", {"собака", "dog"}));
    // The settings dialog is replaced: sound on, one repetition, accepted without showing.
    form->ExecPodkidSettings = [](TFormSuflerTune& dialog) {
        dialog.CheckBoxSound->setChecked(true);
        dialog.CSE_Reps->setValue(1);
        dialog.accept();
    };
    form->Command("ActionPodkid")->trigger();
    ASSERT_TRUE(form->Podkid().Mode().Running());
    EXPECT_EQ(form->PrompterWindow().Label1->text(), QStringLiteral("dog"));
    ASSERT_TRUE(WaitForCalls(1));
    // Exactly one call, carrying the card's second row.
    EXPECT_EQ(Calls(), (std::vector<Arguments>{{"-v", "en", "dog"}}));
    form->Podkid().Mode().End();
}

TEST_F(PrompterTest, TheCompanionSpeaksDuringTraining) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "voice only");
        // spoken.txt is removed so that each pass counts only its own calls.
        std::filesystem::remove(spoken);
        Open(Db().theme("Words", Speaking(SpeechCommand()))
                 .card("animals", {"собака", "dog", "кошка", "cat"}));
        Key(themes, Qt::Key_Tab);
        dialogs.messages.clear();
        // The answer to the question asked when training starts decides between shown and voice
        // only.
        dialogs.answers = {shown ? Answer::Yes : Answer::No};
        form->Command("ActionSufler")->trigger();
        ASSERT_TRUE(form->StringGrid1->Training());
        TFormSufler& prompter = *form->FormSufler;
        EXPECT_EQ(prompter.isVisible(), shown);
        std::vector<Arguments> expected;
        // Voice only speaks the first question as soon as training starts.
        if (!shown) expected.push_back({"-v", "en", form->LabelTopWord->Text()});
        for (int answer = 0; answer < 2; ++answer) {
            const CardRow asked = Session().Rows()[Session().QuestionRow()];
            // Each choice is the right row. When shown, every answered second side is spoken and
            // shown with its pair. In voice only, only the question that follows the first answer
            // is spoken.
            Choose(Session().QuestionRow());
            if (shown) {
                expected.push_back({"-v", "en", asked.second});
                EXPECT_EQ(prompter.Label1->text(), QString::fromStdString(asked.second));
                EXPECT_EQ(prompter.Label3->text(), FromBytes(asked.first));
            } else if (answer == 0) {
                expected.push_back({"-v", "en", form->LabelTopWord->Text()});
            }
        }
        ASSERT_TRUE(WaitForCalls(expected.size()));
        EXPECT_EQ(Calls(), expected);
        EXPECT_TRUE(dialogs.messages.empty());
        // Leaving training ends the companion.
        QTest::mouseClick(form->ButtonX, Qt::LeftButton);
        EXPECT_FALSE(form->StringGrid1->Training());
        // Leaving training clears the prompter's companion flag.
        EXPECT_FALSE(prompter.Prompter().companion);
        form.reset();
    }
}

// Beside the shown prompter a wrong answer needs no message box: the prompter shows the pair.
TEST_F(PrompterTest, AWrongAnswerShowsInThePrompterInsteadOfAMessage) {
    Open(Db().theme("Words", Speaking(SpeechCommand()))
             .card("animals", {"собака", "dog", "кошка", "cat"}));
    Key(themes, Qt::Key_Tab);
    dialogs.messages.clear();
    dialogs.answers = {Answer::Yes};
    form->Command("ActionSufler")->trigger();
    ASSERT_TRUE(form->StringGrid1->Training());
    const CardRow asked = Session().Rows()[Session().QuestionRow()];
    // The card has two rows, so 1 - QuestionRow is the other row, which is a wrong answer.
    Choose(1 - Session().QuestionRow());
    EXPECT_TRUE(dialogs.messages.empty());
    // The prompter shows the asked pair, and its word is spoken instead of a message being raised.
    EXPECT_EQ(form->FormSufler->Label1->text(), QString::fromStdString(asked.second));
    ASSERT_TRUE(WaitForCalls(1));
    EXPECT_EQ(Calls().front(), (Arguments{"-v", "en", asked.second}));
}

}  // namespace
}  // namespace tamarel::testing
