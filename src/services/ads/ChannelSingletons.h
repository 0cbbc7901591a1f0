#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Transient.h"
#include "engine/scene/Object.h"

namespace Tq {

/// A manager of one service of the distribution channel, made on first use and kept across scenes.
/// `T` has a `TypeName`; `V` is the service's interface.
template <class T, class V>
class MonoSingleton : public Component {
public:
    /// Set by a port that has the channel's own implementation of `V`. Without one the manager answers by itself.
    static inline std::unique_ptr<V> (*AssemblyCreate)() = nullptr;

    std::string mTag;

    static Ref<T> Instance() {
        if (mInstance) return mInstance;
        const std::vector<Ref<T>> found = Object::FindAll<T>();
        if (found.size() > 1) Log::Error("More than 1!");
        mInstance = found.empty() ? Create() : found.front();
        return mInstance;
    }

    virtual void init() {}

protected:
    Transient<std::unique_ptr<V>> mInterface;

private:
    static Ref<T> Create() {
        const std::string name(T::TypeName);
        Ref<Object> host = Object::FindByName(name);
        if (!host) host = Object::Create(name);
        host->KeepAcrossScenes();

        const Ref<T> manager = host->Add<T>();
        manager->mTag = name.substr(0, name.rfind("Manager"));
        if (AssemblyCreate) *manager->mInterface = AssemblyCreate();
        manager->init();
        return manager;
    }

    static inline Ref<T> mInstance;
};

/// The same for a service that needs no scene object. Any thread may ask for it.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        const std::scoped_lock guard(mLock);
        if (!mInstance) {
            mInstance = std::make_unique<T>();
            mInstance->OnSingletonInit();
        }
        return *mInstance;
    }

    static void Dispose() {
        const std::scoped_lock guard(mLock);
        mInstance.reset();
    }

    virtual void init() { throw std::logic_error("not implemented"); }
    virtual void OnSingletonInit() {}

private:
    static inline std::unique_ptr<T> mInstance;
    static inline std::recursive_mutex mLock;
};

}  // namespace Tq
