#include "engine/core/Ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/core/EntityTable.h"
#include "engine/core/MemoryUse.h"

namespace Detail {
namespace {

/// Slot 0 is never handed out: it is where empty handles point.
constinit EntitySlot onlyEmptySlot;

struct Table {
    std::vector<EntitySlot> slots{1};
    std::vector<std::uint32_t> free;
    MemoryUse::Share held{MemoryUse::Owner::Objects};

    /// Both lists keep what they have grown to.
    void Count() {
        held.Set(
            static_cast<std::int64_t>(slots.capacity() * sizeof(EntitySlot) + free.capacity() * sizeof(std::uint32_t)));
    }
};

/// Never destroyed, because handles in statics may be read until the very end.
Table& TheTable() {
    static Table& table = *std::make_unique<Table>().release();
    return table;
}

}  // namespace

constinit EntitySlot* entitySlots = &onlyEmptySlot;
// With no initialised thread data at all, mold 1.10 now and then links a program that cannot be loaded.
[[gnu::section(".tdata")]] constinit thread_local bool deepCopying = false;

EntityId Remap(EntityId id) {
    const EntitySlot& slot = entitySlots[id.slot];
    if (slot.generation != id.generation || slot.copy == 0) return id;
    return {slot.copy, entitySlots[slot.copy].generation};
}

void ThrowEmptyRef(const char* where) {
    const std::unique_ptr<char, decltype(&std::free)> type(abi::__cxa_demangle(where, nullptr, nullptr, nullptr),
                                                           &std::free);
    throw std::logic_error(fmt::format("used an empty Ref<{}>", type ? type.get() : where));
}

EntityId EntityTable::Reserve() {
    Table& table = TheTable();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        entitySlots = table.slots.data();
        table.Count();
    }
    const std::uint32_t slot = table.free.back();
    table.free.pop_back();
    return {slot, entitySlots[slot].generation};
}

void EntityTable::Release(EntityId id) {
    entitySlots[id.slot] = {.generation = id.generation + 1};
    Table& table = TheTable();
    table.free.push_back(id.slot);
    table.Count();
}

void EntityTable::Attach(Entity& entity, EntityId id) {
    entity.id = id;
    entitySlots[id.slot].entity = &entity;
}

void EntityTable::Redirect(const Entity& original, EntityId copy) { entitySlots[original.id.slot].copy = copy.slot; }

void EntityTable::Detach(Entity& entity) {
    if (entity.id.slot != 0) Release(std::exchange(entity.id, {}));
}

}  // namespace Detail

Entity::~Entity() { Detail::EntityTable::Detach(*this); }
