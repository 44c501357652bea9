// The heap use of a benchmark binary: every operator new and delete of the program is counted,
// so a benchmark can report the peak memory of one step against the size of its input.
// Link support/peak_heap.cpp into the binary (bench/CMakeLists.txt lists which ones do).
#pragma once

#include <cstddef>

namespace tamarel::bench {

// Bytes allocated and not yet freed.
std::size_t LiveHeapBytes();
// The most bytes live at once since the last ResetPeakHeap().
std::size_t PeakHeapBytes();
// Starts a new peak from what is live now.
void ResetPeakHeap();

}  // namespace tamarel::bench
