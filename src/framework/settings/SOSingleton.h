#pragma once

#include "engine/scene/Assets.h"

/// A settings record. The boot object calls `INIT` on every one that has a path.
class SOSSingletonBase : public Asset {
public:
    virtual void INIT() {}
};

/// A kind of settings of which the game uses one record. There is none until the boot object or `INIT` has set it.
template <class T>
class SOSingleton : public SOSSingletonBase {
public:
    static inline Ref<T> _instance;

    static Ref<T> instance() { return _instance; }

    void INIT() override { _instance = static_cast<T*>(this); }
};
