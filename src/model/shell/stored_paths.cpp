#include "model/shell/stored_paths.h"

#include <algorithm>

#include "model/language/codepage.h"

namespace tamarel {

std::filesystem::path AbsoluteIn(const std::filesystem::path& folder, std::string_view stored) {
    std::string path = ToUtf8(CodePage::Cp1251, stored);
    std::replace(path.begin(), path.end(), '\\', '/');
    bool driveLetter = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    if (driveLetter) return path.substr(2);  // a Windows drive has no meaning here: its root is "/"
    if (!path.empty() && path[0] == '/') return path;
    return folder / path;
}

std::string ShownPathText(const std::filesystem::path& path) {
    return FromUtf8(CodePage::Cp1251, path.string(), '?').bytes;
}

StorablePath StorablePathText(const std::filesystem::path& path, std::size_t width) {
    EncodedText encoded = FromUtf8(CodePage::Cp1251, path.string());
    if (!encoded.ok()) return {"", "it has characters outside the Windows-1251 code page"};
    if (encoded.bytes.size() > width)
        return {"", "it is longer than " + std::to_string(width) + " characters"};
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
