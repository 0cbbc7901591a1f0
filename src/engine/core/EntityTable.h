#pragma once

#include "engine/core/Ref.h"

namespace Detail {

/// Hands out the slots behind `Ref`. Only the engine's own factories use it.
class EntityTable {
public:
    static EntityId Reserve();
    static void Release(EntityId id);
    static void Attach(Entity& entity, EntityId id);
    static void Attach(Entity& entity) { Attach(entity, Reserve()); }

    /// While `deepCopying`, copies of handles to `original` point at `copy`. An empty id ends that.
    static void Redirect(const Entity& original, EntityId copy);
    static EntityId RedirectionOf(const Entity& original) { return Remap(original.id); }

    /// Makes every handle to the entity read as none.
    static void Detach(Entity& entity);
};

}  // namespace Detail
