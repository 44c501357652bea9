#include "model/database/text_fields.h"

#include <array>

#include "model/language/key_tables.h"

namespace tamarel {

std::string_view HeadOf(std::string_view text) {
    auto hash = text.find('#');
    return hash == std::string_view::npos ? text : text.substr(0, hash);
}

std::string_view TailOf(std::string_view text) {
    auto hash = text.find('#');
    return hash == std::string_view::npos ? text : text.substr(hash + 1);
}

namespace {

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// 256 flags: which bytes occur in `table`.
std::array<bool, 256> MembershipOf(std::string_view table) {
    std::array<bool, 256> in{};
    for (unsigned char c : table) in[c] = true;
    return in;
}

}  // namespace

BracketSplit TakeBrackets(std::string_view text) {
    BracketSplit result;
    result.text.assign(text);
    for (;;) {
        auto open = result.text.find('[');
        auto close = result.text.find(']');
        if (open == std::string::npos || close == std::string::npos || open > close) break;
        result.groups.append(result.text, open, close - open + 1);
        std::string joined(TrimRight(std::string_view(result.text).substr(0, open)));
        joined.append(result.text, close + 1);
        result.text = std::move(joined);
    }
    return result;
}

bool LatinMajority(std::string_view text) {
    static const auto latin = MembershipOf(key_tables::kLatinShort);
    static const auto cyrillic = MembershipOf(key_tables::kCyrillicLong);
    int latinCount = 0, cyrillicCount = 0;
    for (unsigned char c : text) {
        latinCount += latin[c];
        cyrillicCount += cyrillic[c];
    }
    return latinCount >= cyrillicCount;
}

}  // namespace tamarel
