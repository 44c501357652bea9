/*
 * Hashes file content in 32-byte stripes spread over four 64-bit lanes, and uses that hash with
 * file stamps to tell whether a file on disk still matches a remembered fingerprint.
 * ContentHasher::Add keeps bytes in pending_ until a full stripe is ready and folds each stripe
 * into the lanes. Value combines the lanes with the byte count and the buffered tail without
 * changing any state, so Add may go on after it. ChangedOnDisk compares stamps first. It reads the
 * file only when the fingerprint marks its time as suspect, and it clears that mark once the
 * clocks have moved past the modification time.
 */
#include "model/shell/file_fingerprint.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>

namespace tamarel {

namespace {

constexpr std::uint64_t kPrime1 = 0x9e3779b185ebca87u;
constexpr std::uint64_t kPrime2 = 0xc2b2ae3d27d4eb4fu;
constexpr std::uint64_t kPrime3 = 0x165667b19e3779f9u;
constexpr std::uint64_t kPrime4 = 0x85ebca77c2b2ae63u;
constexpr std::uint64_t kPrime5 = 0x27d4eb2f165667c5u;

// A file system that stores whole seconds (or two of them) shows no change within this time.
constexpr std::int64_t kCoarseFileTimeNanoseconds = 2'000'000'000;

// Read buffer for hashing in ChangedOnDisk: 1 << 20 bytes, so a file of any size is hashed in
// bounded memory.
constexpr std::size_t kHashPiece = std::size_t{1} << 20;

// memcpy loads an 8-byte word from any alignment in host byte order, so the same bytes can hash
// differently on machines of different endianness.
std::uint64_t Word64(const unsigned char* p) {
    std::uint64_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

std::uint32_t Word32(const unsigned char* p) {
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t input) {
    return std::rotl(lane + input * kPrime2, 31) * kPrime1;
}

std::uint64_t Merge(std::uint64_t hash, std::uint64_t lane) {
    return (hash ^ Round(0, lane)) * kPrime1 + kPrime4;
}

// Flattens a time to one count. For example, 3 s and 250 ns give 3000000250.
std::int64_t Nanoseconds(std::int64_t seconds, std::int64_t nanoseconds) {
    return seconds * 1'000'000'000 + nanoseconds;
}

std::int64_t ClockNanoseconds(clockid_t clock) {
    // If clock_gettime fails, now stays zeroed and the result is 0.
    timespec now{};
    ::clock_gettime(clock, &now);
    return Nanoseconds(now.tv_sec, now.tv_nsec);
}

}  // namespace

void ContentHasher::Stripe(const unsigned char* stripe) {
    for (int lane = 0; lane < 4; ++lane)
        lanes_[lane] = Round(lanes_[lane], Word64(stripe + 8 * lane));
}

// Completes a partial stripe first, so stripes are consumed in stream order however the calls cut
// the data. For example, adding 20 bytes and then 20 more: the second call moves 12 bytes into
// pending_, hashes that full stripe and keeps the last 8 bytes pending.
void ContentHasher::Add(const char* data, std::size_t size) {
    auto bytes = reinterpret_cast<const unsigned char*>(data);
    total_ += size;
    if (pendingSize_ > 0) {
        std::size_t take = std::min(size, kStripe - pendingSize_);
        std::memcpy(pending_ + pendingSize_, bytes, take);
        pendingSize_ += take;
        bytes += take;
        size -= take;
        // The input did not complete the stripe: it all sits in pending_, so there is nothing more
        // to do.
        if (pendingSize_ < kStripe) return;
        Stripe(pending_);
        pendingSize_ = 0;
    }
    for (; size >= kStripe; bytes += kStripe, size -= kStripe) Stripe(bytes);
    std::memcpy(pending_, bytes, size);
    pendingSize_ = size;
}

// The lanes count only once at least one full stripe was hashed (total_ >= 32); shorter input
// starts from kPrime5. The pending tail is then folded in 8, 4 and 1 bytes at a time, and the
// final shifts and multiplies spread every input bit over the result.
std::uint64_t ContentHasher::Value() const {
    std::uint64_t hash = kPrime5;
    if (total_ >= kStripe) {
        hash = std::rotl(lanes_[0], 1) + std::rotl(lanes_[1], 7) + std::rotl(lanes_[2], 12) +
               std::rotl(lanes_[3], 18);
        for (std::uint64_t lane : lanes_) hash = Merge(hash, lane);
    }
    hash += total_;
    const unsigned char* p = pending_;
    std::size_t left = pendingSize_;
    for (; left >= 8; p += 8, left -= 8)
        hash = std::rotl(hash ^ Round(0, Word64(p)), 27) * kPrime1 + kPrime4;
    if (left >= 4) {
        hash = std::rotl(hash ^ (Word32(p) * kPrime1), 23) * kPrime2 + kPrime3;
        p += 4;
        left -= 4;
    }
    for (; left > 0; ++p, --left) hash = std::rotl(hash ^ (*p * kPrime5), 11) * kPrime1;
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    hash ^= hash >> 32;
    return hash;
}

std::uint64_t HashBytes(const char* data, std::size_t size) {
    ContentHasher hasher;
    hasher.Add(data, size);
    return hasher.Value();
}

// Zero nanoseconds points to a file system that keeps whole seconds, so the window is two seconds.
// For example, a file modified at exactly 10 s with the clock at 11.5 s is suspect, since 11.5 <
// 12.
bool StampTimeSuspect(const FileStamp& stamp) {
    const std::int64_t modified = Nanoseconds(stamp.modifiedSeconds, stamp.modifiedNanoseconds);
    if (stamp.modifiedNanoseconds != 0) return ClockNanoseconds(CLOCK_REALTIME_COARSE) <= modified;
    return ClockNanoseconds(CLOCK_REALTIME) < modified + kCoarseFileTimeNanoseconds;
}

bool ChangedOnDisk(const std::filesystem::path& path, FileFingerprint& known) {
    const FileStamp now = StampOf(path);
    if (!(now == known.stamp)) return true;
    // Equal stamps of a missing file, or equal stamps with a time that can be trusted, mean
    // unchanged without any reading.
    if (!now.exists || !known.timeSuspect) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened counts as changed, because its hash cannot be checked.
    if (fd < 0) return true;
    ContentHasher hasher;
    auto piece = std::make_unique<char[]>(kHashPiece);
    bool readable = true;
    for (;;) {
        ssize_t n = ::read(fd, piece.get(), kHashPiece);
        // A read interrupted by a signal is retried; any other error stops reading and makes the
        // file count as changed.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) readable = false;
        if (n <= 0) break;
        hasher.Add(piece.get(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!readable || hasher.Value() != known.contentHash) return true;
    // The same content, and from now on any change moves the time: no need to read it again.
    if (!StampTimeSuspect(now)) known.timeSuspect = false;
    return false;
}

}  // namespace tamarel
