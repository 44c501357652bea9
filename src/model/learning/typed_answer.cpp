/*
 * Compares a typed answer with the right text. When that fails and the answer is not blank, it
 * tries the layout-converted form with the same matcher to tell a wrong-layout answer from a wrong
 * one.
 */
#include "model/learning/typed_answer.h"

#include "model/database/text_fields.h"
#include "model/language/codepage.h"
#include "model/language/keyboard_conversion.h"
#include "model/language/language_texts.h"

namespace tamarel {

namespace {

std::string Comparable(std::string_view text) {
    return UpperCp1251(TrimBlanks(text));
}

}  // namespace

bool SameAnswer(std::string_view typed, std::string_view right) {
    return Comparable(typed) == Comparable(HeadOf(right));
}

TypedAnswerCheck CheckTypedAnswer(std::string_view typed, std::string_view right,
                                  AnswerMatch same) {
    if (same(typed, right)) return {TypedVerdict::Right, {}, false};
    // A blank answer is wrong without trying the layout conversion.
    if (TrimBlanks(typed).empty()) return {};
    LayoutCorrection fixed = CorrectWrongLayout(typed);
    if (!same(fixed.text, right)) return {};
    return {TypedVerdict::WrongLayout, std::string(TrimBlanks(fixed.text)), fixed.latinLayout};
}

std::string WrongLayoutMessage(const LanguageTexts& texts, std::string_view converted) {
    return std::string(texts.Text(kWrongLayoutText)) + " " + std::string(converted);
}

}  // namespace tamarel
