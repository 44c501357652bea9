/*
 * Converts file paths between the cp1251 text that the program's files hold and
 * std::filesystem::path. On the way in, AbsoluteIn decodes a stored path and resolves it against a
 * folder, and ExistingFileIn builds on it by searching case-insensitively, part by part, for a
 * relative path that is missing as written. On the way out, StorablePathText accepts a path only
 * when its encoding, length and ends let the field read it back unchanged. ShownPathText gives a
 * lossy form for messages, and PathNotKeptMessage wraps it with the problem text.
 */
#include "model/shell/stored_paths.h"

#include <algorithm>
#include <cctype>

#include "model/language/codepage.h"

namespace tamarel {

std::filesystem::path AbsoluteIn(const std::filesystem::path& folder, std::string_view stored) {
    std::string path = ToUtf8(CodePage::Cp1251, stored);
    // Backslashes become slashes before the tests below, so "\dir\f" and "/dir/f" both count as
    // rooted.
    std::replace(path.begin(), path.end(), '\\', '/');
    bool driveLetter = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    // Example: "C:\data\x.txt" becomes "C:/data/x.txt" and then "/data/x.txt".
    if (driveLetter) return path.substr(2);  // a Windows drive has no meaning here: its root is "/"
    if (!path.empty() && path[0] == '/') return path;
    // Example: folder "/opt/app" and stored "lists\a.txt" give "/opt/app/lists/a.txt".
    return folder / path;
}

std::filesystem::path ExistingFileIn(const std::filesystem::path& folder, std::string_view stored) {
    const std::filesystem::path written = AbsoluteIn(folder, stored);
    std::error_code error;
    const std::filesystem::path relative = written.lexically_relative(folder);
    // The search runs only for a missing path below `folder`. A path on another root gives an
    // empty relative path, and one that climbs out starts with "..". In both cases the path is
    // returned as written.
    if (std::filesystem::exists(written, error) || relative.empty() || *relative.begin() == "..")
        return written;
    auto sameIgnoringCase = [](const std::string& a, const std::string& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            // The cast to unsigned char keeps bytes above 127 valid arguments for tolower.
            return std::tolower(static_cast<unsigned char>(x)) ==
                   std::tolower(static_cast<unsigned char>(y));
        });
    };
    std::filesystem::path found = folder;
    // Each part that exists as written is kept; only a missing part triggers a scan of the folder
    // found so far.
    for (const std::filesystem::path& part : relative) {
        std::filesystem::path next = found / part;
        if (!std::filesystem::exists(next, error)) {
            bool matched = false;
            // A failure to open or advance the iterator ends the scan, which then counts as no
            // match.
            for (auto it = std::filesystem::directory_iterator(found, error);
                 !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
                // When several entries differ only in case, the first in directory order wins.
                if (sameIgnoringCase(it->path().filename().string(), part.string())) {
                    next = it->path();
                    matched = true;
                    break;
                }
            }
            // One unmatched part returns the whole path as written, never a partly corrected one.
            if (!matched) return written;
        }
        found = next;
    }
    return found;
}

std::string ShownPathText(const std::filesystem::path& path) {
    return FromUtf8(CodePage::Cp1251, path.string(), '?').bytes;
}

StorablePath StorablePathText(const std::filesystem::path& path, std::size_t width) {
    EncodedText encoded = FromUtf8(CodePage::Cp1251, path.string());
    // Encoding is checked first, then length in bytes, which for cp1251 equals characters, then
    // blanks. The first failing rule supplies the problem.
    if (!encoded.ok()) return {"", "it has characters outside the Windows-1251 code page"};
    if (encoded.bytes.size() > width)
        return {"", "it is longer than " + std::to_string(width) + " characters"};
    // An empty path passes this test.
    if (!encoded.bytes.empty() && (encoded.bytes.front() == ' ' || encoded.bytes.back() == ' '))
        return {"", "it begins or ends with a blank"};
    return {std::move(encoded.bytes), ""};
}

std::string PathNotKeptMessage(const std::filesystem::path& path, std::string_view where,
                               std::string_view problem) {
    return "The path|" + ShownPathText(path) + "|can't be kept in " + std::string(where) + ": " +
           std::string(problem) + ".";
}

}  // namespace tamarel
