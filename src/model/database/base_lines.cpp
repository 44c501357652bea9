/*
 * Implements BaseLines as a table of (pointer, size) views. FromFileBytes splits a file buffer
 * that the object keeps. Store copies new text into 64 KiB arena blocks, or into a block of its
 * own when the text is long, and edits only change table entries. Bytes of replaced or erased
 * lines stay allocated and are counted as waste, and CompactIfWasteful rebuilds the object once
 * the waste grows large. liveBytes_ tracks the bytes of the current lines, so FileSize needs no
 * scan.
 */
#include "model/database/base_lines.h"

#include <algorithm>
#include <cstring>

namespace tamarel {

namespace {
constexpr std::size_t kArenaBlock = 64 * 1024;
constexpr std::size_t kWasteBeforeCompacting = 4 * 1024 * 1024;
}  // namespace

BaseLines::BaseLines(std::initializer_list<std::string_view> lines) {
    lines_.reserve(lines.size());
    for (auto text : lines) Append(text);
}

BaseLines BaseLines::FromFileBytes(std::string_view bytes) {
    auto copy = std::make_unique<char[]>(bytes.size() + 1);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return FromFileBytes(std::move(copy), bytes.size());
}

BaseLines BaseLines::FromFileBytes(std::unique_ptr<char[]> bytes, std::size_t size) {
    BaseLines result;
    const char* begin = bytes.get();
    const char* end = begin + size;

    // Count first, so the line table is allocated once at its final size.
    std::size_t count = 0;
    for (const char* p = begin; p < end; ++p) {
        // A CR LF is counted once, at its LF; a lone CR counts on its own. For "a\r\nb\rc", this
        // loop counts 2 and the unended last line adds 1, giving 3.
        if (*p == '\n' || (*p == '\r' && (p + 1 == end || p[1] != '\n'))) ++count;
    }
    if (size > 0 && end[-1] != '\n' && end[-1] != '\r') ++count;
    result.lines_.reserve(count);

    const char* start = begin;
    const char* p = begin;
    while (p < end) {
        // Lines are short; memchr finds the LF, and a lone CR is caught in the same pass.
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
        const char* stop = lf ? lf : end;
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', stop - p));
        // For "a\rb\n", the CR ends line "a", and the loop scans again from "b".
        if (cr && cr + 1 != lf) {  // a CR that ends a line on its own
            result.lines_.push_back({start, static_cast<std::uint32_t>(cr - start)});
            p = start = cr + 1;
            continue;
        }
        // With no LF and no lone CR left, the rest is a last line without an ending, taken after
        // the loop.
        if (!lf) break;
        // The CR of a CR LF pair is left out of the line.
        const char* lineEnd = (cr && cr + 1 == lf) ? cr : lf;
        result.lines_.push_back({start, static_cast<std::uint32_t>(lineEnd - start)});
        p = start = lf + 1;
    }
    if (start < end) result.lines_.push_back({start, static_cast<std::uint32_t>(end - start)});

    for (const Line& line : result.lines_) result.liveBytes_ += line.size;
    // Moving the unique_ptr keeps the bytes where they are, so the views taken above stay valid.
    result.file_ = std::move(bytes);
    return result;
}

bool BaseLines::StartsWith(std::size_t i, std::string_view tag) const {
    if (i >= lines_.size()) return false;
    const Line& line = lines_[i];
    return line.size >= tag.size() && std::memcmp(line.data, tag.data(), tag.size()) == 0;
}

BaseLines::Line BaseLines::Store(std::string_view text) {
    liveBytes_ += text.size();
    // Empty text points at a literal and uses no arena space.
    if (text.empty()) return {"", 0};
    // Text over 16 KiB gets its own allocation, so large lines don't waste arena blocks.
    if (text.size() > kArenaBlock / 4) {  // a long line gets a block of its own
        longLines_.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
        std::memcpy(longLines_.back().get(), text.data(), text.size());
        return {longLines_.back().get(), static_cast<std::uint32_t>(text.size())};
    }
    // When the text doesn't fit, a new block is started and the tail of the old one stays unused.
    if (arena_.empty() || arenaUsed_ + text.size() > arenaBlockSize_) {
        arena_.push_back(std::make_unique_for_overwrite<char[]>(kArenaBlock));
        arenaBlockSize_ = kArenaBlock;
        arenaUsed_ = 0;
    }
    char* place = arena_.back().get() + arenaUsed_;
    std::memcpy(place, text.data(), text.size());
    arenaUsed_ += text.size();
    return {place, static_cast<std::uint32_t>(text.size())};
}

void BaseLines::CompactIfWasteful() {
    // Compaction needs at least 4 MiB of waste and no less waste than live bytes; 5 MiB wasted
    // against 10 MiB live does not compact.
    if (wastedBytes_ < kWasteBeforeCompacting || wastedBytes_ < liveBytes_) return;
    std::vector<std::string> copies;
    copies.reserve(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) copies.emplace_back((*this)[i]);
    // The fresh object starts with no file buffer and no waste, so every view handed out earlier
    // becomes invalid after this assignment.
    BaseLines fresh;
    fresh.lines_.reserve(copies.size());
    for (const auto& text : copies) fresh.Append(text);
    *this = std::move(fresh);
}

void BaseLines::Replace(std::size_t i, std::string_view text) {
    if (i >= lines_.size()) return;
    // The old bytes are not freed; they only count toward compaction.
    wastedBytes_ += lines_[i].size;
    liveBytes_ -= lines_[i].size;
    lines_[i] = Store(text);
    CompactIfWasteful();
}

void BaseLines::Insert(std::size_t i, std::string_view text) { Insert(i, {text}); }

void BaseLines::Insert(std::size_t i, std::initializer_list<std::string_view> texts) {
    // An index past the end appends.
    i = std::min(i, lines_.size());
    std::vector<Line> stored;
    stored.reserve(texts.size());
    for (auto text : texts) stored.push_back(Store(text));
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(i), stored.begin(), stored.end());
}

void BaseLines::Append(std::string_view text) { lines_.push_back(Store(text)); }

void BaseLines::Reserve(std::size_t lines) { lines_.reserve(lines); }

void BaseLines::Erase(std::size_t first, std::size_t count) {
    if (first >= lines_.size()) return;
    // The count is clipped to the lines that exist from first on.
    count = std::min(count, lines_.size() - first);
    for (std::size_t i = first; i < first + count; ++i) {
        wastedBytes_ += lines_[i].size;
        liveBytes_ -= lines_[i].size;
    }
    auto from = lines_.begin() + static_cast<std::ptrdiff_t>(first);
    lines_.erase(from, from + static_cast<std::ptrdiff_t>(count));
    CompactIfWasteful();
}

void BaseLines::Clear() { *this = BaseLines(); }

// Each line is followed by 2 bytes of CR LF.
std::size_t BaseLines::FileSize() const { return liveBytes_ + 2 * lines_.size(); }

std::string BaseLines::ToFileBytes() const {
    std::string bytes;
    bytes.reserve(FileSize());
    // Space is reserved up front from FileSize, so appending the pieces never reallocates.
    WriteFileBytes([&](const char* data, std::size_t size) { bytes.append(data, size); });
    return bytes;
}

}  // namespace tamarel
