#include "platform/speech.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "support/ui/wait.h"

namespace tamarel::platform {
namespace {

using testing::WaitUntil;

// A speech program that reads the clipboard finds the word there; afterwards the clipboard
// holds what it held before, also when a second word came while the first was lent.
TEST(LendClipboard, PutsTheEarlierTextBackWhenTheLastLendEnds) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("the user's text"));
    LendClipboard(QStringLiteral("dog"), 0);
    EXPECT_EQ(clipboard->text(), QStringLiteral("dog"));
    LendClipboard(QStringLiteral("cat"), 0);
    EXPECT_EQ(clipboard->text(), QStringLiteral("cat"));
    EXPECT_TRUE(WaitUntil([&] { return clipboard->text() == QStringLiteral("the user's text"); }));
}

TEST(StartSpeechProgram, AProgramThatCannotStartGivesFalse) {
    EXPECT_FALSE(StartSpeechProgram(QStringLiteral("/no/such/speech/program"), {}));
}

}  // namespace
}  // namespace tamarel::platform
