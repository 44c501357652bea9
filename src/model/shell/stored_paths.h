// File paths as the program's files store them: cp1251 text, "\\" or "/" as separators,
// relative to the program folder unless absolute.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tamarel {

// A stored path made usable: "\\" is read as "/"; a path that begins with "/" or "\\" or has a
// drive letter is used as it is (the drive dropped), any other gets `folder` in front.
std::filesystem::path AbsoluteIn(const std::filesystem::path& folder, std::string_view stored);

// A path as the program stores and shows it (cp1251).
std::string StoredPathText(const std::filesystem::path& path);

}  // namespace tamarel
