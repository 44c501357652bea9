#include "model/shell/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tamarel {

namespace {

std::string Describe(const std::filesystem::path& path, int error) {
    return path.string() + ": " + std::strerror(error);
}

// Files larger than this are not a database or a text the program could show.
constexpr std::size_t kLargestReadableFile = std::size_t{1} << 31;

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

// Makes a rename inside `folder` durable. Some file systems cannot sync a folder; the file
// itself is already in place then, so a failure here is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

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

std::string WriteFileSafely(const std::filesystem::path& path, const ContentWriter& content) {
    const std::filesystem::path target = FileBehindLinks(path);
    std::filesystem::path temporary = target;
    temporary += ".tmp~";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Describe(temporary, errno);
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

    int failure = 0;
    auto write = [&](const char* data, std::size_t size) {
        while (size > 0 && failure == 0) {
            ssize_t n = ::write(fd, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failure = errno;
            else {
                data += n;
                size -= static_cast<std::size_t>(n);
            }
        }
        return failure == 0;
    };
    if (!content(write) && failure == 0) failure = EIO;
    if (failure == 0 && ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
    if (failure != 0) {
        std::remove(temporary.c_str());
        return Describe(path, failure);
    }
    SyncFolder(target.parent_path());
    return {};
}

std::string WriteFileSafely(const std::filesystem::path& path, const std::string& content) {
    return WriteFileSafely(path, [&](const auto& write) { return write(content.data(), content.size()); });
}

}  // namespace tamarel

namespace tamarel {

bool CanCreateFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(path.c_str());
    return true;
}

}  // namespace tamarel
