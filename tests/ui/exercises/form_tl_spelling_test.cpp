// The spelling command of the main window: the variant the card calls for, the main window
// away while it runs, the results and the card list afterwards.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "model/database/tags.h"
#include "support/ui/wait.h"
#include "ui/database/lists_fixture.h"
#include "ui/exercises/form_spel.h"
#include "ui/exercises/form_spel2.h"

namespace tamarel::testing {
namespace {

class SpellingCommandTest : public ListsFixture {
  protected:
    // Runs the spelling command from the card list; `work` drives the window it opens.
    void Spell(const std::function<void(QDialog&)>& work) {
        Key(themes, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), cards);
        form->ExecSpellingWindow = [&](QDialog& window) {
            EXPECT_FALSE(form->isVisible());
            EXPECT_FALSE(form->isEnabled());
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            work(window);
        };
        QAction* spell = form->Command("ActionSpell");
        ASSERT_TRUE(spell->isEnabled());
        spell->trigger();
        EXPECT_TRUE(form->isEnabled());
        EXPECT_TRUE(form->isVisible());
    }
    std::string Date(int row) const {
        return std::string(state.db.TagValue(state.db.CardLineOf(row), tags::kDate));
    }
};

TEST_F(SpellingCommandTest, SentenceCardsFillGapsAndTheRunSummaryFollows) {
    Open(Db().theme("Sentences", {.runOrder = "1"})
             .card("идти#1", {"I ~ to school.", "go#я иду"})
             .card("быть#1", {"She ~ here.", "is#она здесь"}));
    Spell([](QDialog& window) {
        auto* gaps = dynamic_cast<TFormSpel*>(&window);
        ASSERT_NE(gaps, nullptr);
        QTest::keyClicks(gaps->Edits[0], QStringLiteral("x"));
        gaps->ButtonOK->click();  // a wrong answer; the next card
        QTest::keyClick(gaps->Edits[0], Qt::Key_Escape);
    });
    // The card list is back at the card shown last, the one left unanswered.
    EXPECT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == cards; }));
    const int last = cards->CurrentRow();
    EXPECT_EQ(Date(last), "");
    EXPECT_EQ(Date(1 - last), "26.12.12");
    EXPECT_EQ(dialogs.messages.back().caption, "Sentences");  // the run summary
    EXPECT_FALSE(form->StringGrid1->Session().RunGoing());
}

TEST_F(SpellingCommandTest, PlainCardsAreTypedRowByRow) {
    Open(Db().theme("Words", {.interval = "7", .increment = "7", .toLearn = "9"})
             .card("dog", {"пёс", "dog"}));
    Spell([](QDialog& window) {
        auto* typed = dynamic_cast<TFormSpel2*>(&window);
        ASSERT_NE(typed, nullptr);
        QTest::keyClicks(typed->Memo2, QStringLiteral("dog"));
        typed->ButtonOK->click();
    });
    EXPECT_EQ(Date(0), "26.12.12");
    EXPECT_EQ(cards->CurrentRow(), 0);
}

// The sound button speaks through the theme's speech program; without one it is not offered.
TEST_F(SpellingCommandTest, TheSoundButtonIsOfferedWhenTheThemeHasASpeechProgram) {
    struct Case {
        const char* name;
        std::string command;
        bool offered;
    } cases[] = {
        {"a speech program", "espeak-ng -v en %1", true},
        {"no speech program", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThemeHeaderValues theme;
        theme.packed = c.command + "#                    Arial#0#204Verdana#0919";
        Open(Db().theme("Words", theme).card("dog", {"пёс", "dog"}));
        state.settings.speechOn = true;
        Spell([&](QDialog& window) {
            auto* typed = dynamic_cast<TFormSpel2*>(&window);
            ASSERT_NE(typed, nullptr);
            EXPECT_EQ(typed->bbSound->isVisible(), c.offered);
            QTest::keyClick(typed->Memo2, Qt::Key_Escape);
        });
        form.reset();
    }
}

}  // namespace
}  // namespace tamarel::testing
