// Reading and writing the database file: cp1251 lines, CR LF after every line.
#pragma once

#include <filesystem>
#include <string>

#include "model/database/base_lines.h"

namespace tamarel {

struct LoadedDatabase {
    BaseLines lines;
    std::string error;  // empty when the file was read
    bool ok() const { return error.empty(); }
};

LoadedDatabase ReadDatabaseFile(const std::filesystem::path& path);

// Writes through a temporary file and a rename; returns "" or the error.
std::string WriteDatabaseFile(const std::filesystem::path& path, const BaseLines& lines);

// True when a file's content is a database rather than settings: its first line that is not
// blank begins "L:" (after a UTF-8 byte-order mark and blanks, if any).
bool LooksLikeDatabase(std::string_view bytes);

inline constexpr std::string_view kDefaultDatabaseName = "DBEngl.tl";

}  // namespace tamarel
