#pragma once

#include <mutex>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "framework/util/DebugUtils.h"

namespace MorvekPackages::Tech {

/// A manager of which the scene holds one. It is looked up on first use, and never created.
template <class T>
class SingletonMB : public Component {
public:
    /// None while no active object has one.
    static Ref<T> Instance() {
        const std::lock_guard guard(_lock);
        if (_instance) return _instance;

        const std::vector<Ref<T>> found = Object::FindAll<T>();
        if (found.size() > 1) {
            Log::Warning("There is more than one manager of this type in this scene : {}",
                         DebugUtils::TypeName(typeid(T)));
        }
        if (!found.empty()) _instance = found.front();
        return _instance;
    }

    static void SetActive(bool active) { Instance()->Owner().SetActive(active); }

protected:
    void OnQuit() override { _isQuitting = true; }
    /// Where a subclass releases what it holds.
    virtual void OnDestroySpecific() {}

    static inline Ref<T> _instance;
    static inline bool _isQuitting = false;

private:
    void OnDestroy() final { OnDestroySpecific(); }

    static inline std::mutex _lock;
};

}  // namespace MorvekPackages::Tech

template <class T>
using MonoSingleton = MorvekPackages::Tech::SingletonMB<T>;
