// Whole-file reading and safe writing, with errors as values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tamarel {

// What the system tells about a file without reading it (a symbolic link is followed).
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;  // since the epoch
    std::int64_t modifiedNanoseconds = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of `path` now; `exists` is false when there is nothing at `path`.
FileStamp StampOf(const std::filesystem::path& path);

struct FileBytes {
    std::unique_ptr<char[]> data;  // size + 1 bytes, the last one 0
    std::size_t size = 0;
    std::string error;  // empty when the file was read
    FileStamp stamp;    // of the file as it was opened for reading
    bool ok() const { return error.empty(); }
};

FileBytes ReadWholeFile(const std::filesystem::path& path);

// Gets the pieces of a file's content in order: write(pointer, size) for each, returning
// false when a piece could not be written.
using ContentWriter =
    std::function<bool(const std::function<bool(const char*, std::size_t)>& write)>;

enum class WriteMode {
    Replace,    // the new file takes the place of whatever file has the name
    CreateNew,  // fails with EEXIST when the name is taken, even when it is taken meanwhile
};

// The outcome of a safe write: 0 or the system's error number, and the stamp of the file as
// written (valid when the write succeeded).
struct FileWrite {
    int error = 0;
    FileStamp stamp;
    bool ok() const { return error == 0; }
};

// Writes a temporary file with a name of its own in the same folder (see kSaveTemporaryMarker),
// flushes it to the disk, renames it to `path` and syncs the folder, so a failure at any point
// leaves the old file whole. When `path` is a symbolic link, the file it points to is replaced
// and the link stays. The write is refused before anything is created when WriteRefusal says so.
FileWrite WriteFileAtomically(const std::filesystem::path& path, const ContentWriter& content,
                              WriteMode mode = WriteMode::Replace);

// WriteFileAtomically with the error as text: "" or `path` + ": " + the system's reason.
std::string WriteFileSafely(const std::filesystem::path& path, const ContentWriter& content);
std::string WriteFileSafely(const std::filesystem::path& path, const std::string& content);

// The system's reason for an error number, in English ("Permission denied").
std::string SystemErrorText(int error);

// 0 when a save may replace the file at `path` (following symbolic links), or create it when it
// is missing; otherwise the error number to report. A file or folder without any write
// permission bit is refused with EACCES also for the superuser, whom the system would let
// through: a file made read-only is meant to stay as it is. A folder at `path` gives EISDIR.
int WriteRefusal(const std::filesystem::path& path);

// Makes `backup` hold the bytes of `original` as they are now: a second name for the same file
// when the file system allows it (the next safe write of `original` gives that a new file, so
// the backup keeps the old bytes), else a copy. The old backup is replaced only once the new one
// is complete, and `original` is never missing meanwhile. Returns 0 or the error number.
int BackUpFile(const std::filesystem::path& original, const std::filesystem::path& backup);

// Every temporary file of a save carries this in its name: "<file name>" + marker + "<process
// id>-<number>". One that is still there after its program ended is a leftover of a killed save.
inline constexpr std::string_view kSaveTemporaryMarker = ".tamarel-save-";

// Removes from `folder` the temporary files of saves whose program no longer runs (or whose
// process id is this program's, which is not saving while it starts). Other files stay.
void RemoveSaveLeftovers(const std::filesystem::path& folder);

// True when a file can be created at `path` (which must not exist yet): its folder passes the
// same check as a save (WriteRefusal), and the probe file is removed again at once.
bool CanCreateFile(const std::filesystem::path& path);

}  // namespace tamarel
