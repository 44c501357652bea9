/*
 * Checks how comparison scores become the grades of a text exercise and feed the running
 * statistics. Estimate scores a forward and a backward marked pair into TextEstimates and into a
 * pending copy of the statistics, and CommitEstimates applies that copy on save. A grade already
 * stored in the file is replaced in the sums rather than counted again.
 */
#include "model/exercises/text_estimate.h"

#include <gtest/gtest.h>

#include "model/exercises/text_comparison.h"

namespace tamarel {
namespace {

// Runs CompareTexts and keeps both marked texts as the pair that Estimate grades.
MarkedPair Compared(std::string_view reference, std::string_view answer) {
    ComparedTexts compared = CompareTexts(reference, answer);
    return {compared.reference, compared.answer};
}

// Each text of both pairs scores 5: forward gives 5 + 5 = 10 and backward (5 + 5) / 2 = 5, and the
// pending statistics count one of each.
TEST(TextEstimate, ForwardAddsTheTwoScoresAndBackwardTakesTheirMean) {
    TextEstimates estimates;
    Estimate(estimates, true, Compared("one two", "One, two!"), Compared("three", "three"), {});
    EXPECT_FLOAT_EQ(estimates.estimate1, 10.0f);
    EXPECT_FLOAT_EQ(estimates.estimate2, 5.0f);
    EXPECT_EQ(estimates.pending, (ComparisonStatistics{1, 1, 10.0f, 5.0f}));
}

TEST(TextEstimate, AnEmptyAnswerGradesTheMarkedReferenceOnly) {
    TextEstimates estimates;
    // "`the cat" scores 0.625, the empty answer 5: 5.625 written with one decimal.
    Estimate(estimates, true, Compared("the cat", ""), std::nullopt, {});
    EXPECT_FLOAT_EQ(estimates.estimate1, 5.6f);
}

// Passing false zeroes the forward grade even for matching texts. The pending statistics stay
// equal to the running ones, stored grade and all.
TEST(TextEstimate, WithoutATranslationTheForwardDirectionCountsNothing) {
    TextEstimates estimates = TextEstimates::FromFile(7.5f, 0.0f);
    ComparisonStatistics running{3, 0, 20.0f, 0.0f};
    Estimate(estimates, false, Compared("a", "a"), std::nullopt, running);
    EXPECT_FLOAT_EQ(estimates.estimate1, 0.0f);
    EXPECT_EQ(estimates.pending, running);
}

// The stored 6 is already inside the running sum 16, so the new 10 replaces it: 16 − 6 + 10 = 20,
// with the count unchanged at 2. Committing copies the pending sums and makes 10 the stored grade.
TEST(TextEstimate, ReEstimatingASavedExerciseReplacesItsShareOfTheSum) {
    TextEstimates estimates = TextEstimates::FromFile(6.0f, 0.0f);
    ComparisonStatistics running{2, 0, 16.0f, 0.0f};
    Estimate(estimates, true, Compared("a b", "a b"), std::nullopt, running);
    EXPECT_EQ(estimates.pending, (ComparisonStatistics{2, 0, 20.0f, 0.0f}));

    CommitEstimates(estimates, running);
    EXPECT_EQ(running, (ComparisonStatistics{2, 0, 20.0f, 0.0f}));
    EXPECT_FLOAT_EQ(estimates.storedEstimate1, 10.0f);
}

// A first backward grade of 5 adds to the count and the sum: 1 + 1 = 2 and 4 + 5 = 9. After the
// commit that grade counts as stored, so the later estimate for "a b" against "a c" changes only
// the sum.
TEST(TextEstimate, ANewExerciseCountsOnceAndThenAsStored) {
    TextEstimates estimates;
    ComparisonStatistics running{1, 1, 8.0f, 4.0f};
    Estimate(estimates, true, std::nullopt, Compared("a", "a"), running);
    CommitEstimates(estimates, running);
    EXPECT_EQ(running, (ComparisonStatistics{1, 2, 8.0f, 9.0f}));
    EXPECT_TRUE(estimates.stored2);
    EXPECT_FALSE(estimates.stored1);

    // A second estimate after the save replaces the share instead of counting again.
    Estimate(estimates, true, std::nullopt, Compared("a b", "a c"), running);
    CommitEstimates(estimates, running);
    EXPECT_EQ(running.count2, 2);
    EXPECT_FLOAT_EQ(running.sum2, 4.0f + estimates.estimate2);
}

// Committing with nothing estimated leaves the running statistics alone, even though the file held
// a grade.
TEST(TextEstimate, ASaveWithoutAnEstimateLeavesTheStatistics) {
    TextEstimates estimates = TextEstimates::FromFile(4.0f, 0.0f);
    ComparisonStatistics running{5, 5, 30.0f, 20.0f};
    CommitEstimates(estimates, running);
    EXPECT_EQ(running, (ComparisonStatistics{5, 5, 30.0f, 20.0f}));
}

// A stored grade of 0 counts as absent, so only the backward grade is treated as stored.
TEST(TextEstimate, AStoredEstimateBelowAHundredthDoesNotCount) {
    TextEstimates estimates = TextEstimates::FromFile(0.0f, 3.5f);
    EXPECT_FALSE(estimates.stored1);
    EXPECT_TRUE(estimates.stored2);
}

// Halves go up, so 0.25 becomes 0.3 and 1.75 becomes 1.8, while 3.125 goes down to 3.1.
TEST(TextEstimate, RoundsHalvesUpToOneDecimal) {
    const struct {
        float value;
        float rounded;
    } cases[] = {{0.25f, 0.3f}, {1.75f, 1.8f}, {3.125f, 3.1f}, {10.0f, 10.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(RoundToTenth(c.value), c.rounded);
    }
}

// A zero count yields 0 rather than a division; otherwise the result is sum / count, here 12 / 4 =
// 3.
TEST(TextEstimate, AverageIsZeroWithoutACount) {
    EXPECT_FLOAT_EQ(AverageOf(12.0f, 0), 0.0f);
    EXPECT_FLOAT_EQ(AverageOf(12.0f, 4), 3.0f);
}

}  // namespace
}  // namespace tamarel
