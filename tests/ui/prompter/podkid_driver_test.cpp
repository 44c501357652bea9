#include "ui/prompter/podkid_driver.h"

#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace tamarel {
namespace {

struct PodkidDriverTest : ::testing::Test {
    FixedClock clock{LocalDateTime{{2026, 12, 13}, 9, 0, 0, 0}};
    PodkidSettings settings;
    int spoken = 0;
    std::string word = "go";

    PodkidHost Host() {
        PodkidHost h;
        h.settings = [this] { return settings; };
        h.editSettings = [] { return true; };
        h.chooseWord = [this] { return PodkidChoice{0, word, "gehen"}; };
        h.speak = [this](const std::string&) { ++spoken; };
        return h;
    }
};

TEST_F(PodkidDriverTest, WindowShowsTheWordAndTheAlarmFillsTheScreen) {
    settings.sound = false;
    settings.stopTimes[0] = "09:01";
    PodkidDriver driver(clock, Host());
    driver.Mode().PodkidCommand();
    PodkidPopup& window = driver.Window();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TL-1"));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("go"));
    EXPECT_EQ(window.Label3->text(), QStringLiteral("gehen"));

    QTest::mouseClick(window.Label1, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible()) << "a click hides the word until the next";

    driver.Mode().CheckStopTimes("09:01");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.Panel1->isVisible());
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_EQ(window.Colour(), kDefaultStopColours[0]);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(driver.Mode().Alarm(), 1) << "Esc does nothing during an alarm";
    window.close();
    EXPECT_EQ(driver.Mode().Alarm(), 0);
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_TRUE(driver.Mode().Running()) << "closing the alarm leaves the mode running";
}

TEST_F(PodkidDriverTest, NoTimerFiresOnceTheDriverIsGone) {
    settings.sound = true;
    settings.repetitions = 2;
    settings.stopTimes[0] = "09:00";
    word = "";  // the next repetition is due at once
    auto driver = std::make_unique<PodkidDriver>(clock, Host());
    driver->Mode().PodkidCommand();
    driver->Mode().CheckStopTimes("09:00");
    ASSERT_EQ(spoken, 2) << "the alarm's word was spoken";
    QPointer<QTimer> alarmTimer = driver->Window().Timer1;
    ASSERT_TRUE(alarmTimer->isActive());
    driver.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(spoken, 2) << "the pending repetition went with the driver";
    EXPECT_TRUE(alarmTimer.isNull());
}

}  // namespace
}  // namespace tamarel
