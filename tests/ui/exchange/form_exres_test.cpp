/*
 * Tests the dialog that shows an import report and may append it to a protocol file. Each case
 * uses a fresh folder and checks that the file gets the report only when OK is clicked with the
 * box ticked; Escape, or OK with the box clear, leave it empty.
 */
#include "ui/exchange/form_exres.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "support/model/db_builder.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::TempFolder;

TEST(FormExResTest, ReportGoesToTheProtocolFileOnlyWhenConfirmedWithTheBoxOn) {
    struct Case {
        std::string name;
        bool checked;
        bool escape;
        bool appended;
    };
    const Case cases[] = {
        {"OK with the box on", true, false, true},
        {"OK with the box off", false, false, false},
        {"Esc with the box on", true, true, false},
    };
    const std::vector<std::string> report = {Cp1251("12.12.2026 импорт"), "     1 -\tVerbs"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // The box caption is the given prefix followed by the protocol's file name only, without
        // its folder.
        TFormExRes form(report, folder / "Prot_Imp.txt", "Add to the protocol ", c.checked);
        form.show();
        EXPECT_EQ(form.CheckBox1->text(), QStringLiteral("Add to the protocol Prot_Imp.txt"));
        EXPECT_TRUE(
            form.RichEdit1->toPlainText().startsWith(QStringLiteral("12.12.2026 импорт\n")));
        if (c.escape) {
            QTest::keyClick(&form, Qt::Key_Escape);
        } else {
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        }
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.ProtocolError(), "");
        // Each report line ends in CRLF, and four more empty CRLF lines follow the report.
        EXPECT_EQ(folder.Read("Prot_Imp.txt"),
                  c.appended ? report[0] + "\r\n" + report[1] + "\r\n\r\n\r\n\r\n\r\n" : "");
    }
}

}  // namespace
}  // namespace tamarel
