/*
 * Tests keyboard-layout conversion. It covers retyping a word that was typed under the wrong
 * layout, converting text key by key between the Latin and Cyrillic key tables, choosing the
 * layout a texts column wants, and the special-letter labels unpacked from a theme's options.
 */
#include "model/language/keyboard_conversion.h"

#include <gtest/gtest.h>

#include "model/database/theme_settings.h"
#include "model/language/cp1251_literal.h"
#include "model/language/key_tables.h"

namespace tamarel {
namespace {

TEST(KeyboardConversion, AWordTypedInTheWrongLayoutGoesBackAndForth) {
    // A Latin word is turned into Cyrillic, and latinLayout tells which layout the result belongs
    // to; converting that back restores the Latin word.
    const LayoutCorrection russian = CorrectWrongLayout("ghbdtn");
    EXPECT_EQ(russian.text, "привет"_cp1251);
    EXPECT_FALSE(russian.latinLayout);
    const LayoutCorrection latin = CorrectWrongLayout(russian.text);
    EXPECT_EQ(latin.text, "ghbdtn");
    EXPECT_TRUE(latin.latinLayout);
    EXPECT_EQ(CorrectWrongLayout("руддщ"_cp1251).text, "hello");
}

TEST(KeyboardConversion, ConvertByKeysTakesTheFirstOccurrenceAndLeavesOthers) {
    using namespace key_tables;
    // "." stands twice in the Cyrillic long table; the first is the "/" key.
    EXPECT_EQ(ConvertByKeys(".", kCyrillicLong, kLatinLong), "/");
    // Characters that are not in the source table, here the blank, the digit and "!", pass through
    // unchanged.
    EXPECT_EQ(ConvertByKeys("a 1!", kLatinShort, kCyrillicShort), "ф 1!"_cp1251);
    EXPECT_EQ(ConvertByKeys("", kLatinShort, kCyrillicShort), "");
}

TEST(KeyboardConversion, TheFirstTextsColumnWantsTheRussianLayout) {
    struct Case {
        int column;
        bool swapped, latin;
    } cases[] = {{0, false, false}, {1, false, true}, {0, true, true}, {1, true, false}};
    for (const Case& c : cases) {
        // Traces the case as two digits, the column and then the swapped flag, so column 1 swapped
        // shows as 11.
        SCOPED_TRACE(c.column * 10 + c.swapped);
        // Swapping the columns flips which column wants the Latin layout.
        EXPECT_EQ(LatinLayoutForColumn(c.column, c.swapped), c.latin);
    }
}

TEST(KeyboardConversion, SpecialLetterLabelsAreTheFirstSixteenLetters) {
    ThemeSettings theme;
    EXPECT_TRUE(SpecialLetterLabels(theme).empty());  // no letters defined
    // The letter field starts after the first "#"; its four letter bytes fill the first labels,
    // and the fifth label is a blank taken from the field's padding.
    UnpackThemeOptions("#\xE4\xF6\xFC\xDF                Arial#0#204Verdana#0919", theme);
    const std::vector<char> labels = SpecialLetterLabels(theme);
    ASSERT_EQ(labels.size(), 16u);
    EXPECT_EQ(labels[1], '\xF6');
    EXPECT_EQ(labels[3], '\xDF');
    EXPECT_EQ(labels[4], ' ');
}

}  // namespace
}  // namespace tamarel
