/*
 * Checks how a file on disk is recognized as changed: a content hash that does not depend on how
 * bytes are fed in, a rule for when a modification time is too recent to trust, and ChangedOnDisk
 * comparing a saved fingerprint of stamp, suspect flag and hash with the file now. Tests set
 * modification times directly so both trusted and suspect times can be reached, and one shows the
 * comparison updating the fingerprint it is given.
 */
#include "model/shell/file_fingerprint.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>

#include <fstream>
#include <string>

#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

constexpr std::int64_t kHour = 3600;

void SetModified(const fs::path& path, std::int64_t seconds, long nanoseconds) {
    // UTIME_OMIT leaves the access time alone; the second entry sets the modification time to the
    // exact seconds and nanoseconds.
    timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::int64_t NowSeconds() {
    return static_cast<std::int64_t>(::time(nullptr));
}

FileFingerprint FingerprintNow(const fs::path& path, const std::string& bytes) {
    // The hash comes through a callable over the given bytes, not from the file, so the caller
    // states which content the fingerprint stands for.
    return FingerprintOf(StampOf(path), [&] { return HashBytes(bytes.data(), bytes.size()); });
}

// Writes in place: the same file (inode), maybe the same size, and the old modification time
// put back, as a program that keeps times would.
void RewriteKeepingTheTime(const fs::path& path, const std::string& bytes) {
    const FileStamp before = StampOf(path);
    // Opening with in keeps the file from being truncated, so the bytes overwrite from the start
    // in the same inode; a shorter text would leave old bytes at the end.
    std::ofstream(path, std::ios::binary | std::ios::in) << bytes;
    SetModified(path, before.modifiedSeconds, static_cast<long>(before.modifiedNanoseconds));
}

TEST(ContentHasher, IsTheSameHoweverTheBytesArrive) {
    std::string bytes;
    // A thousand varied bytes; piece sizes of 1, around 32 and 999 make pieces end at many
    // different offsets.
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 7 + i / 13);
    const std::uint64_t whole = HashBytes(bytes.data(), bytes.size());
    for (std::size_t piece : {1u, 3u, 8u, 31u, 32u, 33u, 100u, 999u}) {
        SCOPED_TRACE(piece);
        ContentHasher hasher;
        for (std::size_t at = 0; at < bytes.size(); at += piece)
            hasher.Add(bytes.data() + at, std::min(piece, bytes.size() - at));
        EXPECT_EQ(hasher.Value(), whole);
    }
    std::string other = bytes;
    // Flipping one bit, or dropping the last byte, must change the hash.
    other[500] ^= 1;
    EXPECT_NE(HashBytes(other.data(), other.size()), whole);
    EXPECT_NE(HashBytes(bytes.data(), 999), whole);
}

TEST(FileFingerprint, TimeIsSuspectUntilTheFileClockHasPassedIt) {
    struct Case {
        const char* name;
        std::int64_t seconds;  // relative to now
        long nanoseconds;
        bool suspect;
    };
    // A time an hour past is trusted with or without fractions; a future time, or the current
    // second with zero nanoseconds as a whole-second file system reports, is suspect.
    const Case cases[] = {
        {"an hour ago", -kHour, 123456789, false},
        {"an hour ago, whole seconds", -kHour, 0, false},
        {"in the future", kHour, 123456789, true},
        {"now, whole seconds (a file system without fractions)", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileStamp stamp;
        stamp.exists = true;
        stamp.modifiedSeconds = NowSeconds() + c.seconds;
        stamp.modifiedNanoseconds = c.nanoseconds;
        EXPECT_EQ(StampTimeSuspect(stamp), c.suspect);
    }
}

TEST(FileFingerprint, NoticesEveryKindOfChange) {
    struct Case {
        const char* name;
        void (*change)(const fs::path&);
        bool changed;
    };
    // The same-size case writes 11 bytes over 11 and restores the time, so only the hash can see
    // it; the replaced file has the same bytes but is a new file.
    const Case cases[] = {
        {"nothing", [](const fs::path&) {}, false},
        {"other size", [](const fs::path& p) { RewriteKeepingTheTime(p, "version 2 longer\r\n"); },
         true},
        {"same size and time, other bytes",
         [](const fs::path& p) { RewriteKeepingTheTime(p, "version 2\r\n"); }, true},
        {"replaced by another file",
         [](const fs::path& p) {
             std::ofstream(p.string() + ".new", std::ios::binary) << "version 1\r\n";
             fs::rename(p.string() + ".new", p);
         },
         true},
        {"removed", [](const fs::path& p) { fs::remove(p); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.Write("a.tl", "version 1\r\n");
        // A time that the file clock has not passed yet: only the content can tell.
        SetModified(file, NowSeconds() + kHour, 5);
        // The fingerprint starts suspect, so where stamps agree only the content decides.
        FileFingerprint known = FingerprintNow(file, "version 1\r\n");
        ASSERT_TRUE(known.timeSuspect);
        c.change(file);
        EXPECT_EQ(ChangedOnDisk(file, known), c.changed);
    }
}

TEST(FileFingerprint, AFileThatAppearedIsAChange) {
    TempFolder folder;
    // A fingerprint of a missing file counts as unchanged while the file stays missing.
    FileFingerprint none = FingerprintNow(folder / "a.tl", "");
    EXPECT_FALSE(ChangedOnDisk(folder / "a.tl", none));
    folder.Write("a.tl", "x");
    EXPECT_TRUE(ChangedOnDisk(folder / "a.tl", none));
}

// Once the time is past its tick and the content matched, later comparisons read nothing.
TEST(FileFingerprint, SettlesAfterOneMatchingComparison) {
    TempFolder folder;
    const fs::path file = folder.Write("a.tl", "version 1\r\n");
    SetModified(file, NowSeconds() - kHour, 5);
    FileFingerprint known;
    known.stamp = StampOf(file);
    known.timeSuspect = true;
    // The hash is built by hand over the 11 bytes of the file, so the fingerprint matches it while
    // marked suspect.
    known.contentHash = HashBytes("version 1\r\n", 11);
    // The time is an hour past, so once the content matches, ChangedOnDisk clears the suspect flag
    // in the fingerprint it was given.
    EXPECT_FALSE(ChangedOnDisk(file, known));
    EXPECT_FALSE(known.timeSuspect);
    FileFingerprint wrong = known;
    wrong.timeSuspect = true;
    // With a wrong hash the file counts as changed and the flag stays set.
    wrong.contentHash ^= 1;
    EXPECT_TRUE(ChangedOnDisk(file, wrong));
    EXPECT_TRUE(wrong.timeSuspect);
}

}  // namespace
}  // namespace tamarel
