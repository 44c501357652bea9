// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace tamarel::testing {

// The whole content of a file; "" when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& file) {
    // Opened in binary mode, so the bytes come back unchanged. A file that cannot be opened yields
    // an empty range.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class TempFolder {
public:
    TempFolder() {
        // The counter and the process id together give every folder in a run its own name, even
        // across parallel test processes.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("tamarel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears any leftover from an earlier run with the same name, so each test starts empty.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // Owner permissions are added back first, so a test that took them away does not block
        // remove_all. The error_code overloads keep the destructor from throwing, and failures are
        // ignored.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted because two owners would both delete the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before its path is returned.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return path_ / name;
    }
    std::string Read(const std::string& name) const { return ReadFile(path_ / name); }

private:
    std::filesystem::path path_;
};

}  // namespace tamarel::testing
