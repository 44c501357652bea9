/*
 * Tests the dictionary drill dialog on its own, over numbered texts and a 3019-line dictionary,
 * with no main window. It checks the first look (start 80%, size 20%, the test radio checked) and
 * the arrow keys in the size field. Left and Right move the start and Up and Down the size by one
 * percent, held within 0% to 100%. It also checks that Enter and Esc close the dialog, and that
 * the scroll bar is pulled back so the stretch never passes the end.
 */
#include "ui/exercises/form_dct1.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "support/model/numbered_texts.h"

namespace tamarel {
namespace {

using testing::Key;

// 3019 is not a multiple of 100, so percentages fall between lines. The shown line count for 20%
// is 604 at start 80 but 603 at start 10.
constexpr std::size_t kLines = 3019;

std::string Shown(const QLabel* label) {
    return label->text().toStdString();
}

TEST(FormDct1Test, FirstLookShowsTheLastFifthOfTheDictionary) {
    const LanguageTexts texts = testing::NumberedTexts();
    TFormDct1 dialog(texts, kLines);
    dialog.show();
    EXPECT_EQ(dialog.DrillStart(), 80);
    EXPECT_EQ(dialog.DrillSize(), 20);
    // Label1 shows the start percent, Label2 the end percent and Label3 the line count.
    EXPECT_EQ(Shown(dialog.Label1), Key(821) + "80%" + Key(817));
    EXPECT_EQ(Shown(dialog.Label2), Key(822) + "100%" + Key(819));
    EXPECT_EQ(Shown(dialog.Label3), "604" + Key(823));
    EXPECT_EQ(Shown(dialog.LabelHead1), Key(820));
    EXPECT_TRUE(dialog.RadioButton1->isChecked());
    EXPECT_EQ(dialog.RadioButton1->text().toStdString(), Key(730));
    EXPECT_EQ(dialog.RadioButton2->text().toStdString(), Key(33));
    EXPECT_EQ(dialog.BitBtn2->text().toStdString(), Key(200));
}

// Each case starts from a fresh dialog. Left at 0% and Right when start plus size is already 100%
// leave the values as they are. A typed digit is ignored. Only the stretch ending at 100% shows
// Key(817) after the percent.
TEST(FormDct1Test, KeysInTheSizeFieldMoveTheStretchByOnePerCent) {
    const LanguageTexts texts = testing::NumberedTexts();
    const struct {
        const char* name;
        int start, size;
        Qt::Key key;
        const char* typed;
        int shownStart, shownSize;
        const char* lines;
        int level;
    } cases[] = {
        {"left", 10, 20, Qt::Key_Left, "", 9, 20, "603", 816},
        {"left at the start", 0, 20, Qt::Key_Left, "", 0, 20, "603", 816},
        {"right", 10, 20, Qt::Key_Right, "", 11, 20, "603", 816},
        {"right at the end", 80, 20, Qt::Key_Right, "", 80, 20, "604", 817},
        {"up", 10, 20, Qt::Key_Up, "", 10, 21, "633", 816},
        {"down", 10, 20, Qt::Key_Down, "", 10, 19, "573", 816},
        {"a typed digit is dropped", 10, 20, Qt::Key_5, "5", 10, 20, "603", 816},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFormDct1 dialog(texts, kLines);
        dialog.SetDrill(c.start, c.size);
        dialog.show();
        QTest::sendKeyEvent(QTest::Click, dialog.CSpinEdit1, c.key, QString::fromLatin1(c.typed),
                            Qt::NoModifier);
        EXPECT_EQ(dialog.DrillStart(), c.shownStart);
        EXPECT_EQ(dialog.DrillSize(), c.shownSize);
        EXPECT_EQ(Shown(dialog.Label1),
                  Key(821) + std::to_string(c.shownStart) + "%" + Key(c.level));
        EXPECT_EQ(Shown(dialog.Label3), c.lines + Key(823));
        // Arrow and digit keys never close the dialog.
        EXPECT_TRUE(dialog.isVisible());
    }
}

// From the size field, Return accepts the dialog and Esc rejects it.
TEST(FormDct1Test, EnterConfirmsAndEscCancelsFromTheSizeField) {
    const LanguageTexts texts = testing::NumberedTexts();
    const struct {
        Qt::Key key;
        int result;
    } cases[] = {{Qt::Key_Return, QDialog::Accepted}, {Qt::Key_Escape, QDialog::Rejected}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        TFormDct1 dialog(texts, kLines);
        dialog.show();
        QTest::keyClick(dialog.CSpinEdit1, c.key);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result);
    }
}

// With size 50, the scroll bar's maximum would push the end past 100%. The start is pulled back to
// 50, the end shows 100%, and the size stays 50 after OK.
TEST(FormDct1Test, ScrollingPastTheEndIsPulledBack) {
    const LanguageTexts texts = testing::NumberedTexts();
    TFormDct1 dialog(texts, kLines);
    dialog.SetDrill(30, 50);
    dialog.show();
    dialog.ScrollBar1->setValue(dialog.ScrollBar1->maximum());
    EXPECT_EQ(dialog.DrillStart(), 50);
    EXPECT_EQ(Shown(dialog.Label2), Key(822) + "100%" + Key(819));
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.DrillStart(), 50);
    EXPECT_EQ(dialog.DrillSize(), 50);
}

}  // namespace
}  // namespace tamarel
