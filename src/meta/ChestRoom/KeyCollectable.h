#pragma once

#include "engine/scene/Object.h"

/// A key that floats over the course.
// TODO: the pickup, and its template for `QvPoolManager::keyCollectablePrefab`.
class KeyCollectable : public Component {
public:
    Ref<KeyCollectable> Init(Ref<Object> /*parent*/, Vec3 /*position*/) { return this; }
};
