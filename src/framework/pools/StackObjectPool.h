/*
 * Keeps spare objects of each type in a static stack, so that they can be used again instead of
 * being allocated anew. Ownership moves with the `unique_ptr`: the caller holds the object between
 * `GetObject` and `PutObject`, the stack while it is spare. An object comes back in the state it
 * was returned in, unless a hook or `PutSODict` resets it.
 */
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// What a plain object may implement to hear of its trips through a `StackObjectPool`.
class IStackObjectInterface {
public:
    virtual ~IStackObjectInterface() = default;
    virtual void OnInit() {}
    virtual void OnPop() {}
    virtual void OnPush() {}
};

/// Spare plain objects, one stack for each type.
template <class T = void>
class StackObjectPool {
public:
    static std::unique_ptr<T> GetObject() {
        std::unique_ptr<T> obj;
        if (stack.empty()) {
            obj = std::make_unique<T>();
            // `OnInit` runs once, when the object is made, while `OnPop` below runs at each
            // hand-out, the first included.
            if constexpr (HasHooks) obj->OnInit();
        } else {
            obj = std::move(stack.back());
            stack.pop_back();
        }
        if constexpr (HasHooks) obj->OnPop();
        return obj;
    }

    static void PutObject(std::unique_ptr<T> obj) {
        if constexpr (HasHooks) obj->OnPush();
        stack.push_back(std::move(obj));
    }

    static int GetCount() { return static_cast<int>(stack.size()); }

private:
    static constexpr bool HasHooks = std::is_base_of_v<IStackObjectInterface, T>;
    static inline std::vector<std::unique_ptr<T>> stack;
};

/// Spare dictionaries, which come back empty.
template <>
class StackObjectPool<void> {
public:
    using Dictionary = std::map<std::string, std::any>;

    static std::unique_ptr<Dictionary> GetSODict() { return StackObjectPool<Dictionary>::GetObject(); }
    static void PutSODict(std::unique_ptr<Dictionary> dictionary) {
        // Clearing on return releases the values now, not at the next use.
        dictionary->clear();
        StackObjectPool<Dictionary>::PutObject(std::move(dictionary));
    }
};
