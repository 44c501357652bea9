// File paths as the program's files store them: cp1251 text, "\\" or "/" as separators,
// relative to the program folder unless absolute.
//
// In memory a path stays a std::filesystem::path, whole. It becomes stored text only when a
// settings field can hold it unchanged: all of its characters in cp1251, no longer than the
// field, no blank at either end (the reader trims those). Otherwise the field keeps what it
// had, and the user is told once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tamarel {

// A stored path made usable: "\\" is read as "/"; a path that begins with "/" or "\\" or has a
// drive letter is used as it is (the drive dropped), any other gets `folder` in front.
std::filesystem::path AbsoluteIn(const std::filesystem::path& folder, std::string_view stored);

// AbsoluteIn for a file that is to be read: when a relative path does not name an existing
// file as written, each of its parts is matched case-insensitively (ASCII letters) in its
// folder, since the program's own names mix cases ("TLpic.rtf", "tlpic.rtf"). The path as
// written when nothing matches.
std::filesystem::path ExistingFileIn(const std::filesystem::path& folder, std::string_view stored);

// A path as a message shows it (cp1251): a character that cp1251 lacks shows as "?".
std::string ShownPathText(const std::filesystem::path& path);

struct StorablePath {
    std::string text;     // the stored text (cp1251) when it fits, else empty
    std::string problem;  // why it does not fit, as part of a message; empty when it fits
    bool fits() const { return problem.empty(); }
};

// The text a settings field of `width` bytes stores for `path`, when it can read it back as
// the same path.
StorablePath StorablePathText(const std::filesystem::path& path, std::size_t width);

// "The path|...|can't be kept in `where`: `problem`." for a message, with `problem` as
// StorablePathText gave it ("|" breaks the lines).
std::string PathNotKeptMessage(const std::filesystem::path& path, std::string_view where,
                               std::string_view problem);

}  // namespace tamarel
