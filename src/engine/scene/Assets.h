#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"

/// Named, shared, mutable data that outlives scenes.
class Asset : public Entity {
public:
    std::string name;
};

/// Makes assets, and finds assets and templates by path. Folder names ignore case; results come in order of
/// registration.
class Assets {
public:
    /// An asset that can be loaded from `path`, and is named after its last segment.
    template <class T, class... Args>
    static Ref<T> Create(std::string_view path, Args&&... args) {
        const Ref<T> asset = Make<T>(std::forward<Args>(args)...);
        asset->Asset::name = path.substr(path.rfind('/') + 1);
        Register(path, asset);
        return asset;
    }

    /// An asset with no path. It lives until it is destroyed, so one made during play wants an `Owned`.
    template <class T, class... Args>
    static Ref<T> Make(Args&&... args) {
        return static_cast<T*>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Gives a template or an asset a path.
    static void Register(std::string_view path, Ref<Entity> entity);

    /// None when nothing of that type is there. A template loads as `Object` or as any component of its root.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        const std::vector<Ref<T>> found = OfType<T>(At(path));
        return found.empty() ? nullptr : found.front();
    }

    /// Everything of that type in the folder and its subfolders; "" is the top folder.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        return OfType<T>(Under(folder));
    }

    /// Live assets, with a path or not.
    static int Count();

private:
    friend class World;

    template <class T>
    static std::vector<Ref<T>> OfType(const std::vector<Ref<Entity>>& entities) {
        std::vector<Ref<T>> found;
        for (const Ref<Entity>& entity : entities) {
            Ref<T> match = entity.As<T>();
            if constexpr (std::is_base_of_v<Component, T>) {
                if (const Ref<Object> root = entity.As<Object>()) match = root->Get<T>();
            }
            if (match) found.push_back(match);
        }
        return found;
    }

    static Asset* Adopt(std::unique_ptr<Asset> asset);
    static std::vector<Ref<Entity>> At(std::string_view path);
    static std::vector<Ref<Entity>> Under(std::string_view folder);
    static void Free(Asset& asset);
    static void FreeAll();
};

/// A handle that destroys its target when it is replaced or goes away. A copy of it is empty, and so owns nothing.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(const Owned&) {}
    Owned(Owned&& other) noexcept : target(std::exchange(other.target, nullptr)) {}
    Owned& operator=(const Owned&) = delete;
    ~Owned() { Destroy(target); }

    void Reset(Ref<T> next = nullptr) { Destroy(std::exchange(target, next)); }

    Ref<T> Get() const { return target.template As<T>(); }
    T* operator->() const { return &static_cast<T&>(*target); }
    explicit operator bool() const { return static_cast<bool>(target); }

private:
    Ref<Entity> target;
};
