#include "model/shell/file_filters.h"

namespace tamarel {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<FileFilterEntry> ParseFileFilter(std::string_view text) {
    std::vector<FileFilterEntry> entries;
    const std::vector<std::string_view> parts = Split(text, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilterEntry entry;
        entry.description = std::string(Trimmed(parts[i]));
        for (std::string_view pattern : Split(parts[i + 1], ';')) {
            pattern = Trimmed(pattern);
            if (pattern.empty()) continue;
            entry.patterns.emplace_back(pattern == "*.*" ? "*" : pattern);
        }
        if (!entry.patterns.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace tamarel
