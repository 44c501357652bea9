#include "model/database/database_file.h"

#include "model/database/tags.h"
#include "model/shell/file_io.h"

namespace tamarel {

LoadedDatabase ReadDatabaseFile(const std::filesystem::path& path) {
    LoadedDatabase result;
    FileBytes bytes = ReadWholeFile(path);
    if (!bytes.ok()) {
        result.error = bytes.error;
        return result;
    }
    result.lines = BaseLines::FromFileBytes(std::move(bytes.data), bytes.size);
    return result;
}

std::string WriteDatabaseFile(const std::filesystem::path& path, const BaseLines& lines) {
    return WriteFileSafely(path, [&](const auto& write) {
        bool ok = true;
        lines.WriteFileBytes([&](const char* data, std::size_t size) { ok = ok && write(data, size); });
        return ok;
    });
}

bool LooksLikeDatabase(std::string_view bytes) { return bytes.substr(0, 2) == tags::kName; }


}  // namespace tamarel
