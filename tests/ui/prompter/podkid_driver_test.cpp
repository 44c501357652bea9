/*
 * Tests PodkidDriver, which runs the prompter mode in a TFormSufler window. Its callbacks, in a
 * PodkidHost, return the fixture's settings, always allow editing the settings, choose the
 * fixture's current word and count each word spoken. The host reads the fixture's members each
 * time it is called, so a test can change the word or the settings between steps. WindowOf hands
 * the driver the window by reference, while the fixture keeps ownership.
 */
#include "ui/prompter/podkid_driver.h"

#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "model/shell/app_state.h"
#include "model/shell/startup.h"
#include "support/model/temp_folder.h"
#include "ui/prompter/form_sufler.h"
#include "ui/shell/text_edge.h"

namespace tamarel {
namespace {

struct PodkidDriverTest : ::testing::Test {
    testing::TempFolder folder;
    // The clock stands at 09:00, so the stop times used below, 09:00 and 09:01, are checked
    // directly through CheckStopTimes.
    FixedClock clock{LocalDateTime{{2026, 12, 13}, 9, 0, 0, 0}};
    AppState state{clock, ProgramFilesIn(folder.path()), 1};
    std::unique_ptr<TFormSufler> window = std::make_unique<TFormSufler>(state);
    PodkidSettings settings;
    int spoken = 0;
    std::string word = "go";

    PodkidHost Host() {
        PodkidHost h;
        h.settings = [this] { return settings; };
        h.editSettings = [] { return true; };
        // Each call returns whatever word holds at that moment, with the fixed translation
        // "gehen".
        h.chooseWord = [this] { return PodkidChoice{0, word, "gehen"}; };
        h.speak = [this](const std::string&) { ++spoken; };
        return h;
    }
    std::function<TFormSufler&()> WindowOf() {
        return [this]() -> TFormSufler& { return *window; };
    }
    QColor Background() const { return window->palette().color(QPalette::Window); }
};

TEST_F(PodkidDriverTest, WindowShowsTheWordAndTheAlarmFillsTheScreen) {
    settings.sound = false;
    settings.stopTimes[0] = "09:01";
    PodkidDriver driver(clock, Host(), WindowOf());
    driver.Mode().PodkidCommand();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("TL-1"));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("go"));
    EXPECT_EQ(window->Label3->text(), QStringLiteral("gehen"));

    QTest::mouseClick(window->Label1, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible()) << "a click hides the word until the next";
    EXPECT_TRUE(driver.Mode().Waiting());

    // A matching stop time starts an alarm: the window comes back without Panel1, Timer1 runs, and
    // the background takes stop 0's default colour.
    driver.Mode().CheckStopTimes("09:01");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->Panel1->isVisible());
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_EQ(Background(), ColourOfWindows(kDefaultStopColours[0]));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(driver.Mode().Alarm(), 1) << "Esc does nothing during an alarm";
    QTest::mouseClick(window->Label1, Qt::LeftButton);
    EXPECT_EQ(driver.Mode().Alarm(), 1) << "nor does a click";
    // Closing the window is the only action shown here that ends an alarm. It stops Timer1 and
    // shows Panel1 again, but the mode keeps running.
    window->close();
    EXPECT_EQ(driver.Mode().Alarm(), 0);
    EXPECT_FALSE(window->Timer1->isActive());
    EXPECT_TRUE(window->Panel1->isVisibleTo(window.get()));
    EXPECT_TRUE(driver.Mode().Running()) << "closing the alarm leaves the mode running";

    // Without an alarm the close button ends the mode.
    driver.Mode().ShowAgain();
    QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(driver.Mode().Running());
    EXPECT_FALSE(window->isVisible());
}

// The keys typed for another program while a word is new are swallowed; the tall button hides
// the word, the next-word button brings the next one.
TEST_F(PodkidDriverTest, ButtonsAndKeysOfThePrompterDriveTheMode) {
    settings.sound = false;
    settings.showSeconds = 9;
    bool companionClicked = false;
    // Records clicks that reach the window's other user. While the mode runs, the window's clicks
    // go to the mode instead, so this stays false.
    window->host.HideUntilNext = [&] { companionClicked = true; };
    PodkidDriver driver(clock, Host(), WindowOf());
    driver.Mode().PodkidCommand();
    ASSERT_TRUE(driver.Mode().KeyPressed()) << "the first third of the show swallows keys";
    QTest::mouseClick(window->BitBtn4, Qt::LeftButton);
    EXPECT_TRUE(driver.Mode().Waiting());
    word = "come";
    QTest::mouseClick(window->BitBtn3, Qt::LeftButton);
    EXPECT_TRUE(driver.Mode().Shown());
    EXPECT_EQ(window->Label1->text(), QStringLiteral("come"));
    // After the first word and then the word brought by BitBtn3, the counter stands at 2.
    EXPECT_EQ(driver.Mode().WindowCounter(), 2);
    EXPECT_FALSE(companionClicked);
    // Off, the window's clicks go to its other user (the companion) again.
    driver.Mode().End();
    window->show();
    QTest::mouseClick(window->Label1, Qt::LeftButton);
    EXPECT_TRUE(companionClicked);
}

TEST_F(PodkidDriverTest, NoTimerFiresOnceTheDriverIsGone) {
    // With sound on and 2 repetitions, the alarm's word is spoken twice and a further repetition
    // is left pending on Timer1.
    settings.sound = true;
    settings.repetitions = 2;
    settings.stopTimes[0] = "09:00";
    word = "";  // the next repetition is due at once
    auto driver = std::make_unique<PodkidDriver>(clock, Host(), WindowOf());
    driver->Mode().PodkidCommand();
    driver->Mode().CheckStopTimes("09:00");
    ASSERT_EQ(spoken, 2) << "the alarm's word was spoken";
    ASSERT_TRUE(window->Timer1->isActive());
    // Destroying the driver must stop Timer1 and drop the pending repetition: spoken stays at 2
    // even after queued events are processed.
    driver.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(spoken, 2) << "the pending repetition went with the driver";
    EXPECT_FALSE(window->Timer1->isActive());
    window->close();  // the close box no longer reaches a mode that is gone
}

}  // namespace
}  // namespace tamarel
