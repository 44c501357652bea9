/*
 * Converts dates that begin "YYYY-MM-DD" into the stored date layout, and maps a trainer's grade,
 * practice count and last date onto an exchange card's repetitions, errors and date.
 */
#include "model/exchange/learning_history.h"

#include <algorithm>

#include "model/database/dates.h"
#include "model/database/text_fields.h"

namespace tamarel {

std::string StoredDateOfIsoDate(std::string_view text) {
    // The text must start with "YYYY-MM-DD". A time part may follow only after a "T" or a blank.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return "";
    if (text.size() > 10 && text[10] != 'T' && text[10] != ' ') return "";
    auto part = [&](std::size_t at, std::size_t size) {
        const std::string_view digits = text.substr(at, size);
        const bool allDigits =
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        // A field holding any non-digit yields 0 instead of its leading digits.
        return allDigits ? LeadingInteger(digits).value_or(0) : 0;
    };
    const std::string stored =
        FormatDate(kStoredDateLayout, CivilDate{part(0, 4), part(5, 2), part(8, 2)});
    // Formatting and then parsing the result back gives "" whenever the stored text does not parse
    // as a date.
    return ParseStoredDate(stored) ? stored : "";
}

void SetLearningHistory(ExchangeCard& card, const LearningHistory& history,
                        ExchangeTexts& texts) {
    card.repetitions = std::max(0, history.grade);
    // For example, grade 0 with count 3 gives errors 1, grade 2 gives errors 0, and a negative
    // grade with a count gives repetitions 0 and errors 1.
    card.errors = history.grade <= 0 && history.count > 0 ? 1 : 0;
    card.date = texts.Keep(history.date);
}

}  // namespace tamarel
