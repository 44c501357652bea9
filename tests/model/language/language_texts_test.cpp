/*
 * Tests the storage of numbered texts and keyed blocks in LanguageTexts, and DrawOkCaption, which
 * picks an OK caption from the kOkCaptionsKey blocks through an injected random source.
 * ScriptedDraws supplies fixed answers and records the bound passed to each draw. Each case can
 * therefore check both the caption and the exact sequence of draws.
 */
#include "model/language/language_texts.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "model/language/cp1251_literal.h"

namespace tamarel {
namespace {

// A random source that answers from a script and records what it was asked.
struct ScriptedDraws {
    std::deque<int> answers;
    std::vector<int> asked;
    std::function<int(int)> Source() {
        return [this](int n) {
            asked.push_back(n);
            // Once the script runs out, every draw answers 0 instead of failing, and the bound is
            // still recorded.
            int a = answers.empty() ? 0 : answers.front();
            if (!answers.empty()) answers.pop_front();
            return a;
        };
    }
};

LanguageTexts WithOkCaptions() {
    LanguageTexts texts;
    // Block 0 holds seven entries, so the Message cases draw with bound 5 and AnswerMessage draws
    // with bound 7. Block 1 entries begin with a digit 1 or 2, which the expected captions show
    // stripped.
    texts.SetBlock(kOkCaptionsKey, 0, {"OK", "Fine", "Good", "Yes", "Right", "Sixth", "Seventh"});
    texts.SetBlock(kOkCaptionsKey, 1,
                   {"1Well,", "2try again", "3Oops", std::string("1Ну"_cp1251), "2and again"});
    return texts;
}

TEST(LanguageTexts, TextsAndBlocks) {
    LanguageTexts texts;
    texts.SetText(405, std::string("Внимание"_cp1251));
    EXPECT_EQ(texts.Text(405), "Внимание"_cp1251);
    EXPECT_EQ(texts.Text(406), "");
    EXPECT_TRUE(texts.Block(kKeyboardLayoutsKey, 0).empty());
    texts.SetBlock(kKeyboardLayoutsKey, 0, {"US", "RU"});
    EXPECT_EQ(texts.Block(kKeyboardLayoutsKey, 0).size(), 2u);
    texts.Clear();
    EXPECT_EQ(texts.Text(405), "");
}

TEST(LanguageTexts, OkCaptionDraws) {
    struct Case {
        std::string name;
        OkCaptionKind kind;
        std::deque<int> draws;
        std::string caption;
        std::vector<int> asked;
    } cases[] = {
        {"message: among the first five", OkCaptionKind::Message, {3}, "Yes", {5}},
        {"answer message: among all", OkCaptionKind::AnswerMessage, {6}, "Seventh", {7}},
        {"warning joins a 1 and a 2 entry",
         OkCaptionKind::Warning,
         {0, 4},
         "Well, and again",
         {5, 5}},
        {"warning: the same entry twice is not joined",
         OkCaptionKind::Warning,
         {0, 0},
         "Well,",
         {5, 5}},
        {"warning: second entry not a 2",
         OkCaptionKind::Warning,
         {3, 2},
         std::string("Ну"_cp1251),
         {5, 5}},
        {"warning: a 2 entry drawn first stands alone",
         OkCaptionKind::Warning,
         {1},
         "try again",
         {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraws draws{c.draws, {}};
        // For example, Warning with draws 0 then 4 takes "1Well," and then "2and again" and joins
        // them with a space into "Well, and again", asking bound 5 both times.
        EXPECT_EQ(DrawOkCaption(WithOkCaptions(), c.kind, draws.Source()), c.caption);
        EXPECT_EQ(draws.asked, c.asked);
    }
}

TEST(LanguageTexts, OkCaptionOfEmptyBlocksIsEmpty) {
    ScriptedDraws draws;
    for (auto kind : {OkCaptionKind::Message, OkCaptionKind::Warning})
        EXPECT_EQ(DrawOkCaption(LanguageTexts(), kind, draws.Source()), "");
    // With empty blocks the caption is empty and the source is never called.
    EXPECT_TRUE(draws.asked.empty());
}

}  // namespace
}  // namespace tamarel
