// The learning history that other trainers' files carry for an entry (a grade, a practice count,
// the last practice date), taken into a card's "П:", "О:" and "Д:" by one rule for every format.
#pragma once

#include <string>
#include <string_view>

#include "model/exchange/exchange_reader.h"

namespace tamarel {

struct LearningHistory {
    int grade = 0;     // the trainer's current grade (level, box): how far the entry is learned
    int count = 0;     // times practised
    std::string date;  // the last practice in the stored layout, or ""
};

// "2008-04-17", "2008-04-17T10:00:00" or "2008-04-17 10:00" in the stored layout ("08.04.17");
// "" when the text does not begin with a valid date in that form.
std::string StoredDateOfIsoDate(std::string_view text);

// The grade becomes "П:" and the date "Д:"; an entry practised but back at grade 0 gets "О:" 1,
// so that it is trained as a missed card. (The trainers' own error totals are lifetime counts:
// as "О:" they would mark every card that was ever missed.) The date is kept in `texts`.
void SetLearningHistory(ExchangeCard& card, const LearningHistory& history,
                        ExchangeTexts& texts);

}  // namespace tamarel
