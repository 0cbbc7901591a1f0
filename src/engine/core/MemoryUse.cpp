/*
 * Keeps a running byte total for each owner, which holders raise and lower with signed amounts
 * from any thread.
 */
#include "engine/core/MemoryUse.h"

#include <array>
#include <atomic>

#include <malloc.h>

namespace MemoryUse {
namespace {

std::array<std::atomic<std::int64_t>, OwnerCount> counts{};

// In the order of `Owner`, whose values index both this and `counts`.
constexpr std::array<std::string_view, OwnerCount> Names{
    "meshes",
    "meshes placed for the frame",
    "meshes sent to the driver",
    "physics",
    "sounds",
    "text",
    "textures",
    "textures sent to the driver",
    "render targets",
    "back buffer",
    "scene objects",
};

}  // namespace

void Add(Owner owner, std::int64_t bytes) {
    // Relaxed is enough: the totals must add up, but no other data is published through them.
    if (bytes != 0) counts[static_cast<int>(owner)].fetch_add(bytes, std::memory_order_relaxed);
}

std::int64_t AllocatedBytes(const void* block) {
    return static_cast<std::int64_t>(malloc_usable_size(const_cast<void*>(block)) + sizeof(std::size_t));
}

std::int64_t Bytes(Owner owner) { return counts[static_cast<int>(owner)].load(std::memory_order_relaxed); }

std::string_view Name(Owner owner) { return Names[static_cast<int>(owner)]; }

}  // namespace MemoryUse
