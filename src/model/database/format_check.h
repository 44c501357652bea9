// The integrity check of a database file: what `tamarel --check FILE` prints.
#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "model/database/base_lines.h"

namespace tamarel {

struct FormatProblem {
    std::size_t line;     // 1-based, as an editor shows it
    std::string message;  // English, ASCII except quoted database text (cp1251)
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

// Reads and checks the file, prints the report in UTF-8 and returns the exit code:
// 0 clean, 1 problems found, 2 the file cannot be read.
int RunFormatCheck(const std::filesystem::path& path, std::ostream& out);

}  // namespace tamarel
