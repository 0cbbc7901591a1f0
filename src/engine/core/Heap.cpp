#include "engine/core/Heap.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace {

/// Larger blocks are mapped apart and unmapped when freed, so they never reach the heap.
constexpr std::size_t MappedFrom = 512 << 10;
/// Free memory at the top of the heap beyond this goes back to the system.
constexpr std::size_t TrimmedFrom = 4 << 20;
static_assert(Heap::MostPrepared < TrimmedFrom);

constexpr std::size_t PreparedBlock = MappedFrom / 2;

/// Before main, since a thread takes a heap of its own at its first allocation, and keeps it: the graphics driver
/// starts a dozen of them with the window, before the game has begun.
const bool keptSmallFromTheStart = (Heap::KeepSmall(), true);

}  // namespace

void Heap::KeepSmall() {
    mallopt(M_MMAP_THRESHOLD, MappedFrom);
    mallopt(M_TRIM_THRESHOLD, TrimmedFrom);
    mallopt(M_ARENA_MAX, 2);  // each sound is made on a thread, whose heap would outlive it
}

void Heap::GiveBackFreePages() { malloc_trim(0); }

void Heap::Prepare(std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<void*> blocks;
    for (std::size_t held = 0; held < std::min(bytes, MostPrepared); held += PreparedBlock) {
        auto* const block = static_cast<volatile char*>(std::malloc(PreparedBlock));
        if (!block) break;
        // A page is given its memory at its first write.
        for (std::size_t at = 0; at < PreparedBlock; at += page) block[at] = 0;
        blocks.push_back(const_cast<char*>(block));
    }
    // Freed blocks merge with one another at the top of the heap, and stay resident there.
    for (void* const block : blocks) std::free(block);
}
