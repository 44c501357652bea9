#include "model/shell/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace tamarel {

namespace {

std::string Describe(const std::filesystem::path& path, int error) {
    return path.string() + ": " + SystemErrorText(error);
}

// Files larger than this are not a database or a text the program could show.
constexpr std::size_t kLargestReadableFile = std::size_t{1} << 31;

// Pieces in which a file is copied.
constexpr std::size_t kCopyPiece = std::size_t{1} << 20;

// Any of the read-write-execute write bits of owner, group and others.
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

// The file a write to `path` must replace: a symbolic link is followed (link by link, as the
// system does) so that the link stays a link and the data lands where it points.
std::filesystem::path FileBehindLinks(const std::filesystem::path& path) {
    constexpr int kMostLinks = 40;  // the system's own limit for a path
    std::filesystem::path target = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error)) break;
        std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Makes a rename inside `folder` durable. Some file systems cannot sync a folder; the file
// itself is already in place then, so a failure here is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

FileStamp StampFrom(const struct stat& info) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return stamp;
}

// 0 when `path` may be written (`access` W_OK, or W_OK | X_OK for a folder) and carries a write
// bit; the bit test is what refuses the superuser, for whom access() always succeeds.
int AccessRefusal(const std::filesystem::path& path, int access) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return errno;
    if (::faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) != 0) return errno;
    if ((info.st_mode & kAnyWriteBit) == 0) return EACCES;
    return 0;
}

int FolderRefusal(const std::filesystem::path& folder) {
    return AccessRefusal(folder, W_OK | X_OK);
}

// WriteRefusal for a path whose links are already followed.
int RefusalOfTarget(const std::filesystem::path& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return EISDIR;
        if (!S_ISREG(info.st_mode)) return EPERM;
        if (int refusal = AccessRefusal(target, W_OK); refusal != 0) return refusal;
    } else if (errno != ENOENT) {
        return errno;
    }
    return FolderRefusal(FolderOf(target));
}

// A name beside `file` that no other file has: "<name>.tamarel-save-<pid>-<n>".
std::filesystem::path TemporaryName(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path name = file;
    name += std::string(kSaveTemporaryMarker) + std::to_string(::getpid()) + "-" +
            std::to_string(counter++);
    return name;
}

// Runs `make(name)` with fresh temporary names beside `file` until it does not fail with EEXIST
// (a leftover of a killed save, whatever its permissions, never blocks). Returns 0 or the error.
template <typename Make>
int WithFreeTemporaryName(const std::filesystem::path& file, std::filesystem::path& name,
                          Make&& make) {
    constexpr int kMostAttempts = 1000;
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        name = TemporaryName(file);
        if (make(name)) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Moves `from` to `to` unless `to` exists; 0 or the error number (EEXIST when it exists).
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // The file system cannot rename without replacing: a second name does the same.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

// A content writer that copies the open file `fd` piece by piece.
ContentWriter CopyOf(int fd) {
    return [fd](const auto& write) {
        auto piece = std::make_unique<char[]>(kCopyPiece);
        for (;;) {
            ssize_t n = ::read(fd, piece.get(), kCopyPiece);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) return true;
            if (!write(piece.get(), static_cast<std::size_t>(n))) return false;
        }
    };
}

}  // namespace

std::string SystemErrorText(int error) {
    return std::strerror(error);
}

FileStamp StampOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return StampFrom(info);
}

FileBytes ReadWholeFile(const std::filesystem::path& path) {
    FileBytes result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = Describe(path, errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = Describe(path, S_ISDIR(info.st_mode) ? EISDIR : errno);
        ::close(fd);
        return result;
    }
    result.stamp = StampFrom(info);
    auto expected = static_cast<std::size_t>(info.st_size);
    if (expected >= kLargestReadableFile) {
        result.error = Describe(path, EFBIG);
        ::close(fd);
        return result;
    }
    result.data = std::make_unique<char[]>(expected + 1);
    std::size_t done = 0;
    while (done < expected) {
        ssize_t n = ::read(fd, result.data.get() + done, expected - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = Describe(path, errno);
            break;
        }
        if (n == 0) break;  // the file shrank while being read
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    result.size = done;
    result.data[done] = '\0';
    return result;
}

int WriteRefusal(const std::filesystem::path& path) {
    return RefusalOfTarget(FileBehindLinks(path));
}

FileWrite WriteFileAtomically(const std::filesystem::path& path, const ContentWriter& content,
                              WriteMode mode) {
    FileWrite result;
    const std::filesystem::path target = FileBehindLinks(path);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (mode == WriteMode::CreateNew && replacing) {
        result.error = EEXIST;
        return result;
    }
    if (int refusal = RefusalOfTarget(target); refusal != 0) {
        result.error = refusal;
        return result;
    }
    std::filesystem::path temporary;
    int fd = -1;
    result.error = WithFreeTemporaryName(target, temporary, [&](const std::filesystem::path& name) {
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        return fd >= 0;
    });
    if (result.error != 0) return result;
    if (replacing) ::fchmod(fd, old.st_mode & 07777);

    int failure = 0;
    auto write = [&](const char* data, std::size_t size) {
        while (size > 0 && failure == 0) {
            ssize_t n = ::write(fd, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0)
                failure = errno;
            else {
                data += n;
                size -= static_cast<std::size_t>(n);
            }
        }
        return failure == 0;
    };
    if (!content(write) && failure == 0) failure = EIO;
    if (failure == 0 && ::fsync(fd) != 0) failure = errno;
    struct stat written {};
    if (failure == 0 && ::fstat(fd, &written) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0) {
        if (mode == WriteMode::CreateNew)
            failure = RenameWithoutReplacing(temporary, target);
        else if (std::rename(temporary.c_str(), target.c_str()) != 0)
            failure = errno;
    }
    if (failure != 0) {
        ::unlink(temporary.c_str());
        result.error = failure;
        return result;
    }
    SyncFolder(FolderOf(target));
    result.stamp = StampFrom(written);
    return result;
}

std::string WriteFileSafely(const std::filesystem::path& path, const ContentWriter& content) {
    FileWrite write = WriteFileAtomically(path, content);
    return write.ok() ? std::string() : Describe(path, write.error);
}

std::string WriteFileSafely(const std::filesystem::path& path, const std::string& content) {
    return WriteFileSafely(
        path, [&](const auto& write) { return write(content.data(), content.size()); });
}

int BackUpFile(const std::filesystem::path& original, const std::filesystem::path& backup) {
    const std::filesystem::path source = FileBehindLinks(original);
    struct stat info {};
    if (::stat(source.c_str(), &info) != 0) return errno;
    if (!S_ISREG(info.st_mode)) return S_ISDIR(info.st_mode) ? EISDIR : EPERM;
    if (int refusal = FolderRefusal(FolderOf(backup)); refusal != 0) return refusal;

    std::filesystem::path temporary;
    int error = WithFreeTemporaryName(backup, temporary, [&](const std::filesystem::path& name) {
        return ::link(source.c_str(), name.c_str()) == 0;
    });
    if (error == 0) {
        if (std::rename(temporary.c_str(), backup.c_str()) == 0) {
            SyncFolder(FolderOf(backup));
            return 0;
        }
        error = errno;
        ::unlink(temporary.c_str());
        return error;
    }
    // No second name across file systems, or on one without them: copy the bytes.
    int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    FileWrite copy = WriteFileAtomically(backup, CopyOf(fd));
    ::close(fd);
    return copy.error;
}

void RemoveSaveLeftovers(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::size_t marker = name.rfind(kSaveTemporaryMarker);
        if (marker == std::string::npos || marker == 0) continue;
        const char* first = name.data() + marker + kSaveTemporaryMarker.size();
        const char* last = name.data() + name.size();
        long pid = 0;
        unsigned long number = 0;
        auto [afterPid, pidError] = std::from_chars(first, last, pid);
        if (pidError != std::errc() || afterPid == last || *afterPid != '-' || pid <= 0) continue;
        auto [end, numberError] = std::from_chars(afterPid + 1, last, number);
        if (numberError != std::errc() || end != last) continue;
        const bool running =
            pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        if (running || entry.is_directory(error)) continue;
        std::filesystem::remove(entry.path(), error);
    }
}

bool CanCreateFile(const std::filesystem::path& path) {
    if (FolderRefusal(FolderOf(path)) != 0) return false;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(path.c_str());
    return true;
}

}  // namespace tamarel
