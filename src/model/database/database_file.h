// Reading and writing the database file: cp1251 lines, CR LF after every line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/database/base_lines.h"
#include "model/shell/file_fingerprint.h"
#include "model/shell/file_io.h"

namespace tamarel {

struct LoadedDatabase {
    BaseLines lines;
    std::string error;            // empty when the file was read
    FileFingerprint fingerprint;  // of the file as read
    bool ok() const { return error.empty(); }
};

LoadedDatabase ReadDatabaseFile(const std::filesystem::path& path);

// Writes through a temporary file and a rename; returns "" or the error.
std::string WriteDatabaseFile(const std::filesystem::path& path, const BaseLines& lines);

struct DatabaseWrite {
    int error = 0;                // 0 or the system's error number
    FileFingerprint fingerprint;  // of the file as written, when error is 0
    bool ok() const { return error == 0; }
};

// WriteDatabaseFile that also tells what the written file looks like on disk.
DatabaseWrite WriteDatabaseFileAndFingerprint(const std::filesystem::path& path,
                                              const BaseLines& lines,
                                              WriteMode mode = WriteMode::Replace);

// True when a file's content is a database rather than settings: its first line that is not
// blank begins "L:" (after a UTF-8 byte-order mark and blanks, if any).
bool LooksLikeDatabase(std::string_view bytes);

// Why a file cannot be opened as a database, found without reading more than its first bytes.
enum class CandidateProblem {
    None,
    Missing,
    Folder,
    Unreadable,   // `reason` says why
    Empty,        // 0 bytes
    NotDatabase,  // does not begin with a theme line "L:" (a picture, a settings file ...)
};

struct DatabaseCandidate {
    CandidateProblem problem = CandidateProblem::None;
    std::string reason;  // the system's reason for Unreadable
    bool ok() const { return problem == CandidateProblem::None; }
};

// Checks a file the user chose to open before the database now open is closed, so that a wrong
// choice leaves it and its unsaved changes as they are.
DatabaseCandidate CheckDatabaseCandidate(const std::filesystem::path& path);

inline constexpr std::string_view kDefaultDatabaseName = "DBEngl.tl";

}  // namespace tamarel
