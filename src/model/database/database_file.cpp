#include "model/database/database_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "model/database/tags.h"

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
    result.fingerprint =
        FingerprintOf(bytes.stamp, [&] { return HashBytes(bytes.data.get(), bytes.size); });
    result.lines = BaseLines::FromFileBytes(std::move(bytes.data), bytes.size);
    // The mark would hide the first theme's "L:"; the file is written back without it.
    if (!result.lines.empty() && result.lines[0].starts_with(kByteOrderMark))
        result.lines.Replace(0, std::string(result.lines[0].substr(kByteOrderMark.size())));
    return result;
}

DatabaseWrite WriteDatabaseFileAndFingerprint(const std::filesystem::path& path,
                                              const BaseLines& lines, WriteMode mode) {
    ContentHasher hasher;
    FileWrite write = WriteFileAtomically(
        path,
        [&](const auto& write) {
            bool ok = true;
            lines.WriteFileBytes([&](const char* data, std::size_t size) {
                hasher.Add(data, size);
                ok = ok && write(data, size);
            });
            return ok;
        },
        mode);
    DatabaseWrite result;
    result.error = write.error;
    if (write.ok()) result.fingerprint = FingerprintOf(write.stamp, [&] { return hasher.Value(); });
    return result;
}

std::string WriteDatabaseFile(const std::filesystem::path& path, const BaseLines& lines) {
    return WriteFileSafely(path, [&](const auto& write) {
        bool ok = true;
        lines.WriteFileBytes(
            [&](const char* data, std::size_t size) { ok = ok && write(data, size); });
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

DatabaseCandidate CheckDatabaseCandidate(const std::filesystem::path& path) {
    DatabaseCandidate result;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        result.problem = errno == ENOENT ? CandidateProblem::Missing : CandidateProblem::Unreadable;
        result.reason = SystemErrorText(errno);
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.problem = CandidateProblem::Folder;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {  // a device or a pipe: reading it could block or never end
        result.problem = CandidateProblem::NotDatabase;
        return result;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.problem = CandidateProblem::Unreadable;
        result.reason = SystemErrorText(errno);
        return result;
    }
    // Enough for a byte-order mark and a few blank lines before the first theme.
    char head[4096] = {};
    ssize_t n = 0;
    do n = ::read(fd, head, sizeof head);
    while (n < 0 && errno == EINTR);
    const int readError = errno;
    ::close(fd);
    if (n < 0) {
        result.problem = CandidateProblem::Unreadable;
        result.reason = SystemErrorText(readError);
    } else if (n == 0) {
        result.problem = CandidateProblem::Empty;
    } else if (!LooksLikeDatabase(std::string_view(head, static_cast<std::size_t>(n)))) {
        result.problem = CandidateProblem::NotDatabase;
    }
    return result;
}

}  // namespace tamarel
