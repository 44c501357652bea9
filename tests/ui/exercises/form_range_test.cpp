/*
 * Tests the card-range dialog: two spin boxes for the first and last card, both capped at the
 * theme's card count, a focus rule that raises the last card to the first, and Esc and Cancel both
 * closing it as rejected.
 */
#include "ui/exercises/form_range.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "support/model/numbered_texts.h"

namespace tamarel {
namespace {

using testing::Key;

TEST(FormRangeTest, OpensWithTheGivenCardsWithinTheTheme) {
    const LanguageTexts texts = testing::NumberedTexts();
    // Range 3..12 in a theme of 12 cards.
    TFormRange dialog(texts, {3, 12}, 12);
    EXPECT_EQ(dialog.CSpinEdit1->value(), 3);
    EXPECT_EQ(dialog.CSpinEdit2->value(), 12);
    EXPECT_EQ(dialog.CSpinEdit1->maximum(), 12);
    EXPECT_EQ(dialog.CSpinEdit2->maximum(), 12);
    EXPECT_EQ(dialog.windowTitle().toStdString(), Key(54));
    EXPECT_EQ(dialog.Label1->text().toStdString(), Key(55));
    EXPECT_EQ(dialog.ButtonCancel->text().toStdString(), Key(200));
}

TEST(FormRangeTest, FocusMovingInTheDialogRaisesTheLastCardToTheFirst) {
    const LanguageTexts texts = testing::NumberedTexts();
    TFormRange dialog(texts, {1, 12}, 12);
    dialog.show();
    // The focus changes below have an effect only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.CSpinEdit2->setFocus();
    dialog.CSpinEdit2->setValue(3);
    dialog.CSpinEdit1->setFocus();
    EXPECT_EQ(dialog.CSpinEdit2->value(), 3);  // still in order
    // Raising the first card above the last changes nothing while focus stays in the first spin
    // box; only leaving it raises the last card from 3 to 10.
    dialog.CSpinEdit1->setValue(10);
    EXPECT_EQ(dialog.CSpinEdit2->value(), 3);
    dialog.ButtonOK->setFocus();
    EXPECT_EQ(dialog.CSpinEdit2->value(), 10);
    QTest::mouseClick(dialog.ButtonOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Range().first, 10);
    EXPECT_EQ(dialog.Range().last, 10);
}

TEST(FormRangeTest, EscAndCancelCloseWithoutConfirming) {
    const LanguageTexts texts = testing::NumberedTexts();
    for (bool esc : {true, false}) {
        SCOPED_TRACE(esc);
        TFormRange dialog(texts, {1, 5}, 5);
        dialog.show();
        if (esc)
            QTest::keyClick(dialog.CSpinEdit2, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.ButtonCancel, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}

}  // namespace
}  // namespace tamarel
