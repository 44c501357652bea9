/*
 * Computes the two grades of a text exercise and a pending copy of the running statistics that
 * reaches the caller's statistics only after a save. FromFile seeds the grades from the file,
 * Estimate rescores each direction that has marked texts and works out the pending sums and counts
 * through EstimateDirection, and CommitEstimates hands the pending values over and marks the
 * grades as stored. Estimate must run before CommitEstimates, which does nothing while no pending
 * value exists.
 */
#include "model/exercises/text_estimate.h"

#include <charconv>
#include <string>

#include "model/exercises/text_comparison.h"
#include "model/exercises/text_exercise_file.h"

namespace tamarel {
namespace {

constexpr double kRoundingNudge = 1e-7;
// Halves the backward score, so that grade takes half the range of the forward one.
constexpr float kBackwardWeight = 0.5f;

// A direction's raw score: the MarkedScore of the marked reference added to that of the marked
// answer.
float ScoreOf(const MarkedPair& marks) {
    return MarkedScore(marks.reference, kReferenceMarker) +
           MarkedScore(marks.answer, kAnswerMarker);
}

// One direction: the new grade, and its share in the pending sum and count.
void EstimateDirection(float grade, float stored, bool counted, float runningSum, int runningCount,
                       float& current, float& pendingSum, int& pendingCount) {
    current = grade;
    if (counted) {
        // A grade that already counts replaces its old share, and the count stays as copied from
        // running. Example: sum 30, count 4, stored 7.5, new 8.0 gives 30.5 with count 4.
        pendingSum = grade + (runningSum - stored);
    } else {
        // A first grade is added and counted. Example: sum 30, count 4, new 8.0 gives 38.0 with
        // count 5.
        pendingSum = runningSum + grade;
        pendingCount = runningCount + 1;
    }
}

}  // namespace

TextEstimates TextEstimates::FromFile(float estimate1, float estimate2) {
    TextEstimates estimates;
    estimates.estimate1 = estimates.storedEstimate1 = estimate1;
    estimates.estimate2 = estimates.storedEstimate2 = estimate2;
    // A grade written as 0.0 for an exercise that was never estimated is below the threshold, so
    // it is not subtracted later.
    estimates.stored1 = estimate1 >= kLeastStoredEstimate;
    estimates.stored2 = estimate2 >= kLeastStoredEstimate;
    return estimates;
}

// Formats to one decimal and parses the text back, so the grade equals what the file will hold.
// Example: 0.15f is 0.1499999976; with the nudge it becomes 0.1500000976 and writes "0.2".
float RoundToTenth(float value) {
    // The nudge is added in double precision: in single precision it would vanish above 1.
    std::string text = EstimateText(static_cast<double>(value) + kRoundingNudge);
    float rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

void Estimate(TextEstimates& estimates, bool hasTranslation,
              const std::optional<MarkedPair>& forward, const std::optional<MarkedPair>& backward,
              const ComparisonStatistics& running) {
    // Starting values for directions without marks: the stored grade, or 0 when nothing is stored
    // or there is no translation.
    estimates.estimate1 = estimates.stored1 && hasTranslation ? estimates.storedEstimate1 : 0;
    estimates.estimate2 = estimates.stored2 ? estimates.storedEstimate2 : 0;
    // Pending starts as a copy of running, so an unestimated direction leaves its sum and count as
    // they were.
    estimates.pending = running;
    if (forward) {
        if (hasTranslation)
            EstimateDirection(RoundToTenth(ScoreOf(*forward)), estimates.storedEstimate1,
                              estimates.stored1, running.sum1, running.count1, estimates.estimate1,
                              estimates.pending->sum1, estimates.pending->count1);
        else
            estimates.estimate1 = 0;
    }
    if (backward)
        EstimateDirection(RoundToTenth(ScoreOf(*backward) * kBackwardWeight),
                          estimates.storedEstimate2, estimates.stored2, running.sum2,
                          running.count2, estimates.estimate2, estimates.pending->sum2,
                          estimates.pending->count2);
}

void CommitEstimates(TextEstimates& estimates, ComparisonStatistics& running) {
    if (!estimates.pending) return;
    // A count that grew means this grade was just added, so the next Estimate replaces it instead
    // of adding it again.
    if (running.count1 < estimates.pending->count1) estimates.stored1 = true;
    if (running.count2 < estimates.pending->count2) estimates.stored2 = true;
    // The stored grades become the committed ones, so the next Estimate subtracts exactly what was
    // added.
    estimates.storedEstimate1 = estimates.estimate1;
    estimates.storedEstimate2 = estimates.estimate2;
    // pending is kept, so committing twice without a new Estimate sets running to the same values
    // again.
    running = *estimates.pending;
}

float AverageOf(float sum, int count) {
    // A count of 0 gives 0 instead of a division by zero.
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

}  // namespace tamarel
