/*
 * Tests the export dialog on its own, with numbered texts and a fixed today. Whether rows are
 * selected, and whether they are themes, decides if the fourth choice is enabled, how it is
 * captioned and which mode starts chosen. The date field is used only in mode 5, and leaving it
 * with an unreadable date replaces that date with today.
 */
#include "ui/exchange/form_export.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "support/model/numbered_texts.h"

namespace tamarel {
namespace {

// A fixed today makes the date that replaces an unreadable one predictable.
constexpr CivilDate kToday{2026, 12, 12};

TEST(FormExportTest, SelectionDecidesTheOfferedChoice) {
    struct Case {
        bool selection, themes;
        int mode;
        std::string caption4;
    };
    const LanguageTexts texts = testing::NumberedTexts();
    // Without a selection choice 4 is disabled and mode 5 starts chosen; with one, mode 4 starts
    // chosen and its caption depends on whether themes are selected.
    const Case cases[] = {{false, false, 5, testing::Key(594)},
                          {true, false, 4, testing::Key(594)},
                          {true, true, 4, testing::Key(595)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TFormExport form(texts, QStringLiteral("DB.tls"), c.selection, c.themes, kToday);
        EXPECT_EQ(form.RadioButtonExp4->isEnabled(), c.selection);
        EXPECT_EQ(form.RadioButtonExp4->text().toStdString(), c.caption4);
        EXPECT_EQ(form.MaskEdit1->isEnabled(), c.mode == 5);
        EXPECT_EQ(form.Choice().mode, c.mode);
    }
}

TEST(FormExportTest, OptionsExcludeEachOtherAndAnUnreadableDateIsToday) {
    const LanguageTexts texts = testing::NumberedTexts();
    TFormExport form(texts, QStringLiteral("DB.tls"), false, false, kToday);
    // Ticking one of the two boxes clears the other, whichever was ticked first.
    form.CheckBoxFreeze->setChecked(true);
    form.CheckBoxOnupdate->setChecked(true);
    EXPECT_FALSE(form.CheckBoxFreeze->isChecked());
    form.CheckBoxFreeze->setChecked(true);
    EXPECT_FALSE(form.CheckBoxOnupdate->isChecked());
    struct Case {
        QString typed, shown;
    };
    const Case cases[] = {{QStringLiteral("01.03.2006"), QStringLiteral("01.03.2006")},
                          {QStringLiteral("31.02.2006"), QStringLiteral("12.12.2026")},
                          {QString(), QStringLiteral("12.12.2026")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        form.MaskEdit1->setText(c.typed);
        // Called directly to run what leaving the field does; a day its month lacks, or an empty
        // field, is shown as kToday.
        form.MaskEdit1Exit();
        EXPECT_EQ(form.MaskEdit1->text(), c.shown);
    }
    form.MaskEdit1->setText(QStringLiteral("01.03.2006"));
    // Choice parses the field's text as day, month and year without MaskEdit1Exit being called.
    EXPECT_EQ(form.Choice().since, (CivilDate{2006, 3, 1}));
}

}  // namespace
}  // namespace tamarel
