/*
 * Checks RescueWrongLayout. An answer typed in the wrong keyboard layout is reported with the
 * intended word, and a switch to the Russian layout is requested. An answer that is simply wrong
 * returns false, with no message and no switch. Forget clears the requested layout before each
 * half, so Requested shows only that call's effect.
 */
#include "ui/learning/typed_answer_rescue.h"

#include <gtest/gtest.h>

#include "model/language/cp1251_literal.h"
#include "model/language/language_texts.h"
#include "platform/keyboard_layout.h"
#include "support/model/scripted_dialogs.h"

namespace tamarel::testing {
namespace {

TEST(TypedAnswerRescue, AWrongLayoutAnswerIsToldSwitchedAndAskedAgain) {
    ScriptedDialogs dialogs;
    LanguageTexts texts;
    texts.SetText(kWrongLayoutText, "Wrong keyboard layout! You meant:");
    platform::KeyboardLayout::Forget();
    EXPECT_TRUE(RescueWrongLayout(dialogs, texts, CheckTypedAnswer("ghbdtn", "привет"_cp1251)));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Wrong keyboard layout! You meant: " + std::string("привет"_cp1251));
    EXPECT_EQ(platform::KeyboardLayout::Requested(), platform::kRussianLayout);

    // A plainly wrong answer is left to count; nothing is said or switched.
    platform::KeyboardLayout::Forget();
    EXPECT_FALSE(RescueWrongLayout(dialogs, texts, CheckTypedAnswer("gjrf", "привет"_cp1251)));
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(platform::KeyboardLayout::Requested(), "");
}

}  // namespace
}  // namespace tamarel::testing
