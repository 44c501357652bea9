// A card's content lines read from an exchange, KVTML or word-list file, as strings that a test
// compares and prints.
#pragma once

#include <string>
#include <vector>

#include "model/exchange/exchange_reader.h"

namespace tamarel::testing {

inline std::vector<std::string> ContentOf(const ExchangeCard& card) {
    return {card.content.begin(), card.content.end()};
}

}  // namespace tamarel::testing
