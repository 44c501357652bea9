/*
 * Writes a database file that the loader reports as damaged, with a card lacking its "Д:" line,
 * and starts the main window on it through the fixture. It then checks three things: exactly one
 * damage notice is shown, under the error caption; the cards that could be read still appear in
 * the grid; and closing the window leaves the file's bytes as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QTableView>
#include <QTimer>

#include "support/model/db_builder.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/wait.h"
#include "ui/shell/form_tl.h"

namespace tamarel {
namespace {

using testing::Db;

using DamagedDatabaseWindowTest = testing::FormTLFixture;

TEST_F(DamagedDatabaseWindowTest, SaysSoOnceAndShowsWhatItCan) {
    const std::string bytes = Db().theme("A").line("И:w").card("v").fileBytes();
    folder.Write("DBEngl.tl", bytes);
    auto form = Start();
    // Messages are counted only once Timer1 has stopped, so the count covers what the start-up had
    // shown by then.
    ASSERT_TRUE(testing::WaitUntil([&] { return !form->Timer1->isActive(); }));
    auto damaged = [](const testing::ScriptedDialogs::Shown& shown) {
        return shown.text.find("|is damaged.") != std::string::npos;
    };
    // A damage notice is any message whose text contains "|is damaged.", and there must be exactly
    // one.
    ASSERT_EQ(std::count_if(dialogs.messages.begin(), dialogs.messages.end(), damaged), 1);
    const auto notice = *std::find_if(dialogs.messages.begin(), dialogs.messages.end(), damaged);
    EXPECT_EQ(notice.caption, "Don't !");
    // The expected detail is converted with testing::Cp1251, because the recorded message texts
    // are compared as encoded bytes.
    EXPECT_NE(notice.text.find(testing::Cp1251("line 13: card without its \"Д:\" line")),
              std::string::npos);

    // The learner goes on with what could be read, and closing writes nothing back.
    auto* cards = form->DBGrid2->model();
    EXPECT_EQ(cards->index(0, 0).data().toString(), QStringLiteral("w"));
    EXPECT_EQ(cards->index(1, 0).data().toString(), QStringLiteral("v"));
    form->close();
    // The file must read back byte for byte as written, so closing did not save the partly read
    // database over it.
    EXPECT_EQ(folder.Read("DBEngl.tl"), bytes);
}

}  // namespace
}  // namespace tamarel
