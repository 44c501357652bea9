/*
 * Turns the "|"-separated filter text of a language file into described pattern lists, and picks
 * the entry that the any-file use of the exchange dialog selects.
 */
#include "model/shell/file_filters.h"

#include "model/database/text_fields.h"

namespace tamarel {

namespace {

// Empty parts are kept: "a||b" gives "a", "", "b", and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

}  // namespace

std::vector<FileFilterEntry> ParseFileFilter(std::string_view text) {
    std::vector<FileFilterEntry> entries;
    const std::vector<std::string_view> parts = Split(text, '|');
    // Parts pair up as description and patterns; an odd last part is dropped, so five parts give
    // two entries.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilterEntry entry;
        entry.description = std::string(TrimBlanks(parts[i]));
        for (std::string_view pattern : Split(parts[i + 1], ';')) {
            pattern = TrimBlanks(pattern);
            if (pattern.empty()) continue;
            entry.patterns.emplace_back(pattern == "*.*" ? "*" : pattern);
        }
        if (!entry.patterns.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

int AnyFileFilterEntry(const std::vector<FileFilterEntry>& entries) {
    // With more than three entries the fourth is chosen; otherwise the first entry that has "*",
    // else entry 0.
    if (static_cast<int>(entries.size()) > kAnyFileFilterIndex) return kAnyFileFilterIndex;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (const std::string& pattern : entries[i].patterns)
            if (pattern == "*") return static_cast<int>(i);
    }
    return 0;
}

}  // namespace tamarel
