/*
 * Replaces the global operator new and delete so that every allocation goes through Counted and
 * Uncounted. Together they keep an atomic count of live bytes and the highest count seen. The
 * tamarel::bench functions only read or reset these two counters. Each block stores its size just
 * before the pointer it returns, so delete can subtract the size without being told it.
 */
#include "peak_heap.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> gLiveBytes{0};
std::atomic<std::size_t> gPeakBytes{0};

// Each block carries its size in a 16-byte header, which keeps the alignment of malloc.
void* Counted(std::size_t size) {
    void* block = std::malloc(size + 16);
    if (!block) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    std::size_t live = gLiveBytes += size;
    std::size_t peak = gPeakBytes.load();
    // The peak is raised only while live exceeds it; a failed exchange reloads peak, so a
    // concurrent allocation never lowers it.
    while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {
    }
    return static_cast<char*>(block) + 16;
}

void Uncounted(void* pointer) {
    if (!pointer) return;
    // Only pointers from Counted arrive here, so the size sits 16 bytes before them; the sized
    // deletes ignore their argument and use it too.
    char* block = static_cast<char*>(pointer) - 16;
    gLiveBytes -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

}  // namespace

namespace tamarel::bench {

std::size_t LiveHeapBytes() {
    return gLiveBytes.load();
}
std::size_t PeakHeapBytes() {
    return gPeakBytes.load();
}
void ResetPeakHeap() {
    gPeakBytes = gLiveBytes.load();
}

}  // namespace tamarel::bench

void* operator new(std::size_t size) {
    return Counted(size);
}
void* operator new[](std::size_t size) {
    return Counted(size);
}
void operator delete(void* pointer) noexcept {
    Uncounted(pointer);
}
void operator delete[](void* pointer) noexcept {
    Uncounted(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    Uncounted(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    Uncounted(pointer);
}
