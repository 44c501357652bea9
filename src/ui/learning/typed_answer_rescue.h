// The exercises that take a typed answer check it with CheckTypedAnswer; an answer typed in the
// wrong keyboard layout is not counted but rescued here.
#pragma once

#include "model/learning/typed_answer.h"

namespace tamarel {

class UserDialogs;

// For a wrong-layout answer: the learner is told so with the word as meant (language text
// kWrongLayoutText), the keyboard layout is switched to the one the word wants, and true says
// the answer is to be typed again without counting. False for any other answer.
bool RescueWrongLayout(UserDialogs& dialogs, const LanguageTexts& texts,
                       const TypedAnswerCheck& check);

}  // namespace tamarel
