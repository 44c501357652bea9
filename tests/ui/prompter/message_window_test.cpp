/*
 * Tests the prompter's message window: the wait message, the greeting, the font size, the progress
 * title and the frame colour. It also tests how keys are held back while these windows are up.
 * MessageWindowTest builds a MessageWindow and an InputLockFilter on one Heartbeat with a fixed
 * clock. The filter asks the heartbeat on each key whether input is locked, so keys typed into the
 * focused edit field show whether they got through. GreetingTest starts the whole main form from
 * written settings, a database and a greeting file, and checks the greeting, the title and key
 * handling in the theme list.
 */
#include "ui/prompter/message_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "model/prompter/heartbeat.h"
#include "model/prompter/message_layout.h"
#include "model/shell/settings.h"
#include "model/shell/settings_file.h"
#include "support/model/db_builder.h"
#include "support/model/numbered_texts.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/wait.h"
#include "ui/prompter/form_mess.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/form_tl.h"

namespace tamarel {
namespace {

using testing::Db;
using testing::WaitUntil;

// A message window with its lock, beside an edit field that takes the keys.
class MessageWindowTest : public ::testing::Test {
  protected:
    FixedClock clock{CivilDate{2026, 12, 12}};
    Heartbeat heartbeat{clock};
    Settings settings;
    LanguageTexts texts = testing::NumberedTexts();
    MessageWindow messages{settings, texts, heartbeat, [](int) { return 0; }, {}};
    // Each key event asks the heartbeat whether input is locked; while it is, the key never
    // reaches the edit field.
    InputLockFilter lock{[this] { return heartbeat.InputLocked(); }};
    QLineEdit edit;

    void SetUp() override {
        // The edit field must be shown, active and focused so that QTest key clicks reach it.
        edit.show();
        edit.activateWindow();
        edit.setFocus();
    }
    void Type(char key) { QTest::keyClick(&edit, key); }
};

// Walks through the lock: 'a' during the message and 'b' before the heartbeat's quick tick are
// both swallowed. Only 'c', typed after that tick, reaches the field, and the interval goes back
// to normal.
TEST_F(MessageWindowTest, KeysDuringAWaitMessageAndItsQuickTickDoNothing) {
    messages.ShowWaitMessage();
    ASSERT_TRUE(messages.Visible());
    EXPECT_EQ(messages.Window()->size(), QSize(220, 100));
    Type('a');
    messages.HideWaitMessage();
    EXPECT_TRUE(messages.Window()->TimerMess->isActive());
    // Calls the slot directly instead of waiting for the timer, so the test does not depend on
    // real time.
    messages.Window()->TimerMessTimer();  // its tick, 100 ms later
    EXPECT_FALSE(messages.Visible());
    // Hiding the message switches the heartbeat to its quick interval, and input stays locked
    // until the next Tick.
    EXPECT_EQ(heartbeat.IntervalMs(), Heartbeat::kQuickMs);
    Type('b');  // before the quick tick
    heartbeat.Tick({});
    Type('c');
    EXPECT_EQ(edit.text(), QStringLiteral("c"));
    EXPECT_EQ(heartbeat.IntervalMs(), Heartbeat::kNormalMs);
}

TEST_F(MessageWindowTest, TheLabelTakesTheModelsFontSize) {
    struct Case {
        const char* name;
        bool wait;
        int limit;
        int expected;
    } cases[] = {
        {"wait message: text 402 of numbered texts is short", true, 0,
         WaitMessageLayout(texts.Text(402), 0).fontSize},
        {"greeting with a limit of 14", false, 14, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.messageFontSizeLimit = c.limit;
        if (c.wait)
            messages.ShowWaitMessage();
        else
            messages.ShowGreeting();
        EXPECT_EQ(messages.Window()->Label1->font().pointSize(), c.expected);
        // Closing after each case makes the next case open a new window with the new limit.
        messages.CloseMessageWindow();
    }
}

TEST_F(MessageWindowTest, AKeyInAListClosesAVisibleWindowAndDoesNothingElse) {
    // Once the edit field is in the list, the first key only closes the visible greeting: the
    // field stays empty. The next key types as usual.
    messages.CloseOnKeysIn({&edit});
    messages.ShowGreeting();
    Type('a');
    EXPECT_FALSE(messages.Exists());
    EXPECT_EQ(edit.text(), QString());
    Type('b');
    EXPECT_EQ(edit.text(), QStringLiteral("b"));
}

TEST_F(MessageWindowTest, ProgressTitleCountsTheCards) {
    messages.BeginProgress();
    // Every card counts; the title shows the first card and then every hundredth.
    ProgressTitle counted;
    counted.Begin(std::string(texts.Text(480)));
    std::string shown;
    for (int card = 1; card <= 250; ++card) {
        messages.StepProgress();
        counted.Step();
        // The title is refreshed only at card 1 and at each hundredth card, so cards 2 to 99 keep
        // card 1's text, and so on up to 250.
        if (card == 1 || card % 100 == 0) shown = counted.Text();
        if (card == 3) {
            // At card 3 the title is still card 1's: the first 20 characters of text 480 followed
            // by the count "1".
            EXPECT_EQ(shown, std::string(texts.Text(480)).substr(0, 20) + "1");
        }
        ASSERT_EQ(messages.Window()->windowTitle().toStdString(), shown) << card;
    }
    messages.HideWaitMessage();
}

TEST_F(MessageWindowTest, TheFrameKeepsItsColourWhenTheColourSchemeIsApplied) {
    messages.ShowGreeting();
    const QColor frame = messages.Window()->palette().color(QPalette::Window);
    // Even a scheme of white colours must leave the greeting's frame at its own green, 168, 253,
    // 191.
    ApplyColourSchemeToOpenWindows({0x00FFFFFF, 0x00FFFFFF, 0});
    EXPECT_EQ(messages.Window()->palette().color(QPalette::Window), frame);
    EXPECT_EQ(frame, QColor(168, 253, 191));
}

class GreetingTest : public testing::FormTLFixture {
  protected:
    void WriteSettings(int greetingDuration) {
        Settings saved;
        saved.greetingDuration = greetingDuration;
        saved.databasePath = "DBEngl.tl";
        // Writes settings that name DBEngl.tl as the database, then a one-theme database and a
        // three-line greeting file.
        SaveSettingsFiles(state.files.settings, state.files.companion, saved, {}, 12, false);
        folder.Write("DBEngl.tl", Db().theme("A").card("a").fileBytes());
        folder.Write("TLmain.smp", "First line\r\nSecond line\r\nThird line\r\n");
    }
};

TEST_F(GreetingTest, TheMenuShowsTheLineOfTheStartAgain) {
    WriteSettings(1);
    auto form = Start();
    ASSERT_TRUE(form->Messages().Visible());
    const QString atStart = form->Messages().Window()->Label1->text();
    // The greeting at start-up shows one of the file's lines, and every line ends in " line".
    EXPECT_TRUE(atStart.endsWith(QStringLiteral(" line")));
    form->Messages().CloseMessageWindow();
    // Each NM_Hello command must show the same line as at start-up, not choose a new one.
    for (int again = 0; again < 3; ++again) {
        form->Command("NM_Hello")->trigger();
        ASSERT_TRUE(form->Messages().Visible());
        EXPECT_EQ(form->Messages().Window()->Label1->text(), atStart);
    }
}

TEST_F(GreetingTest, AClickOnTheGreetingLetsTheStartUpGoOn) {
    WriteSettings(99);  // 396 start-up ticks of 200 ms
    auto form = Start();
    ASSERT_TRUE(form->Messages().Visible());
    // A click on the greeting's label hides it at once. Start-up then continues: Timer1 stops
    // within 2000 ms and startupPending is cleared.
    QTest::mouseClick(form->Messages().Window()->Label1, Qt::LeftButton);
    EXPECT_FALSE(form->Messages().Visible());
    EXPECT_TRUE(WaitUntil([&] { return !form->Timer1->isActive(); }, 2000));
    EXPECT_FALSE(state.startupPending);
}

TEST_F(GreetingTest, TheTitleCarriesTheDateTheTimeAndTheGridsPosition) {
    WriteSettings(0);
    auto form = Start();
    // The title is the name, three spaces, the date, two spaces, the time and three spaces,
    // followed by the suffix, which is empty until the grid's host sets one.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tamarel   12.12.2026  00:00   "));
    form->StringGrid1->host.SetTitleSuffix(QStringLiteral("3/12"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tamarel   12.12.2026  00:00   3/12"));
}

TEST_F(GreetingTest, KeysInTheThemeListWaitForTheQuickTickAfterTheWaitMessage) {
    WriteSettings(0);
    folder.Write("DBEngl.tl", Db().theme("A").theme("B").theme("C").fileBytes());
    auto form = Start();
    form->DBGrid1->setFocus();
    form->DBGrid1->SelectRow(0);
    // While the wait message is up Timer2 is stopped, and the Down key typed then is swallowed.
    form->ShowWaitMessage(true);
    EXPECT_FALSE(form->Timer2->isActive());
    QTest::keyClick(form->DBGrid1, Qt::Key_Down);
    form->ShowWaitMessage(false);
    form->Messages().Window()->TimerMessTimer();  // its tick, 100 ms later
    // After the message window's tick, Timer2 runs at the quick interval. A Down key in that time
    // is ignored and the row stays 0. Only after the interval returns to normal does Down move to
    // row 1.
    EXPECT_TRUE(form->Timer2->isActive());
    EXPECT_EQ(form->Timer2->interval(), Heartbeat::kQuickMs);
    QTest::keyClick(form->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(form->DBGrid1->CurrentRow(), 0);
    ASSERT_TRUE(WaitUntil([&] { return form->Timer2->interval() == Heartbeat::kNormalMs; }));
    QTest::keyClick(form->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(form->DBGrid1->CurrentRow(), 1);
}

}  // namespace
}  // namespace tamarel
