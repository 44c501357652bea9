/*
 * Drives the word-showing mode, reached through Podkid() and PrompterWindow(), from the main
 * window. The first test starts it from the command line, the second from the ActionPodkid
 * command. The tests replace the settings dialog with the ExecPodkidSettings hook, so no modal
 * dialog runs. FormTLPodkidWindowTest adds a test-controlled clock and advances it with Later,
 * which calls the mode's ClockTick. This lets show and pause times pass without waiting. The tests
 * also cover the prompter's right-click menu, stop-time alarms set through CheckStopTimes, and a
 * variant that takes its words from a stretch of a dictionary file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include "support/model/db_builder.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/wait.h"
#include "ui/prompter/form_sufler.h"
#include "ui/prompter/form_sufler_tune.h"
#include "ui/prompter/podkid_driver.h"
#include "ui/shell/text_edge.h"

namespace tamarel {
namespace {

using testing::Db;

class FormTLPodkidTest : public testing::FormTLFixture {
  protected:
    std::string savedConfig;
    void SetUp() override {
        // The previous value is kept so TearDown can put it back after the test.
        const char* old = std::getenv("XDG_CONFIG_HOME");
        savedConfig = old ? old : "";
        // Points XDG_CONFIG_HOME at the test folder, so anything the code writes under the user's
        // config directory lands there.
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        CopyLanguageFiles();
        // Two themes, so a theme number on the command line can pick the second one.
        folder.Write("DBEngl.tl", Db().theme("A")
                                      .card("a", {"a", "x"})
                                      .theme("B")
                                      .card("go", {"go", "gehen"})
                                      .fileBytes());
    }
    void TearDown() override { setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1); }
};

TEST_F(FormTLPodkidTest, StartWithAThemeNumberShowsThatThemesWordsWithoutAsking) {
    // The theme number is 1-based: "/t=2" selects row 1, theme B, whose card is "go"/"gehen".
    auto form = Start({"/t=2"});
    bool asked = false;
    // The hook replaces the modal settings dialog. Here it only records whether the dialog was
    // asked for, then rejects it.
    form->ExecPodkidSettings = [&](TFormSuflerTune& dialog) {
        asked = true;
        dialog.reject();
    };
    TFormSufler& popup = form->PrompterWindow();
    // The prompter may appear after Start returns, so the test polls for it.
    ASSERT_TRUE(testing::WaitUntil([&] { return popup.isVisible(); }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(state.db.ThemeRow(), 1);
    EXPECT_EQ(popup.Label1->text(), QStringLiteral("go"));
    EXPECT_EQ(popup.Label3->text(), QStringLiteral("gehen"));
}

TEST_F(FormTLPodkidTest,
       CommandAsksForTheSettingsAndClosingDuringAnAlarmEndsTheModeWithoutAQuestion) {
    auto form = Start();
    form->ExecPodkidSettings = [](TFormSuflerTune& dialog) {
        dialog.CSE_LongSec->setValue(2);
        dialog.CS_PodkPrint->setValue(5);
        dialog.accept();
    };
    form->Command("ActionPodkid")->trigger();
    PodkidMode& mode = form->Podkid().Mode();
    ASSERT_TRUE(mode.Running());
    EXPECT_EQ(PodkidSettingsFrom(state.settings, state.companion).showSeconds, 2);
    // Either state passes, because the window may be minimized or hidden while the mode runs.
    EXPECT_TRUE(form->isMinimized() || !form->isVisible()) << "the main window waits out of sight";
    EXPECT_TRUE(form->Podkid().Window().isVisible());

    // The stop-time list must contain the time before CheckStopTimes is given that same time; the
    // match raises alarm 1.
    state.companion.prompterListText = "09:15";
    mode.CheckStopTimes("09:15");
    ASSERT_EQ(mode.Alarm(), 1);
    // A QPointer turns null when its object is destroyed, so the test can see the timer die with
    // the form.
    QPointer<QTimer> alarmTimer = form->Podkid().Window().Timer1;
    ASSERT_TRUE(alarmTimer->isActive());

    // Closing during an alarm must succeed without a question and end the mode.
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs.questions.empty()) << "no quit question while the words run in the tray";
    EXPECT_FALSE(mode.Running());
    EXPECT_TRUE(std::filesystem::exists(folder / "DBEngl.pi1")) << "the list in use is written";
    form.reset();
    // Lets pending events run after the form is released, before checking that its timer is gone.
    QCoreApplication::processEvents();
    EXPECT_TRUE(alarmTimer.isNull());
}

// The mode as a user meets it, on a clock the test moves: words come and go in the prompter
// window, its right-click menu pauses and resumes the mode, a stop time raises the alarm there
// and the close box ends the alarm.
class FormTLPodkidWindowTest : public FormTLPodkidTest {
  protected:
    // The clock starts at 9:00:00, before the 09:15 stop time the alarm test uses.
    LocalDateTime now{{2026, 12, 12}, 9, 0, 0, 0};
    void SetUp() override {
        FormTLPodkidTest::SetUp();
        Db db;
        db.theme("Words");
        // Six cards whose translation is "x" plus the word, so a shown translation can be checked
        // against its word.
        for (const char* word : {"go", "come", "see", "take", "give", "find"})
            db.card(word, {word, std::string("x") + word});
        folder.Write("DBEngl.tl", db.fileBytes());
        // The fixture's clock is set before Start, so the mode sees this time from the beginning.
        clock.Set(now);
    }
    // Seconds later on the clock, and the secondary timer's tick of the mode.
    void Later(int seconds, PodkidMode& mode) {
        // Carries seconds into minutes, e.g. second 58 plus 3 gives second 1 of the next minute.
        // Minutes are not carried on.
        now.second += seconds;
        while (now.second >= 60) now.second -= 60, ++now.minute;
        clock.Set(now);
        mode.ClockTick();
    }
    // Two seconds on screen and two of pause, without sound.
    void ShortTimes(TFormTL& form) {
        // All four times are set explicitly, so minutes cannot add to the 2-second show and pause
        // times.
        form.ExecPodkidSettings = [](TFormSuflerTune& dialog) {
            dialog.CSE_LongMin->setValue(0);
            dialog.CSE_LongSec->setValue(2);
            dialog.CSE_InterMin->setValue(0);
            dialog.CSE_InterSec->setValue(2);
            dialog.CheckBoxSound->setChecked(false);
            dialog.accept();
        };
    }
    // Opens the prompter's right-click menu and chooses the item `name`.
    void ChooseFromPrompterMenu(TFormTL& form, const char* name) {
        TFormSufler& prompter = form.PrompterWindow();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                                prompter.mapToGlobal(QPoint(10, 10)));
        // Delivered directly to Label1, the way a right-click on the word would arrive.
        QApplication::sendEvent(prompter.Label1, &click);
        QMenu* menu = prompter.SpareMenu();
        ASSERT_TRUE(menu);
        // The menu may open after the event returns, so the test waits for it.
        ASSERT_TRUE(testing::WaitUntil([&] { return menu->isVisible(); }));
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(name)) item = a;
        ASSERT_TRUE(item) << name;
        // The menu is shut before the item fires, so it is not left open over the prompter.
        menu->hide();
        item->trigger();
    }
};

TEST_F(FormTLPodkidWindowTest, WordsComeAndGoPauseResumesAndAStopTimeRaisesTheAlarm) {
    // The pause behaviour checked below, where the word stays visible, holds only without a
    // notification area, so the test requires one to be absent.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    auto form = Start();
    ShortTimes(*form);
    form->Command("ActionPodkid")->trigger();
    PodkidMode& mode = form->Podkid().Mode();
    TFormSufler& prompter = form->PrompterWindow();
    ASSERT_TRUE(mode.Running());
    std::set<QString> words;
    // Each step moves 3 seconds, past the 2-second show time, then another 3, past the 2-second
    // pause. The 40-step limit ends the loop should repeated words keep it from finding three.
    for (int step = 0; step < 40 && words.size() < 3; ++step) {
        ASSERT_TRUE(prompter.isVisible()) << "a word is on screen";
        words.insert(prompter.Label1->text());
        EXPECT_EQ(prompter.Label3->text(), QStringLiteral("x") + prompter.Label1->text());
        Later(3, mode);
        ASSERT_FALSE(prompter.isVisible()) << "after its show time the word goes";
        Later(3, mode);
    }
    EXPECT_EQ(words.size(), 3u) << "three different words came";

    // Paused from the prompter's menu, no word comes: without a notification area the word
    // stays to carry the menu. Resumed, the next word comes at once.
    ASSERT_TRUE(prompter.isVisible());
    ChooseFromPrompterMenu(*form, "pp2_PauseSufler");
    EXPECT_TRUE(mode.Paused());
    // While paused, the main window's pp2_Sufler command is disabled.
    EXPECT_FALSE(form->Command("pp2_Sufler")->isEnabled());
    const int shown = mode.WindowCounter();
    const QString word = prompter.Label1->text();
    // Ten seconds would cover several show-and-pause cycles, yet the word and the counter must not
    // change.
    Later(10, mode);
    EXPECT_TRUE(prompter.isVisible());
    EXPECT_EQ(prompter.Label1->text(), word);
    EXPECT_EQ(mode.WindowCounter(), shown);
    ChooseFromPrompterMenu(*form, "pp2_PauseSufler");
    EXPECT_FALSE(mode.Paused());
    EXPECT_TRUE(prompter.isVisible());
    // Resuming shows the next word at once: the counter rises by exactly one without any clock
    // tick.
    EXPECT_EQ(mode.WindowCounter(), shown + 1);

    // The stop time: the prompter takes the screen in its colour, only the close box ends it.
    state.companion.prompterListText = "09:15";
    // Sets the list and feeds the matching time, as in the earlier test, so alarm 1 starts.
    mode.CheckStopTimes("09:15");
    ASSERT_EQ(mode.Alarm(), 1);
    EXPECT_TRUE(prompter.isVisible());
    EXPECT_TRUE(prompter.Timer1->isActive());
    EXPECT_FALSE(prompter.Panel1->isVisible());
    // Alarm 1 uses the first of the default stop colours for the window background.
    EXPECT_EQ(prompter.palette().color(QPalette::Window), ColourOfWindows(kDefaultStopColours[0]));
    Later(10, mode);
    EXPECT_TRUE(prompter.isVisible()) << "the alarm stays beyond the show time";
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(10, 10),
                                 prompter.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(prompter.Label1, &rightClick);
    QCoreApplication::processEvents();
    EXPECT_FALSE(prompter.SpareMenu()->isVisible()) << "the menu stays shut during an alarm";
    // Closing the prompter ends the alarm and stops its timer but leaves the mode running.
    prompter.close();
    EXPECT_EQ(mode.Alarm(), 0);
    EXPECT_FALSE(prompter.Timer1->isActive());
    EXPECT_TRUE(mode.Running());

    // pp2_ExitSufler ends the mode and hides the prompter.
    ChooseFromPrompterMenu(*form, "pp2_ExitSufler");
    EXPECT_FALSE(mode.Running());
    EXPECT_FALSE(prompter.isVisible());
}

// The dictionary drill's Podkid choice shows the words of its stretch of the dictionary.
TEST_F(FormTLPodkidWindowTest, DictionaryStretchShowsDictionaryWords) {
    std::filesystem::create_directories(folder / "DICT");
    // Lines separated by CRLF. The text in brackets goes to Label2, so "pear", which has none,
    // shows an empty Label2.
    folder.Write("DICT/dict1.txt",
                 "apple [ap] yabloko\r\npear  grusha\r\nplum  sliva\r\nfig  inzhir\r\n");
    auto form = Start();
    ShortTimes(*form);
    // The drill dictionary must be loaded before a stretch of it can be shown.
    ASSERT_TRUE(form->LoadDrillDictionary(false));
    // Stretch 0 to 1 covers the first two lines only; "plum" and "fig" must never appear.
    form->PodkidDictionaryStretch(0, 1);
    PodkidMode& mode = form->Podkid().Mode();
    TFormSufler& prompter = form->PrompterWindow();
    ASSERT_TRUE(mode.Running());
    EXPECT_TRUE(mode.DictionaryVariant());
    std::set<QString> words;
    // Two show-and-pause cycles of 6 seconds each, one per line of the stretch.
    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(prompter.isVisible());
        words.insert(prompter.Label1->text() + u'|' + prompter.Label2->text() + u'|' +
                     prompter.Label3->text());
        Later(3, mode);
        Later(3, mode);
    }
    const std::set<QString> expected = {QStringLiteral("apple|[ap]|yabloko"),
                                        QStringLiteral("pear||grusha")};
    EXPECT_EQ(words, expected) << "each line of the stretch once, none from beyond it";
    // Ending the mode also clears the dictionary variant, so a later start uses the database
    // again.
    mode.End();
    EXPECT_FALSE(mode.DictionaryVariant());
}

}  // namespace
}  // namespace tamarel
