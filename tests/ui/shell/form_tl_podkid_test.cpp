#include <gtest/gtest.h>

#include <cstdlib>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "support/model/db_builder.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/wait.h"
#include "ui/prompter/form_sufler_tune.h"
#include "ui/prompter/podkid_driver.h"

namespace tamarel {
namespace {

using testing::Db;

class FormTLPodkidTest : public testing::FormTLFixture {
  protected:
    std::string savedConfig;
    void SetUp() override {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        savedConfig = old ? old : "";
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        CopyLanguageFiles();
        folder.Write("DBEngl.tl", Db().theme("A")
                                      .card("a", {"a", "x"})
                                      .theme("B")
                                      .card("go", {"go", "gehen"})
                                      .fileBytes());
    }
    void TearDown() override { setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1); }
};

TEST_F(FormTLPodkidTest, StartWithAThemeNumberShowsThatThemesWordsWithoutAsking) {
    auto form = Start({"/t=2"});
    bool asked = false;
    form->ExecPodkidSettings = [&](TFormSuflerTune& dialog) {
        asked = true;
        dialog.reject();
    };
    PodkidPopup& popup = form->Podkid().Window();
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
    EXPECT_TRUE(form->isMinimized() || !form->isVisible()) << "the main window waits out of sight";
    EXPECT_TRUE(form->Podkid().Window().isVisible());

    state.companion.prompterListText = "09:15";
    mode.CheckStopTimes("09:15");
    ASSERT_EQ(mode.Alarm(), 1);
    QPointer<QTimer> alarmTimer = form->Podkid().Window().Timer1;
    ASSERT_TRUE(alarmTimer->isActive());

    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs.questions.empty()) << "no quit question while the words run in the tray";
    EXPECT_FALSE(mode.Running());
    EXPECT_TRUE(std::filesystem::exists(folder / "DBEngl.pi1")) << "the list in use is written";
    form.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(alarmTimer.isNull());
}

}  // namespace
}  // namespace tamarel
