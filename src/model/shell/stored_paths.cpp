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

std::string StoredPathText(const std::filesystem::path& path) {
    return FromUtf8(CodePage::Cp1251, path.string()).bytes;
}

}  // namespace tamarel
