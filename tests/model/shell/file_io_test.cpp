/*
 * Checks that saves through a temporary file either replace the target whole or leave it
 * untouched, and that backups, new-file creation and cleanup of temporary files left by
 * interrupted saves behave as expected. The helpers count folder entries, produce the id of a
 * process that has ended, and build leftover names as the target path, the save marker, a process
 * id, a dash and a sequence number. Each test works in its own TempFolder. Several tests count the
 * entries afterwards to show that no temporary file was left behind.
 */
#include "model/shell/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// Counts every entry of the folder, including subfolders. A count equal to the files the test
// wrote shows that a save left no temporary file behind.
int EntriesIn(const fs::path& folder) {
    return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
}

// A process id that no process has: that of a child that has ended.
pid_t EndedProcess() {
    // The child leaves through _exit so it runs none of the parent's exit handlers. The parent
    // reaps it with waitpid because an unreaped child stays a zombie whose id still exists.
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

fs::path LeftoverName(const fs::path& file, long pid, int number) {
    fs::path name = file;
    name += std::string(kSaveTemporaryMarker) + std::to_string(pid) + "-" + std::to_string(number);
    return name;
}

// A file or folder made read-only stays as it is, also for the superuser, whom the system lets
// write anywhere: the save is refused before a temporary file exists.
TEST(SafeWrite, ReadOnlyFileOrFolderIsRefusedAndKeptWhole) {
    struct Case {
        const char* name;
        bool readOnlyFile;
        bool readOnlyFolder;
    };
    // Each case makes its own folder, so the permissions changed in one case cannot affect the
    // next.
    for (const Case& c : {Case{"read-only file", true, false},
                          Case{"read-only folder", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.Write("a.tl", "old\r\n");
        // fs::permissions replaces the whole mode by default, so every write bit is dropped here.
        if (c.readOnlyFile) fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
        // owner_exec stays so the folder can still be entered and the file read. Without
        // owner_write no new entry, such as a temporary file, can be made in it.
        if (c.readOnlyFolder)
            fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
        // WriteRefusal reports the errno a save would meet, before anything is written.
        EXPECT_EQ(WriteRefusal(file), EACCES);
        FileWrite write =
            WriteFileAtomically(file, [](const auto& put) { return put("new\r\n", 5); });
        EXPECT_EQ(write.error, EACCES);
        // WriteFileSafely returns "path: system message" on failure and an empty string on
        // success.
        EXPECT_EQ(WriteFileSafely(file, "new\r\n"), file.string() + ": " + SystemErrorText(EACCES));
        EXPECT_EQ(folder.Read("a.tl"), "old\r\n");
        EXPECT_EQ(EntriesIn(folder.path()), 1);
    }
}

TEST(SafeWrite, MissingFileInAReadOnlyFolderCannotBeCreated) {
    TempFolder folder;
    // Read and execute only: the folder can be listed, but no file can be created in it.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_NE(WriteFileSafely(folder / "new.tl", "x"), "");
    EXPECT_FALSE(CanCreateFile(folder / "new.tl"));
    EXPECT_EQ(EntriesIn(folder.path()), 0);
}

// A save killed between creating and renaming its temporary file leaves it behind, maybe
// read-only (it takes the database's mode) or even as a folder; the next save must not care.
TEST(SafeWrite, LeftoversOfKilledSavesDoNotBlock) {
    TempFolder folder;
    const fs::path file = folder.Write("a.tl", "old\r\n");
    // Eight names carrying this process's own id, so a save that took these names without handling
    // what is already there would fail. Even numbers become non-empty folders, odd ones read-only
    // files.
    for (int number = 0; number < 8; ++number) {
        const fs::path leftover = LeftoverName(file, ::getpid(), number);
        if (number % 2 == 0) {
            // The inner folder makes the leftover non-empty, so a plain rmdir of it would fail
            // too.
            fs::create_directories(leftover / "inside");
        } else {
            // TempFolder::Write takes a name relative to the folder, hence only the filename part.
            folder.Write(leftover.filename().string(), "half");
            fs::permissions(leftover, fs::perms::owner_read);
        }
    }
    EXPECT_EQ(WriteFileSafely(file, "new\r\n"), "");
    EXPECT_EQ(folder.Read("a.tl"), "new\r\n");
}

TEST(SafeWrite, LeftoversAreRemovedWhenTheirProgramHasEnded) {
    TempFolder folder;
    const fs::path file = folder / "Mine.tl";
    const fs::path ended = LeftoverName(file, EndedProcess(), 3);
    // Carries this running process's id and a different base name. The test expects it removed all
    // the same.
    const fs::path ours = LeftoverName(folder / "Mine.tlS", ::getpid(), 0);
    const fs::path running = LeftoverName(file, 1, 0);  // the init process always runs
    for (const fs::path& name : {ended, ours, running})
        folder.Write(name.filename().string(), "half");
    // A read-only leftover of an ended process must still be removed.
    fs::permissions(ended, fs::perms::owner_read);
    // Names that do not fully fit the leftover pattern: the real file, an unrelated file, a
    // non-numeric id, and one with no sequence number. All must stay.
    const char* others[] = {"Mine.tl", "notes.txt", "Mine.tl.tamarel-save-x-1",
                            "Mine.tl.tamarel-save-12"};
    for (const char* name : others) folder.Write(name, "keep");

    RemoveSaveLeftovers(folder.path());
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_FALSE(fs::exists(ours));
    EXPECT_TRUE(fs::exists(running));
    for (const char* name : others) EXPECT_TRUE(fs::exists(folder / name)) << name;
}

TEST(SafeWrite, CreateNewNeverReplaces) {
    TempFolder folder;
    const fs::path file = folder.Write("a.tl", "old\r\n");
    auto put = [](const auto& write) { return write("new\r\n", 5); };
    // CreateNew refuses with EEXIST when the target exists, and the old bytes stay as they were.
    EXPECT_EQ(WriteFileAtomically(file, put, WriteMode::CreateNew).error, EEXIST);
    EXPECT_EQ(folder.Read("a.tl"), "old\r\n");
    FileWrite created = WriteFileAtomically(folder / "b.tl", put, WriteMode::CreateNew);
    ASSERT_TRUE(created.ok());
    EXPECT_EQ(folder.Read("b.tl"), "new\r\n");
    // The stamp returned by the write is that of the file as it now lies on disk.
    EXPECT_EQ(created.stamp, StampOf(folder / "b.tl"));
    EXPECT_EQ(EntriesIn(folder.path()), 2);
}

TEST(Backup, KeepsTheBytesFromBeforeTheNextSafeWrite) {
    TempFolder folder;
    const fs::path file = folder.Write("a.tl", "first\r\n");
    folder.Write("a.tlB", "older backup\r\n");
    // The backup overwrites the older backup of the same name.
    ASSERT_EQ(BackUpFile(file, folder / "a.tlB"), 0);
    EXPECT_EQ(folder.Read("a.tlB"), "first\r\n");
    ASSERT_EQ(WriteFileSafely(file, "second\r\n"), "");
    // The backup holds its own copy of the bytes: the safe write that follows does not reach it.
    EXPECT_EQ(folder.Read("a.tlB"), "first\r\n");
    EXPECT_EQ(folder.Read("a.tl"), "second\r\n");
    EXPECT_EQ(EntriesIn(folder.path()), 2);
}

TEST(Backup, OfAFileBehindALinkIsItsContent) {
    TempFolder folder;
    fs::create_directories(folder / "data");
    folder.Write("data/real.tl", "first\r\n");
    // The link target is relative, so it resolves against the folder that holds the link.
    fs::create_symlink("data/real.tl", folder / "link.tl");
    ASSERT_EQ(BackUpFile(folder / "link.tl", folder / "link.tlB"), 0);
    ASSERT_EQ(WriteFileSafely(folder / "link.tl", "second\r\n"), "");
    // The backup is a regular file holding the bytes behind the link, not a copy of the link
    // itself.
    EXPECT_FALSE(fs::is_symlink(folder / "link.tlB"));
    EXPECT_EQ(folder.Read("link.tlB"), "first\r\n");
    // The safe write through the link lands in the real file the link points to.
    EXPECT_EQ(folder.Read("data/real.tl"), "second\r\n");
}

}  // namespace
}  // namespace tamarel
