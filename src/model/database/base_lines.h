// The whole database in memory: an ordered list of single-line cp1251 strings, exactly as the
// file stores them.
//
// Lines are views into one buffer holding the file as it was read, plus an arena for lines
// written since; a database of 100 000 cards therefore costs about twice its file size and
// loads with one read and one scan. A view returned by operator[] stays valid until the next
// change of the list: a Replace or Erase may compact the list and move every line's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

class BaseLines {
public:
    BaseLines() = default;
    BaseLines(std::initializer_list<std::string_view> lines);
    BaseLines(BaseLines&&) noexcept = default;
    BaseLines& operator=(BaseLines&&) noexcept = default;
    BaseLines(const BaseLines&) = delete;
    BaseLines& operator=(const BaseLines&) = delete;

    // Splits file bytes into lines; CR LF, LF and a lone CR all end a line, and a last line
    // without an ending is kept. The buffer is taken over, not copied.
    static BaseLines FromFileBytes(std::unique_ptr<char[]> bytes, std::size_t size);
    static BaseLines FromFileBytes(std::string_view bytes);

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    std::string_view operator[](std::size_t i) const { return {lines_[i].data, lines_[i].size}; }

    // True when line i exists and starts with `tag` (tags are compared at the start only).
    bool StartsWith(std::size_t i, std::string_view tag) const;

    void Replace(std::size_t i, std::string_view text);
    void Insert(std::size_t i, std::string_view text);
    void Insert(std::size_t i, std::initializer_list<std::string_view> texts);
    void Append(std::string_view text);
    // Room for `lines` lines in all, so that a list built by Append grows without moving.
    void Reserve(std::size_t lines);
    void Erase(std::size_t first, std::size_t count = 1);
    void Clear();

    // The lines written one after another, each followed by CR LF.
    std::size_t FileSize() const;
    // Calls sink(pointer, size) with consecutive pieces of the file bytes (each at most
    // about 1 MiB), so a writer never needs the whole file in memory twice.
    template <typename Sink>
    void WriteFileBytes(Sink&& sink) const;
    std::string ToFileBytes() const;

private:
    struct Line {
        const char* data;
        std::uint32_t size;
    };

    Line Store(std::string_view text);
    void CompactIfWasteful();

    std::vector<Line> lines_;
    std::unique_ptr<char[]> file_;                 // the bytes as read
    std::vector<std::unique_ptr<char[]>> arena_;   // lines written since, in blocks
    std::vector<std::unique_ptr<char[]>> longLines_;  // long lines written since, one each
    std::size_t arenaUsed_ = 0;                    // bytes used in the last block
    std::size_t arenaBlockSize_ = 0;
    std::size_t wastedBytes_ = 0;                  // bytes of lines replaced or erased
    std::size_t liveBytes_ = 0;                    // bytes of the current lines
};

template <typename Sink>
void BaseLines::WriteFileBytes(Sink&& sink) const {
    constexpr std::size_t kPiece = 1 << 20;
    std::string piece;
    piece.reserve(kPiece + 2);
    for (const Line& line : lines_) {
        if (line.size > kPiece) {
            sink(piece.data(), piece.size());
            piece.clear();
            sink(line.data, line.size);
            piece.append("\r\n");
            continue;
        }
        if (piece.size() + line.size + 2 > kPiece) {
            sink(piece.data(), piece.size());
            piece.clear();
        }
        piece.append(line.data, line.size);
        piece.append("\r\n");
    }
    if (!piece.empty()) sink(piece.data(), piece.size());
}

}  // namespace tamarel
