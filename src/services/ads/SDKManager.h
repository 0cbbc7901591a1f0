#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace QuenlithTools {

/// A tool on the `SDKManager`'s root. The first of a kind stays the instance for as long as it lives.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> GetInstance() { return _instance; }
    static void SetInstance(Ref<T> tool) {
        if (!_instance) _instance = tool;
    }

    virtual void Init() {}
    virtual void Release() {}

private:
    static inline Ref<T> _instance;
};

/// The root that carries the ad manager and the promotion list across scenes, and releases them, last first, on
/// quitting.
class SDKManager : public Component {
public:
    template <class T>
    static Ref<T> GetSingleton() {
        AddSingleton<T>();
        return _rootObj->Get<T>();
    }

    static void ClearCanvas();

private:
    template <class T>
    static void AddSingleton() {
        if (_rootObj->Get<T>()) return;
        const Ref<T> tool = _rootObj->Add<T>();
        T::SetInstance(tool);
        tool->Init();
        _singletonReleaseList.emplace_back([tool] {
            if (tool) tool->Release();
        });
    }

    static void InitSingletons();
    void OnWake() override;
    void OnQuit() override;

    static inline Ref<Object> _rootObj;
    static inline std::vector<std::function<void()>> _singletonReleaseList;
};

}  // namespace QuenlithTools
