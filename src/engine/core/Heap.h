#pragma once

#include <cstddef>

/// How the allocator keeps memory: little of it held idle, and some made ready before a busy frame wants it.
namespace Heap {

/// Left to itself, the allocator raises both limits to the largest block ever freed, and then keeps tens of megabytes.
/// It is done before main, so that every thread shares the few heaps.
void KeepSmall();
/// Gives every free page back to the system.
void GiveBackFreePages();
/// Makes `bytes` of free memory resident, so that what is allocated next takes no page faults. It stays free, and so
/// counts towards the resident memory until it is used. At most `MostPrepared`.
void Prepare(std::size_t bytes);

/// What `Prepare` can hold: the heap keeps this much free at its top without trimming it.
inline constexpr std::size_t MostPrepared = 3 << 20;

}  // namespace Heap
