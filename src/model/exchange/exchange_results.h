// The report that closes an export or an import: the lines the results window shows and the
// protocol file they can be appended to.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/database/dates.h"

namespace tamarel {

inline constexpr std::string_view kExportProtocolFile = "Prot_Exp.txt";
inline constexpr std::string_view kImportProtocolFile = "Prot_Imp.txt";
// Width of the rules above and below the protocol lines.
inline constexpr std::size_t kResultsRuleWidth = 100;

// One protocol line: the count right-aligned in 6 characters, " -", a TAB and the theme's name.
std::string ProtocolLine(int count, std::string_view themeName);

// The first line of the report: today as "dd.mm.yyyy", `text` (language text 751 or 754) with
// its "%s" replaced by `fileName`, and the database's path, joined by blanks.
std::string ResultsHeadLine(CivilDate today, std::string_view text, std::string_view fileName,
                            std::string_view databasePath);

// The report: the head line, a rule, the protocol lines sorted as text, a rule, and `totalText`
// followed by the total.
std::vector<std::string> ResultsLines(std::string_view headLine, std::vector<std::string> protocol,
                                      std::string_view totalText, int total);

// Appends the report and four empty lines to the protocol file (CR LF line ends), which is
// created when missing; an unreadable file counts as empty. Written through a temporary file.
// Returns "" or the file's name and the system's reason.
std::string AppendToProtocolFile(const std::filesystem::path& file,
                                 const std::vector<std::string>& report);

}  // namespace tamarel
