// The drill set-up commands of the main window, as a user runs them from the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "support/ui/wait.h"
#include "ui/database/lists_fixture.h"
#include "ui/dictionary/form_dct2.h"
#include "ui/exercises/form_dct1.h"
#include "ui/exercises/form_range.h"
#include "ui/exercises/form_target.h"

namespace tamarel::testing {
namespace {

// A click on the button's circle, where the user aims.
void ClickRadio(QRadioButton* button) {
    // QTest clicks the widget's centre by default. This click lands 8 pixels from the left edge at
    // half height, on the button's circle.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Fixture for the dictionary drill menu command. The Test and Podkid callbacks are swapped for
// recorders, and the missing-file message is counted rather than shown. Drill replaces the modal
// exec with a hook that works the dialog directly.
class DrillCommandsTest : public ListsFixture {
  protected:
    // Each pair is the (first, last) dictionary line handed to TestDictionaryStretch or
    // PodkidDictionaryStretch.
    std::vector<std::pair<long, long>> tested, podkid;
    int missingMessages = 0;
    int dialogsShown = 0;

    // `recordStretches`: the drill's stretch is noted here instead of being tested.
    void StartWithDictionary(int lines, bool recordStretches = true) {
        // Each dictionary line reads "wordN  articleN" with CRLF. A negative count writes no file,
        // so the dictionary is missing. Zero writes an empty file.
        std::filesystem::create_directories(folder / "DICT");
        std::string bytes;
        for (int i = 0; i < lines; ++i)
            bytes += "word" + std::to_string(i) + "  article" + std::to_string(i) + "\r\n";
        if (lines >= 0) folder.Write("DICT/dict1.txt", bytes);
        Open(Db().theme("Words").card("go", {"go", "идти"}));
        // With recordStretches false the real callbacks stay, so a confirmed drill opens the
        // actual test window.
        if (!recordStretches) return;
        form->TestDictionaryStretch = [this](long first, long last) {
            tested.push_back({first, last});
        };
        form->PodkidDictionaryStretch = [this](long first, long last) {
            podkid.push_back({first, last});
        };
        form->DictionaryWindow().ShowMissingFile = [this](const QString&) { ++missingMessages; };
    }
    // Runs the dictionary drill command; `answer` works the dialog as the user does.
    void Drill(const std::function<void(TFormDct1&)>& answer) {
        // Stands in for the dialog's exec: it shows the dialog, lets `answer` work it, and returns
        // the result code exec would give. `answer` is captured by reference, so the hook is used
        // only within the trigger() call below.
        form->ExecDrillDialog = [this, &answer](QDialog& shown) {
            ++dialogsShown;
            auto& dialog = dynamic_cast<TFormDct1&>(shown);
            dialog.show();
            answer(dialog);
            return dialog.result();
        };
        form->Command("NM_Dct1")->trigger();
    }
};

TEST_F(DrillCommandsTest, ConfirmedDrillHandsItsStretchToTheTestOrThePodkidMode) {
    const struct {
        const char* name;
        bool podkid;
        int start, size;
        std::pair<long, long> stretch;
    } cases[] = {
        {"test of the last fifth", false, 80, 20, {160, 199}},
        {"Podkid over a middle stretch", true, 10, 20, {20, 59}},
    };
    StartWithDictionary(200);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tested.clear();
        podkid.clear();
        Drill([&c](TFormDct1& dialog) {
            dialog.SetDrill(c.start, c.size);
            if (c.podkid) ClickRadio(dialog.RadioButton2);
            QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        });
        // Only the chosen mode's callback runs, and only once. The settings keep the start, the
        // size and the mode as 1 for Podkid or 0 for the test.
        const auto& called = c.podkid ? podkid : tested;
        ASSERT_EQ(called.size(), 1u);
        EXPECT_EQ(called[0], c.stretch);
        EXPECT_TRUE((c.podkid ? tested : podkid).empty());
        EXPECT_EQ(state.settings.dictionaryDrillStart, c.start);
        EXPECT_EQ(state.settings.dictionaryDrillSize, c.size);
        EXPECT_EQ(state.settings.dictionaryDrillPodkid, c.podkid ? 1 : 0);
    }
}

// Right in the size field moves the start by one percent. On cancel that move is dropped and the
// start stays 30, yet the radio choice is still saved.
TEST_F(DrillCommandsTest, CancelledDrillKeepsTheRadioChoiceButNotTheStretch) {
    StartWithDictionary(200);
    state.settings.dictionaryDrillStart = 30;
    state.settings.dictionaryDrillSize = 10;
    Drill([](TFormDct1& dialog) {
        EXPECT_EQ(dialog.DrillStart(), 30);
        EXPECT_EQ(dialog.DrillSize(), 10);
        QTest::keyClick(dialog.CSpinEdit1, Qt::Key_Right);
        ClickRadio(dialog.RadioButton2);
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    });
    EXPECT_TRUE(tested.empty());
    EXPECT_TRUE(podkid.empty());
    EXPECT_EQ(state.settings.dictionaryDrillStart, 30);
    EXPECT_EQ(state.settings.dictionaryDrillPodkid, 1);
    // The next time the Podkid choice is preselected.
    Drill([](TFormDct1& dialog) {
        EXPECT_TRUE(dialog.RadioButton2->isChecked());
        dialog.reject();
    });
}

TEST_F(DrillCommandsTest, SmallOrEmptyDictionaries) {
    const struct {
        const char* name;
        int lines;
        int dialogs;
        std::vector<std::pair<long, long>> tested;
    } cases[] = {
        // Fewer than five lines still reach the test, which says it cannot ask.
        {"three lines", 3, 1, {{2, 2}}},
        {"no line", 0, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithDictionary(c.lines);
        Drill([](TFormDct1& dialog) { QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton); });
        EXPECT_EQ(dialogsShown, c.dialogs);
        EXPECT_EQ(tested, c.tested);
        tested.clear();
        dialogsShown = 0;
        // Dropping the window lets the next case's Open start fresh over its own rewritten
        // dictionary.
        form.reset();
    }
}

// With no dictionary file, both drill attempts stop before the dialog, and the missing file is
// reported once. Once the file exists, the next attempt reads it and shows the dialog.
TEST_F(DrillCommandsTest, MissingDictionaryIsReportedOnceAndNoDialogOpens) {
    StartWithDictionary(-1);
    for (int i = 0; i < 2; ++i) Drill([](TFormDct1& dialog) { dialog.accept(); });
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_EQ(missingMessages, 1);
    // The file appears: the next use reads it.
    folder.Write("DICT/dict1.txt", "one  a\r\ntwo  b\r\n");
    Drill([](TFormDct1& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogsShown, 1);
}

// The number in a question or an answer of the dictionary above: its line.
int LineNumberIn(const std::string& text) {
    const std::size_t digit = text.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::stoi(text.substr(digit));
}

TEST_F(DrillCommandsTest, ChosenTestAsksTheLinesOfTheStretch) {
    StartWithDictionary(200, false);
    int tests = 0;
    int asked = -1;
    form->ExecTestWindow = [&](TFormTarget& window) {
        ++tests;
        window.answerPauseMs = 0;
        window.show();
        const TestSession& session = *window.Session();
        asked = LineNumberIn(session.QuestionText());
        EXPECT_GE(asked, 160);
        EXPECT_LE(asked, 199);
        for (int row = 0; row < kTestAnswerRows; ++row) {
            SCOPED_TRACE(session.AnswerText(row));
            EXPECT_GE(LineNumberIn(session.AnswerText(row)), 160);
        }
        QTest::mouseClick(window.AnswerLabels[session.Current().rightRow], Qt::LeftButton);
        QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
        window.hide();
    };
    Drill([](TFormDct1& dialog) {
        dialog.SetDrill(80, 20);
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(tests, 1);
    // The answer is kept beside the drill dictionary, on the line asked.
    std::ifstream results(folder / "DICT" / "dict1._0", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(results, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines[asked], "#1#1\r");

    // A stretch without lines asks nothing.
    form->TestDictionaryStretch(5, 4);
    EXPECT_EQ(tests, 1);
}

// Fixture with two themes: "Words", and "Phrases" with run order "1" and five chained cards.
class CardRangeCommandTest : public ListsFixture {
  protected:
    void OpenThemes() {
        ThemeHeaderValues phrases;
        phrases.runOrder = "1";
        Open(Db().theme("Words")
                 .card("go", {"go", "идти"})
                 .theme("Phrases", phrases)
                 .card("one", {"one", "один", "two", "два"})
                 .card("two", {"two", "два", "three", "три"})
                 .card("three", {"three", "три", "four", "четыре"})
                 .card("four", {"four", "четыре", "five", "пять"})
                 .card("five", {"five", "пять", "six", "шесть"}));
    }
    // Tab from the theme list must move focus into the card list; the card range command depends
    // on that focus.
    void EnterTheme(int row) {
        themes->SelectRow(row);
        Key(themes, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), cards);
    }
};

// Both card range commands are disabled until focus is inside a theme's cards. Entering Phrases
// enables the menu one.
TEST_F(CardRangeCommandTest, CommandFollowsTheThemesRunOrder) {
    OpenThemes();
    EXPECT_FALSE(form->Command("ActionCardRange")->isEnabled());
    EXPECT_FALSE(form->Command("NM_CardRange")->isEnabled());
    EnterTheme(1);
    EXPECT_TRUE(form->Command("NM_CardRange")->isEnabled());
}

// With card row 1 selected, the dialog offers 2 to 5: the current card counted from 1, up to the
// last card. Lowering the end to 4 trains zero-based rows 1, 2 and 3 in order.
TEST_F(CardRangeCommandTest, ConfirmedRangeTrainsItsCardsInOrder) {
    OpenThemes();
    EnterTheme(1);
    cards->SelectRow(1);
    form->ExecDrillDialog = [](QDialog& shown) {
        auto& dialog = dynamic_cast<TFormRange&>(shown);
        EXPECT_EQ(dialog.CSpinEdit1->value(), 2);  // the current card
        EXPECT_EQ(dialog.CSpinEdit2->value(), 5);
        dialog.CSpinEdit2->setValue(4);
        dialog.accept();
        return dialog.result();
    };
    form->Command("NM_CardRange")->trigger();
    ASSERT_TRUE(form->StringGrid1->Training());
    EXPECT_EQ(form->StringGrid1->Session().RunList(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(state.db.CurrentCardRow(), 1);
    EXPECT_FALSE(form->Command("ActionCardRange")->isEnabled());
    // Leaving training forgets the range: the next run goes over the whole theme.
    form->StringGrid1->LeaveTraining();
    EXPECT_TRUE(form->Command("ActionCardRange")->isEnabled());
    EXPECT_EQ(form->StringGrid1->Session().RunList().size(), 0u);
}

// A rejected dialog starts no training.
TEST_F(CardRangeCommandTest, CancelledRangeStartsNothing) {
    OpenThemes();
    EnterTheme(1);
    form->ExecDrillDialog = [](QDialog& shown) {
        shown.reject();
        return shown.result();
    };
    form->Command("NM_CardRange")->trigger();
    EXPECT_FALSE(form->StringGrid1->Training());
}

}  // namespace
}  // namespace tamarel::testing
