// A typed answer checked against the right text. An answer that is wrong only because it was
// typed in the other keyboard layout ("ghbdtn" for "привет") is not counted as an error: the
// learner is told, sees the word as meant, and answers again in the right layout.
#pragma once

#include <string>
#include <string_view>

namespace tamarel {

class LanguageTexts;

// Language text: the keyboard layout was wrong; the converted word follows it.
inline constexpr int kWrongLayoutText = 444;

enum class TypedVerdict { Right, WrongLayout, Wrong };

struct TypedAnswerCheck {
    TypedVerdict verdict = TypedVerdict::Wrong;
    std::string converted;     // WrongLayout: the answer as the learner meant it
    bool latinLayout = false;  // WrongLayout: the layout to type in (US when true)
};

// Both texts compared without surrounding blanks and without regard to case (cp1251); the right
// text's comment (from its "#" on) is not part of the answer.
bool SameAnswer(std::string_view typed, std::string_view right);

// Whether a typed answer matches the right text; an exercise with rules of its own (letters
// only, punctuation joined) passes its own.
using AnswerMatch = bool (*)(std::string_view typed, std::string_view right);

// Right, or typed in the wrong layout (its key-position conversion, CorrectWrongLayout, is right),
// or wrong. An empty answer is never a wrong-layout one.
TypedAnswerCheck CheckTypedAnswer(std::string_view typed, std::string_view right,
                                  AnswerMatch same = SameAnswer);

// What the learner is told: language text kWrongLayoutText and the word as meant.
std::string WrongLayoutMessage(const LanguageTexts& texts, std::string_view converted);

}  // namespace tamarel
