/*
 * Turns an answer typed in the wrong keyboard layout into a retry: the keyboard is switched to
 * check.latinLayout and the learner sees the converted word.
 */
#include "ui/learning/typed_answer_rescue.h"

#include "model/language/language_texts.h"
#include "model/shell/user_dialogs.h"
#include "platform/keyboard_layout.h"

namespace tamarel {

namespace {
constexpr int kInfoCaption = 405;
}  // namespace

bool RescueWrongLayout(UserDialogs& dialogs, const LanguageTexts& texts,
                       const TypedAnswerCheck& check) {
    // Any other verdict is left to the caller's normal handling of the answer.
    if (check.verdict != TypedVerdict::WrongLayout) return false;
    platform::KeyboardLayout::SetLayout(check.latinLayout);
    dialogs.ShowMessageText(texts.Text(kInfoCaption), WrongLayoutMessage(texts, check.converted));
    return true;
}

}  // namespace tamarel
