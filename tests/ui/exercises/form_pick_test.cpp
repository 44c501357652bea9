/*
 * Tests the dialog that adds a pair of texts as a new card to a chosen theme. Edit1 holds the
 * headword, Edit2 the translation, ComboBox1 the theme and ComboBoxType the card type, while
 * CheckBox1 and CheckBox2 swap the two texts and lower their case. The fixture database has three
 * themes: a book theme whose one card carries ranges, a words theme, and a separator theme. Each
 * test opens the dialog, changes fields, clicks OK or rejects, then reads the theme's headwords,
 * the dialog's Tag, the messages and the stored settings.
 */
#include "ui/exercises/form_pick.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/shell/clock.h"
#include "model/shell/settings.h"
#include "support/model/db_builder.h"
#include "support/model/numbered_texts.h"
#include "support/model/scripted_dialogs.h"

namespace tamarel {
namespace {

using testing::Db;
using testing::Key;

class FormPickTest : public ::testing::Test {
  protected:
    FixedClock clock{CivilDate{2026, 12, 12}};
    Database db{clock};
    Settings settings;
    LanguageTexts texts = testing::NumberedTexts();
    testing::ScriptedDialogs dialogs;

    void SetUp() override {
        db.ReplaceLines(Db().theme("Book#en.txt#ru.txt")
                            .card("Chapter#0-100000#0-100000#note")
                            .theme("Words")
                            .card("go", {"go", "идти"})
                            .theme("-----")
                            .lines());
        // The theme list is rebuilt and row 0 selected before any dialog opens, so the dialog
        // starts on the book theme.
        db.RebuildThemeList();
        db.SelectThemeRow(0);
        db.RefreshViews(true);
    }
    std::unique_ptr<TFormPick> Open(const char* left, const char* right) {
        auto dialog = std::make_unique<TFormPick>(db, settings, texts, dialogs, left, right);
        // Shown so the visibility and enabled checks reflect a live dialog.
        dialog->show();
        return dialog;
    }
    // The headword values of the theme at `row`, in stored order.
    std::vector<std::string> Headwords(int row) const {
        std::vector<std::string> values;
        // A theme runs from its own line up to the next theme's line, or to the end of the lines
        // for the last theme.
        const long end = row + 1 < db.ThemeCount() ? db.ThemeLineOf(row + 1)
                                                   : static_cast<long>(db.Lines().size());
        for (long i = db.ThemeLineOf(row); i < end; ++i)
            if (db.Lines().StartsWith(i, tags::kHeadword))
                values.emplace_back(db.Lines()[i].substr(tags::kHeadword.size()));
        return values;
    }
};

TEST_F(FormPickTest, OpensWithTheThemesTheTypesAndTheTwoTexts) {
    auto dialog = Open("Lake", "Lago");
    EXPECT_EQ(dialog->Label0->text().toStdString(), Key(800));
    ASSERT_EQ(dialog->ComboBox1->count(), 3);
    EXPECT_EQ(dialog->ComboBox1->itemText(0).toStdString(), "Book");
    EXPECT_EQ(dialog->ComboBox1->currentIndex(), 0);
    ASSERT_EQ(dialog->ComboBoxType->count(), 1);
    EXPECT_EQ(dialog->ComboBoxType->currentText().toStdString(), Key(110));
    EXPECT_TRUE(dialog->CheckBox1->isChecked());
    EXPECT_EQ(dialog->Edit1->toPlainText(), QStringLiteral("Lake"));
    EXPECT_EQ(dialog->Edit2->toPlainText(), QStringLiteral("Lago"));
    EXPECT_TRUE(dialog->OK->isEnabled());
}

TEST_F(FormPickTest, HeadwordFieldIsCutAtAHashAndAnEmptyOneDisablesOK) {
    auto dialog = Open("Lake", "Lago");
    dialog->Edit1->moveCursor(QTextCursor::End);
    // A typed '#' is dropped, and text set with '#' in it is cut at the first one.
    QTest::keyClicks(dialog->Edit1, QStringLiteral("s#"));
    EXPECT_EQ(dialog->Edit1->toPlainText(), QStringLiteral("Lakes"));
    dialog->Edit1->setPlainText(QStringLiteral("Lake#note#more"));
    EXPECT_EQ(dialog->Edit1->toPlainText(), QStringLiteral("Lake"));
    EXPECT_TRUE(dialog->OK->isEnabled());
    dialog->Edit1->clear();
    EXPECT_FALSE(dialog->OK->isEnabled());
}

TEST_F(FormPickTest, SwapAndLowerCaseRefillTheFields) {
    auto dialog = Open("Lake", "Lago");
    dialog->CheckBox1->click();
    EXPECT_EQ(dialog->Edit1->toPlainText(), QStringLiteral("Lago"));
    EXPECT_EQ(dialog->Edit2->toPlainText(), QStringLiteral("Lake"));
    dialog->CheckBox2->click();
    EXPECT_EQ(dialog->Edit1->toPlainText(), QStringLiteral("lago"));
    EXPECT_EQ(dialog->Edit2->toPlainText(), QStringLiteral("lake"));
    // Even a rejected dialog stores both check boxes in the settings.
    dialog->reject();
    EXPECT_EQ(settings.pickNativeFirst, 1);
    EXPECT_EQ(settings.pickLowerCase, 1);
}

TEST_F(FormPickTest, ChosenThemeAndTypeGiveThePlainCardItsMarker) {
    const struct {
        const char* name;
        int theme, type;
        int types;
        const char* headword;
    } cases[] = {
        {"second type in a words theme", 1, 1, 3, "Lake#t"},
        {"third type in a words theme", 1, 2, 3, "Lake#1"},
        {"separator theme", 2, -1, 0, "Lake"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again so each case starts from a fresh database; the words theme offers three
        // types and the separator theme none.
        SetUp();
        auto dialog = Open("Lake", "Lago");
        dialog->ComboBox1->setCurrentIndex(c.theme);
        ASSERT_EQ(dialog->ComboBoxType->count(), c.types);
        if (c.type >= 0) dialog->ComboBoxType->setCurrentIndex(c.type);
        QTest::mouseClick(dialog->OK, Qt::LeftButton);
        EXPECT_EQ(dialog->Tag(), 1);
        EXPECT_FALSE(dialog->isVisible());
        ASSERT_FALSE(Headwords(c.theme).empty());
        EXPECT_EQ(Headwords(c.theme).back(), c.headword);
        EXPECT_EQ(settings.pickThemeRow, c.theme);
        // The type is stored plus one, so the separator case's -1 (no type chosen) is stored as 0.
        EXPECT_EQ(settings.pickCardTypePlusOne, c.type + 1);
    }
}

TEST_F(FormPickTest, FragmentStartsAtTheSelectionsOrIsRefused) {
    const struct {
        long left, right;
        int tag;
        std::vector<std::string> headwords;
        std::size_t errors;
    } cases[] = {
        {5000, 4800, 2, {"Chapter#0-4999#0-4799#note", "Next#5000-105000#4800-104800"}, 0},
        {0, 0, 0, {"Chapter#0-100000#0-100000#note"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        SetUp();
        dialogs.messages.clear();
        bool cleared = false;
        auto dialog = Open("Next", "Dalej");
        dialog->SelectionStarts = [&c] { return std::pair<long, long>(c.left, c.right); };
        // Selections are cleared whether the fragment is accepted or refused.
        dialog->ClearSelections = [&cleared] { cleared = true; };
        QTest::mouseClick(dialog->OK, Qt::LeftButton);
        EXPECT_EQ(dialog->Tag(), c.tag);
        EXPECT_EQ(Headwords(0), c.headwords);
        ASSERT_EQ(dialogs.messages.size(), c.errors);
        if (c.errors) {
            EXPECT_EQ(dialogs.messages[0].text, Key(805));
        }
        EXPECT_TRUE(cleared);
    }
}

TEST_F(FormPickTest, CharacterTheThemeCannotHoldIsRefusedAndTheDialogStays) {
    auto dialog = Open("Lake", "Lago");
    dialog->ComboBox1->setCurrentIndex(1);
    // The words theme cannot hold this character, so OK is refused.
    dialog->Edit2->setPlainText(QStringLiteral("Lago \u0101"));
    QTest::mouseClick(dialog->OK, Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // rfind with position 0 checks only that the message begins with text 970.
    EXPECT_EQ(dialogs.messages[0].text.rfind(Key(970), 0), 0u);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Tag(), 0);
    // No card was added: the words theme still has only its original headword.
    EXPECT_EQ(Headwords(1), std::vector<std::string>{"go"});
}

}  // namespace
}  // namespace tamarel
