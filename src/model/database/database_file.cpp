#include "model/database/database_file.h"

#include "model/database/tags.h"
#include "model/shell/file_io.h"

namespace tamarel {
namespace {

// Editors that save UTF-8 may put a byte-order mark in front of the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LoadedDatabase ReadDatabaseFile(const std::filesystem::path& path) {
    LoadedDatabase result;
    FileBytes bytes = ReadWholeFile(path);
    if (!bytes.ok()) {
        result.error = bytes.error;
        return result;
    }
    result.lines = BaseLines::FromFileBytes(std::move(bytes.data), bytes.size);
    // The mark would hide the first theme's "L:"; the file is written back without it.
    if (!result.lines.empty() && result.lines[0].starts_with(kByteOrderMark))
        result.lines.Replace(0, std::string(result.lines[0].substr(kByteOrderMark.size())));
    return result;
}

std::string WriteDatabaseFile(const std::filesystem::path& path, const BaseLines& lines) {
    return WriteFileSafely(path, [&](const auto& write) {
        bool ok = true;
        lines.WriteFileBytes([&](const char* data, std::size_t size) { ok = ok && write(data, size); });
        return ok;
    });
}

bool LooksLikeDatabase(std::string_view bytes) {
    // Blank lines and blanks before the first theme do not make it anything else either.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && bytes.substr(start, 2) == tags::kName;
}

}  // namespace tamarel
