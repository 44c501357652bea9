// Whole-file reading and safe writing, with errors as values.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tamarel {

struct FileBytes {
    std::unique_ptr<char[]> data;  // size + 1 bytes, the last one 0
    std::size_t size = 0;
    std::string error;  // empty when the file was read
    bool ok() const { return error.empty(); }
};

FileBytes ReadWholeFile(const std::filesystem::path& path);

// Gets the pieces of a file's content in order: write(pointer, size) for each, returning
// false when a piece could not be written.
using ContentWriter = std::function<bool(const std::function<bool(const char*, std::size_t)>& write)>;

// Writes a temporary file in the same folder, flushes it to the disk, renames it over `path`
// and syncs the folder, so a failure at any point leaves the old file whole. When `path` is a
// symbolic link, the file it points to is replaced and the link stays. Returns "" or the error.
std::string WriteFileSafely(const std::filesystem::path& path, const ContentWriter& content);
std::string WriteFileSafely(const std::filesystem::path& path, const std::string& content);

}  // namespace tamarel

namespace tamarel {

// True when a file can be created at `path` (which must not exist yet); the probe file is
// removed again at once.
bool CanCreateFile(const std::filesystem::path& path);

}  // namespace tamarel
