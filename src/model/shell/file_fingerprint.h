// Noticing that a file changed on disk since this program last read or wrote it.
//
// A fingerprint is the file's stamp (device, inode, size, modification time in nanoseconds). A
// modification time can hide a change made within the same tick of the file system's clock,
// so when the stamp was taken before that tick had passed, the fingerprint also holds a hash
// of the content, and the comparison reads the file once to compare hashes. Otherwise nothing
// is read: a later change always moves the modification time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "model/shell/file_io.h"

namespace tamarel {

// A 64-bit hash of a byte stream, the same however the stream is cut into pieces. Not for
// security: it tells one version of a file from another.
class ContentHasher {
  public:
    void Add(const char* data, std::size_t size);
    std::uint64_t Value() const;

  private:
    void Stripe(const unsigned char* stripe);

    static constexpr std::size_t kStripe = 32;
    std::uint64_t lanes_[4] = {0x60ea27eeadc0b5d6u, 0xc2b2ae3d27d4eb4fu, 0u, 0x61c8864e7a143579u};
    unsigned char pending_[kStripe] = {};
    std::size_t pendingSize_ = 0;
    std::uint64_t total_ = 0;
};

std::uint64_t HashBytes(const char* data, std::size_t size);

struct FileFingerprint {
    FileStamp stamp;  // stamp.exists false: there was no file
    // The stamp alone cannot show a change made soon after it was taken; contentHash then
    // tells the versions apart.
    bool timeSuspect = false;
    std::uint64_t contentHash = 0;  // of the whole file, valid when timeSuspect
};

// Whether a stamp taken just now could miss a change in the tick of its modification time:
// true while the system's coarse clock (the one file times come from) has not passed it, or,
// on a file system that keeps whole seconds only, within two seconds of it.
bool StampTimeSuspect(const FileStamp& stamp);

// The fingerprint of a file whose stamp was taken just before its content `hash` was read or
// written; `hash` is only called when the stamp's time is suspect.
template <typename Hash>
FileFingerprint FingerprintOf(const FileStamp& stamp, Hash&& hash) {
    FileFingerprint print;
    print.stamp = stamp;
    print.timeSuspect = stamp.exists && StampTimeSuspect(stamp);
    if (print.timeSuspect) print.contentHash = hash();
    return print;
}

// True when the file at `path` is not the one `known` describes: it appeared, disappeared, was
// replaced, or its size, modification time or (for a suspect time) content hash differ. A file
// that cannot be read for the hash counts as changed. When the hash shows the same content and
// the time is no longer suspect, `known` is marked so that later comparisons need no reading.
bool ChangedOnDisk(const std::filesystem::path& path, FileFingerprint& known);

}  // namespace tamarel
