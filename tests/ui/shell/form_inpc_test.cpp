// The card dialog.
#include "ui/shell/form_inpc.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

namespace tamarel {
namespace {

// Only the headword, edit mode, run order and text-linked flag vary between tests; the type
// captions, labels, text caption and database folder stay fixed.
CardDialogInput Input(std::string headword, bool edit, int runOrder, bool textLinked = false) {
    CardDialogInput input;
    input.headwordValue = std::move(headword);
    input.edit = edit;
    input.runOrder = runOrder;
    input.textLinked = textLinked;
    input.typeCaptions = {"plain", "one way", "two ways", "book", "typed"};
    input.labels = {"Word", "Type", "From", "to", "From", "Fragment", "File", "Open as"};
    input.textCaption = "Text";
    input.databaseFolder = "/data/tl";
    return input;
}

// Each case checks three things: which three type captions the box lists for the run order, which
// item the headword preselects, and the headword rebuilt after another item is chosen and Enter is
// pressed. For example, a new card with item 1 chosen gives "#1".
TEST(FormInpC, TypeListAndEnterAssembleTheHeadword) {
    struct Case {
        const char* name;
        CardDialogInput input;
        std::vector<std::string> items;
        int selected;
        int choose;
        std::string value;
    };
    const Case cases[] = {
        {"run order 0, typed", Input("go#t", true, 0), {"plain", "typed", "one way"}, 2, 2, "go#t"},
        {"run order 0 to plain", Input("go#t", true, 0), {"plain", "typed", "one way"}, 2, 0, "go"},
        {"run order 2", Input("go#", true, 2), {"two ways", "plain", "typed"}, 1, 1, "go#"},
        {"new card", Input("", false, 0), {"plain", "typed", "one way"}, 0, 1, "#1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFormInpC dialog(c.input);
        std::vector<std::string> items;
        for (int i = 0; i < dialog.ComboBoxType->count(); ++i)
            items.push_back(dialog.ComboBoxType->itemText(i).toStdString());
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(dialog.ComboBoxType->currentIndex(), c.selected);
        // When editing, the memo shows the headword without its "#" suffix; for a new card it is
        // empty.
        EXPECT_EQ(dialog.Memo1->toPlainText(), c.input.edit ? QStringLiteral("go") : QString());
        dialog.ComboBoxType->setCurrentIndex(c.choose);
        // Enter in Memo1 accepts the dialog, so Result holds the rebuilt headword.
        QTest::keyClick(dialog.Memo1, Qt::Key_Return);
        ASSERT_TRUE(dialog.Result());
        EXPECT_EQ(dialog.Result()->headwordValue, c.value);
    }
}

// Escape in the memo and the Cancel button both leave Result empty.
TEST(FormInpC, EscapeAndCancelGiveNothing) {
    TFormInpC escaped(Input("go", true, 0));
    QTest::keyClick(escaped.Memo1, Qt::Key_Escape);
    EXPECT_FALSE(escaped.Result());
    TFormInpC cancelled(Input("go", true, 0));
    cancelled.bbCancel->click();
    EXPECT_FALSE(cancelled.Result());
}

TEST(FormInpC, HashTypedTwiceGivesABlankAndF4ConvertsTheLayout) {
    TFormInpC dialog(Input("", false, 0));
    // Once the text holds a "#", a further "#" is typed as a blank, so "a#b#" shows as "a#b ".
    QTest::keyClicks(dialog.Memo1, QStringLiteral("a#b#"));
    EXPECT_EQ(dialog.Memo1->toPlainText(), QStringLiteral("a#b "));
    dialog.Memo1->setPlainText(QStringLiteral("ghbdtn"));
    // F4 converts text typed in the wrong keyboard layout, so the Latin "ghbdtn" becomes the
    // Cyrillic "привет".
    QTest::keyClick(dialog.Memo1, Qt::Key_F4);
    EXPECT_EQ(dialog.Memo1->toPlainText(), QStringLiteral("привет"));
}

TEST(FormInpC, TextLinkedCardKeepsFragmentsTranslationAndExternalFile) {
    // The headword is split into its parts: the fragment fields take the ranges, so the second
    // field shows "20", the end of the first range, and the "|" in the translation becomes a line
    // break in Memo2.
    TFormInpC dialog(Input("text#10-20#5-9#one|two", true, 0, true));
    EXPECT_TRUE(dialog.fragmentEdits[0]->isEnabled());
    EXPECT_FALSE(dialog.ButtonFromTo->isEnabled());  // the reader has no selection
    EXPECT_EQ(dialog.fragmentEdits[1]->text(), QStringLiteral("20"));
    EXPECT_EQ(dialog.Memo2->toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_TRUE(dialog.windowButtons[1]->isChecked());  // minimised unless stored otherwise
    // ChooseExternalFile replaces the file picker. A file under databaseFolder is stored relative
    // to it, as "./pics/a.jpg", in quotes.
    dialog.ChooseExternalFile = [] { return QStringLiteral("/data/tl/pics/a.jpg"); };
    dialog.ButtonExt->click();
    EXPECT_EQ(dialog.EditExt->text(), QStringLiteral("\"./pics/a.jpg\""));
    dialog.windowButtons[2]->setChecked(true);
    dialog.bbOK->click();
    ASSERT_TRUE(dialog.Result());
    // OK appends the external file after "`'`" to the unchanged headword. With the third window
    // button checked, the value ends in byte 3.
    EXPECT_EQ(dialog.Result()->headwordValue, "text#10-20#5-9#one|two`'`\"./pics/a.jpg\"\x03");
}

TEST(FormInpC, PlainCardOfAThemeWithoutRunOrderHasNoSecondText) {
    CardDialogInput input = Input("go", true, 0);
    input.background = 0x00FFFF;  // yellow
    TFormInpC plain(input);
    // A field that cannot be used shows the button face, one that can the background.
    auto shown = [](QWidget* field) {
        return field->palette().color(field->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                      QPalette::Base);
    };
    const QColor face = plain.palette().color(QPalette::Button);
    EXPECT_FALSE(plain.Memo2->isEnabled());
    EXPECT_EQ(shown(plain.Memo2), face);
    EXPECT_EQ(shown(plain.fragmentEdits[0]), face);
    // Yellow comes from the background 0x00FFFF read with red in the lowest byte.
    EXPECT_EQ(shown(plain.Memo1), QColor(Qt::yellow));
    // Choosing type item 1 enables the second text and paints it with the background, while the
    // fragment fields become disabled.
    plain.ComboBoxType->setCurrentIndex(1);
    EXPECT_TRUE(plain.Memo2->isEnabled());
    EXPECT_EQ(shown(plain.Memo2), QColor(Qt::yellow));
    EXPECT_FALSE(plain.fragmentEdits[0]->isEnabled());
}

// For a text-linked card all nine labels show captions; Label5 has none of its own in the input
// and repeats "to". For a plain theme, Label6 shows textCaption instead of "Fragment".
TEST(FormInpC, LabelsShowTheCaptionsGiven) {
    struct Case {
        const char* name;
        bool textLinked;
        std::vector<std::pair<const char*, const char*>> labels;  // object name, caption
    };
    const Case cases[] = {
        {"text-linked",
         true,
         {{"LabelType", "Type"},
          {"Label1", "Word"},
          {"Label2", "From"},
          {"Label3", "to"},
          {"Label4", "From"},
          {"Label5", "to"},
          {"Label6", "Fragment"},
          {"Label7", "File"},
          {"Label8", "Open as"}}},
        {"plain theme", false, {{"LabelType", "Type"}, {"Label6", "Text"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFormInpC dialog(Input("go", true, 0, c.textLinked));
        for (const auto& [name, caption] : c.labels) {
            SCOPED_TRACE(name);
            // Labels are looked up by object name, so renaming one in the dialog makes the lookup
            // fail here.
            auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QLatin1String(caption));
        }
    }
}

}  // namespace
}  // namespace tamarel
