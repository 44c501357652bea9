/*
 * Decides where the program keeps its per-user data and where its shipped data files are, then
 * seeds the first from the second. Environment variables are read on every call. The copy walks
 * the shipped tree and only adds what is absent.
 */
#include "platform/program_folder.h"

#include <cstdlib>

namespace tamarel::platform {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    // Empty variables count as unset; an unset or empty HOME falls back to /tmp.
    if (const char* home = std::getenv("TAMAREL_HOME"); home && *home) return home;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "tamarel";
    const char* user = std::getenv("HOME");
    return fs::path(user && *user ? user : "/tmp") / ".local/share/tamarel";
}

fs::path ShippedDataFolder() {
    std::error_code ignored;
    // An install may have been moved, or made with another prefix than the one configured: its
    // data sit beside the program, in ../share/tamarel of the folder that holds it.
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    if (!program.empty()) {
        const fs::path beside = program.parent_path().parent_path() / "share/tamarel";
        if (fs::is_directory(beside, ignored)) return beside;
    }
    if (fs::is_directory(TAMAREL_INSTALL_DATA_DIR, ignored)) return TAMAREL_INSTALL_DATA_DIR;
    return TAMAREL_SOURCE_DATA_DIR;
}

std::string PrepareProgramFolder(const fs::path& folder, const fs::path& shipped) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return folder.string() + ": " + error.message();
    // A missing shipped folder is not an error: the program folder is simply left empty.
    if (!fs::is_directory(shipped, error)) return {};
    for (auto it = fs::recursive_directory_iterator(shipped, error); !error && it != fs::end(it);
         it.increment(error)) {
        // Mirrors the shipped layout: shipped/a/b.txt becomes folder/a/b.txt.
        const fs::path target = folder / fs::relative(it->path(), shipped);
        if (it->is_directory()) {
            fs::create_directories(target, error);
        } else if (!fs::exists(target)) {
            fs::copy_file(it->path(), target, error);
            // Shipped files may be read-only; owner write is added so the user's copy can be
            // changed.
            if (!error) fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, error);
        }
        // The first failure stops the walk and names the file or folder involved.
        if (error) return target.string() + ": " + error.message();
    }
    return error ? shipped.string() + ": " + error.message() : std::string();
}

}  // namespace tamarel::platform
