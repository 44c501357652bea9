/*
 * Tests CheckTypedAnswer, which compares a typed answer with the right text and tells a plain miss
 * from a word typed in the other keyboard layout. It also tests WrongLayoutMessage, which joins
 * the layout text with the meant word.
 */
#include "model/learning/typed_answer.h"

#include <gtest/gtest.h>

#include "model/language/cp1251_literal.h"
#include "model/language/language_texts.h"

namespace tamarel {
namespace {

// Surrounding spaces, letter case and text after "#" in the right answer are ignored. A layout
// rescue converts the typed keys and keeps the typed case, so " GHBDTN " becomes the right word in
// capitals. latinLayout is set when the meant word is in Latin letters; converted stays empty for
// the other verdicts.
TEST(TypedAnswer, AnAnswerTypedInTheWrongLayoutIsRescuedAndAWrongOneCounts) {
    struct Case {
        std::string_view typed, right;
        TypedVerdict verdict;
        std::string_view converted;
        bool latin;
    } cases[] = {
        {"ghbdtn", "привет"_cp1251, TypedVerdict::WrongLayout, "привет"_cp1251, false},
        {"руддщ"_cp1251, "hello", TypedVerdict::WrongLayout, "hello", true},
        {" GHBDTN ", "Привет#greeting"_cp1251, TypedVerdict::WrongLayout, "ПРИВЕТ"_cp1251, false},
        {"Hello ", "hello#a greeting", TypedVerdict::Right, "", false},
        {"привет"_cp1251, "ПРИВЕТ"_cp1251, TypedVerdict::Right, "", false},
        {"helo", "hello", TypedVerdict::Wrong, "", false},
        {"ghbdtn", "пока"_cp1251, TypedVerdict::Wrong, "", false},
        {"", "hello", TypedVerdict::Wrong, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " / " + std::string(c.right));
        const TypedAnswerCheck check = CheckTypedAnswer(c.typed, c.right);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.converted, c.converted);
        if (c.verdict == TypedVerdict::WrongLayout) {
            EXPECT_EQ(check.latinLayout, c.latin);
        }
    }
}

TEST(TypedAnswer, TheMessageNamesTheWordAsMeant) {
    LanguageTexts texts;
    texts.SetText(kWrongLayoutText, "Wrong keyboard layout! You meant:");
    // The message is the stored text, one space, then the word.
    EXPECT_EQ(WrongLayoutMessage(texts, "hello"), "Wrong keyboard layout! You meant: hello");
}

}  // namespace
}  // namespace tamarel
