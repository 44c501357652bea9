/*
 * Tests the prompter settings dialog that EditPodkidSettings opens. Each test seeds the fixture's
 * Settings, CompanionSettings and PodkidList, then runs the dialog through Run. Run sets widgets
 * in a callback and clicks the OK or the cancel button. The test then reads the stored result back
 * through PodkidSettingsFrom or the companion settings. SetUp points XDG_CONFIG_HOME into the
 * temporary folder and TearDown puts it back, so any autostart entry the dialog writes lands under
 * that folder.
 */
#include "ui/prompter/form_sufler_tune.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "model/prompter/podkid_words.h"
#include "platform/autostart.h"
#include "support/model/numbered_texts.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

// The user's configuration folder points into a temporary folder for each test.
class FormSuflerTuneTest : public ::testing::Test {
  protected:
    // Holds the configuration folder and the database path used by Edit, and is the root of the
    // expected autostart entry.
    testing::TempFolder home;
    const LanguageTexts texts = testing::NumberedTexts();
    Settings settings;
    CompanionSettings companion;
    PodkidList list;
    std::string saved;

    void SetUp() override {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // Keeps the previous value, or an empty string when the variable was unset, so TearDown
        // can write it back.
        saved = old ? old : "";
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    }
    void TearDown() override { setenv("XDG_CONFIG_HOME", saved.c_str(), 1); }

    // Builds an edit bound to the fixture's own settings, companion and list, so whatever the
    // dialog stores can be checked on those members afterwards.
    PodkidSettingsEdit Edit() {
        PodkidSettingsEdit edit{settings, companion, list};
        edit.title = "Verbs";
        edit.program = "/opt/tamarel/bin/tamarel";
        // The database name contains double quotes so the autostart test can check how they are
        // escaped in the entry's Exec line.
        edit.database = (home / "My \"words\".tl").string();
        edit.theme = 3;
        return edit;
    }
    // The fill callback runs while the dialog is open, before the click: BitBtn1 confirms and
    // BitBtn2 cancels. Every run must report an empty error, and the return value tells whether
    // the dialog was confirmed.
    bool Run(const std::function<void(TFormSuflerTune&)>& fill, bool ok = true) {
        std::string error;
        const bool confirmed =
            EditPodkidSettings(texts, Edit(), error, nullptr, [&](TFormSuflerTune& d) {
                fill(d);
                QTest::mouseClick(ok ? d.BitBtn1 : d.BitBtn2, Qt::LeftButton);
            });
        EXPECT_EQ(error, "");
        return confirmed;
    }
};

TEST_F(FormSuflerTuneTest, ConfirmedFieldsAreStoredInTheSettings) {
    // Zero durations check the lower bounds the dialog applies when it opens, as the two messages
    // below state.
    settings.prompterStartDelayMinutes = 0;
    settings.prompterStopAfterHours = 0;
    ASSERT_TRUE(Run([](TFormSuflerTune& d) {
        EXPECT_EQ(d.CSE_LongSec->value(), 15) << "0:00 opens as 15 seconds";
        EXPECT_EQ(d.CSE_InterMin->value(), 5) << "0:00 opens as 5 minutes";
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Verbs"));
        d.CSE_LongMin->setValue(1);
        d.CSE_LongSec->setValue(5);
        d.CSE_InterMin->setValue(12);
        d.CSE_InterSec->setValue(30);
        d.CheckBoxSound->setChecked(true);
        d.CSE_Reps->setValue(4);
        d.CSE_Width->setValue(40);
        d.MaskEditStop[1]->setText(QStringLiteral("12:30"));
        // A cleared stop field is stored as "00:00", as the check below shows.
        d.MaskEditStop[2]->clear();
        d.CS_PodkPrint->setValue(20);
    }));
    const PodkidSettings p = PodkidSettingsFrom(settings, companion);
    EXPECT_EQ(p.showMinutes, 1);
    EXPECT_EQ(p.showSeconds, 5);
    EXPECT_EQ(p.pauseMinutes, 12);
    EXPECT_EQ(p.pauseSeconds, 30);
    EXPECT_TRUE(p.sound);
    EXPECT_EQ(p.repetitions, 4);
    EXPECT_EQ(p.translationWidth, 40);
    EXPECT_EQ(p.stopTimes[1], "12:30");
    EXPECT_EQ(p.stopTimes[2], "00:00") << "an empty stop time never rings";
    EXPECT_EQ(p.listSize, 20);
    // The companion keeps all five stop times joined without separators, 5 characters each, 25 in
    // all; only index 1 differs from "00:00".
    EXPECT_EQ(companion.prompterListText, "00:0012:3000:0000:0000:00");
}

TEST_F(FormSuflerTuneTest, ColourDialogColoursTheStopTime) {
    ASSERT_TRUE(Run([](TFormSuflerTune& d) {
        // Replaces the colour picker so the click on btnCol[4] gets a fixed colour without a real
        // dialog.
        d.ChooseColour = [](const QColor&) { return std::optional<QColor>(QColor(1, 2, 3)); };
        d.btnCol[4]->click();
        EXPECT_EQ(d.MaskEditStop[4]->palette().color(QPalette::Text), QColor(1, 2, 3));
    }));
    // The stored number puts red in the low byte: QColor(1, 2, 3) becomes 0x030201. Stop 0 was
    // left alone, so it keeps its default.
    EXPECT_EQ(PodkidSettingsFrom(settings, companion).stopColours[4], 0x030201);
    EXPECT_EQ(PodkidSettingsFrom(settings, companion).stopColours[0], kDefaultStopColours[0]);
}

TEST_F(FormSuflerTuneTest, UntickedSoundHoldsOneRepetition) {
    // With these two settings the repetitions spin box opens at 6 and is enabled.
    settings.prompterFlag34 = true;
    settings.prompterDigit105 = 5;
    Run([](TFormSuflerTune& d) {
        EXPECT_EQ(d.CSE_Reps->value(), 6);
        EXPECT_TRUE(d.CSE_Reps->isEnabled());
        d.CheckBoxSound->setChecked(false);
        EXPECT_EQ(d.CSE_Reps->value(), 1);
        EXPECT_FALSE(d.CSE_Reps->isEnabled());
    });
    // The second run opens the dialog again with speech switched off for the whole program.
    settings.speechOn = false;
    Run([](TFormSuflerTune& d) {
        EXPECT_FALSE(d.CheckBoxSound->isEnabled()) << "speech is off in the program's options";
        EXPECT_FALSE(d.CheckBoxSound->isChecked());
    });
}

TEST_F(FormSuflerTuneTest, CancelChangesNothing) {
    // Settings must compare equal after the cancel, and no autostart entry may exist even though
    // the box was ticked.
    const Settings before = settings;
    EXPECT_FALSE(Run(
        [](TFormSuflerTune& d) {
            d.CSE_LongMin->setValue(9);
            d.CheckBoxAuto->setChecked(true);
        },
        false));
    EXPECT_EQ(settings, before);
    EXPECT_FALSE(platform::AutostartEntryExists());
}

TEST_F(FormSuflerTuneTest, AutomaticStartWritesAndRemovesTheEntry) {
    // The entry's path must follow the redirected XDG_CONFIG_HOME.
    const auto entry = home / "config" / "autostart" / "tamarel.desktop";
    ASSERT_EQ(platform::AutostartEntryPath(), entry);
    Run([](TFormSuflerTune& d) {
        EXPECT_FALSE(d.CheckBoxAuto->isChecked());
        EXPECT_FALSE(d.CheckBoxSplash->isEnabled());
        d.CheckBoxAuto->setChecked(true);
        d.CheckBoxSplash->setChecked(true);
    });
    std::ifstream in(entry);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // The Exec line quotes the program and the database, turns each quote in the database name
    // into backslash, backslash, quote, and ends with /t= and the theme, 3.
    EXPECT_NE(text.find("Exec=\"/opt/tamarel/bin/tamarel\" \"" + home.path().string() +
                        "/My \\\\\"words\\\\\".tl\" /t=3\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(PodkidSettingsFrom(settings, companion).splashAtAutomaticStart);

    // On reopening, the auto box reflects whether the entry file exists. Unticking it also unticks
    // the splash box, and after confirming the file is gone and the splash flag is stored as
    // false.
    Run([](TFormSuflerTune& d) {
        EXPECT_TRUE(d.CheckBoxAuto->isChecked()) << "the entry exists";
        d.CheckBoxAuto->setChecked(false);
        EXPECT_FALSE(d.CheckBoxSplash->isChecked());
    });
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_FALSE(PodkidSettingsFrom(settings, companion).splashAtAutomaticStart);
}

TEST_F(FormSuflerTuneTest, NewListSizeEmptiesTheListInUse) {
    settings.prompterListPrint = 10;
    // Loading a file that does not exist returns an empty error, so the list starts empty with a
    // size of 10 before one entry is added.
    ASSERT_EQ(list.LoadIfNeeded(home / "none.pi1", 10), "");
    list.Add({"go", "", "x"}, 10);
    // Confirming a list size other than the stored 10 leaves the list with no entries.
    Run([](TFormSuflerTune& d) { d.CS_PodkPrint->setValue(20); });
    EXPECT_TRUE(list.Entries().empty());
}

}  // namespace
}  // namespace tamarel
