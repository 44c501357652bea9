// The integrity check of a database file: what `tamarel --check FILE` prints.
#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/database/base_lines.h"

namespace tamarel {

struct FormatProblem {
    std::size_t line;     // 1-based, as an editor shows it
    std::string message;  // English, ASCII except quoted tags (UTF-8)
};

struct ThemeSummary {
    std::string name;  // HeadOf the "L:" value, cp1251
    std::size_t line;  // 1-based
    int cards;
};

struct FormatReport {
    std::vector<ThemeSummary> themes;
    int cards = 0;
    std::vector<FormatProblem> problems;
};

// Every broken rule of the file format: text before the first theme, a theme header line
// missing or out of order, a card without its "Д:", "П:", "О:" lines, a line outside any card,
// a content line with ":" in position 2, an unreadable date.
FormatReport CheckDatabaseFormat(const BaseLines& lines);

// What a database that breaks the rules says when it opens (cp1251, "|" for line breaks): the
// file name, the first problems and how many more there are; "" for a clean database.
std::string DamageNotice(const FormatReport& report, std::string_view fileName);

// Reads and checks the file, prints the report in UTF-8 to `out` (control characters in names
// escaped as \xNN) or why it cannot be read to `err`, and returns the exit code:
// 0 clean, 1 problems found, 2 the file cannot be read.
int RunFormatCheck(const std::filesystem::path& path, std::ostream& out, std::ostream& err);

}  // namespace tamarel
