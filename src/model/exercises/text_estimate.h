// The grades of a text translation exercise and the running averages over all exercises.
//
// Estimate 1 grades the forward direction (0 to 10: the scores of the marked reference and of
// the marked answer added), estimate 2 the backward one (0 to 5: their mean). Each saved
// exercise counts once in the averages: estimating it again replaces its share of the sum.
// Nothing reaches the running statistics before the exercise file was saved.
#pragma once

#include <optional>
#include <string>

namespace tamarel {

// Kept in the settings file (comparisonCount1/2, comparisonSum1/2).
struct ComparisonStatistics {
    int count1 = 0;
    int count2 = 0;
    float sum1 = 0;
    float sum2 = 0;
    friend bool operator==(const ComparisonStatistics&, const ComparisonStatistics&) = default;
};

// The marked texts of one direction, as the comparison step left them.
struct MarkedPair {
    std::string reference;  // marked with kReferenceMarker
    std::string answer;     // marked with kAnswerMarker
};

// An estimate below this reads as "not stored" when a file is opened.
inline constexpr float kLeastStoredEstimate = 0.01f;

struct TextEstimates {
    float estimate1 = 0;  // the current grades
    float estimate2 = 0;
    float storedEstimate1 = 0;  // as read from or last written to the exercise file
    float storedEstimate2 = 0;
    bool stored1 = false;  // the stored grade already counts in the running statistics
    bool stored2 = false;
    // The statistics as they become when the exercise is saved; none before the first Estimate.
    std::optional<ComparisonStatistics> pending;

    // After opening a file: both grades as read, stored when at least kLeastStoredEstimate.
    static TextEstimates FromFile(float estimate1, float estimate2);
};

// `value` rounded to one decimal the way "%3.1f" writes it (with 1e-7 added against binary
// fractions just below a half).
float RoundToTenth(float value);

// The grades from the marked texts: a direction without marked texts keeps its stored grade.
// Without a translation text the forward grade is 0 and counts nothing. Sets `pending` from
// `running`.
void Estimate(TextEstimates& estimates, bool hasTranslation,
              const std::optional<MarkedPair>& forward, const std::optional<MarkedPair>& backward,
              const ComparisonStatistics& running);

// After a successful save: the grades now count as stored and the running statistics take the
// pending values (they stay as they are when nothing was estimated).
void CommitEstimates(TextEstimates& estimates, ComparisonStatistics& running);

// pending sum / pending count, 0 without a count.
float AverageOf(float sum, int count);

}  // namespace tamarel
