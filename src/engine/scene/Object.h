#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

/// What re-parenting leaves as it was.
enum class Keep { World, Local };
/// Whether a search enters inactive objects. The object it starts from is always searched.
enum class Search { Active, All };

/// A thing in the scene: a name, a place in the hierarchy, a transform, and the components that make it what it is.
class Object final : public Entity {
public:
    std::string name;
    std::string tag = "Untagged";

    /// A live object at its parent's origin, or a root of the current scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
    /// The root of a tree that never wakes, and is only there to be read and copied.
    static Ref<Object> CreateTemplate(std::string name);
    Ref<Object> AddChild(std::string childName, Vec3 localPosition = Vec3(0));

    int Layer() const { return layer; }
    void SetLayer(int index);
    void SetLayerRecursively(int index);

    /// It is switched on, and so are all its ancestors, in a live scene.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool on);
    bool IsTemplate() const;

    /// Lets it outlive scene loads. Only a root can: a child lives as long as its parent.
    void KeepAcrossScenes() { kept = true; }
    bool IsKept() const;

    // Hierarchy

    Ref<Object> Parent() const { return parent; }
    Ref<Object> Root();
    void SetParent(Ref<Object> newParent, Keep keep = Keep::World);
    /// True of the object itself as well.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Ref<Object> Child(int index) const { return children.at(static_cast<std::size_t>(index)); }
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Object>> Children() const { return {children.begin(), children.end()}; }
    /// A child by name, active or not; "Arm/Hand" descends.
    Ref<Object> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Transform

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return Math::ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Math::Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return Math::ToEuler(Rotation()); }
    /// Exact unless a rotated child sits under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEuler(Vec3 degrees) { SetRotation(Math::Euler(degrees)); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Math::Euler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = Math::Up) { SetRotation(Math::LookRotation(point - Position(), up)); }

    Vec3 Right() const { return Rotation() * Math::Right; }
    Vec3 Up() const { return Rotation() * Math::Up; }
    Vec3 Forward() const { return Rotation() * Math::Forward; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis scaled to nothing reads 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Mat4& WorldMatrix() const {
        if (poseStale) RefreshPose();
        return worldMatrix;
    }
    /// Changes whenever the world matrix may have, so that what is derived from it can be cached.
    std::uint32_t PoseVersion() const {
        if (poseStale) RefreshPose();
        return poseVersion;
    }
    /// For the simulation's own results: sets the world pose without raising `OnMoved`.
    void SetSimulatedPose(Vec3 position, const Quat& rotation);

    // Components. A search by type finds subclasses too: self first, then in hierarchy order.

    /// On a live, active object the component wakes inside this call.
    template <class T>
    Ref<T> Add() {
        static_assert(std::is_copy_constructible_v<T>, "keep what can't be copied in a Transient");
        const auto copy = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
        return static_cast<T*>(Attach(std::make_unique<T>(), copy));
    }
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FindOwn(&Matches<T>));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        return static_cast<T*>(FindBelow(&Matches<T>, search));
    }
    template <class T>
    Ref<T> GetInParent(Search search = Search::Active) const {
        return static_cast<T*>(FindAbove(&Matches<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Narrow<T>(Collect(&Matches<T>, Search::All, false));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        return Narrow<T>(Collect(&Matches<T>, search, true));
    }

    /// The first in the whole scene, kept roots included. It walks everything: keep the result.
    template <class T>
    static Ref<T> FindFirst(Search search = Search::Active) {
        return static_cast<T*>(FindInScene(&Matches<T>, search));
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::Active) {
        return Narrow<T>(CollectInScene(&Matches<T>, search));
    }
    /// The first active object of that name in the whole scene.
    static Ref<Object> FindByName(std::string_view name);

    /// For the engine's own walks. Nothing may be added, moved or destroyed while these are in use.
    const std::vector<Object*>& ChildrenInPlace() const { return children; }
    const std::vector<std::unique_ptr<Component>>& ComponentsInPlace() const { return components; }

private:
    friend class World;
    friend class Component;
    using Matcher = bool (*)(const Component&);

    template <class T>
    static bool Matches(const Component& component) {
        if constexpr (std::is_base_of_v<T, Component>)
            return true;
        else
            return dynamic_cast<const T*>(&component) != nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> Narrow(const std::vector<Component*>& found) {
        std::vector<Ref<T>> narrowed;
        narrowed.reserve(found.size());
        for (Component* component : found) narrowed.emplace_back(static_cast<T*>(component));
        return narrowed;
    }

    Component* Attach(std::unique_ptr<Component> component, Component::Copier copier);
    Component* FindOwn(Matcher matches) const;
    Component* FindBelow(Matcher matches, Search search) const;
    Component* FindAbove(Matcher matches, Search search) const;
    void CollectInto(std::vector<Component*>& found, Matcher matches, Search search, bool descend) const;
    std::vector<Component*> Collect(Matcher matches, Search search, bool descend) const;
    static Component* FindInScene(Matcher matches, Search search);
    static std::vector<Component*> CollectInScene(Matcher matches, Search search);

    void RefreshPose() const;
    void MarkPoseStale();
    void Moved(Object& origin);

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable std::uint32_t poseVersion = 0;
    mutable bool poseStale = true;

    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool isTemplate = false;  ///< of a root
    bool kept = false;        ///< of a root
    bool dying = false;
    bool watchesMoves = false;
    std::size_t storeIndex = 0;
};

/// Deep-copies a template or a live tree, keeping its name and local transform. Handles and bindings into the tree
/// point into the copy. An active copy wakes inside this call, with its parent already set.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = nullptr);
/// The same, placed in the world before it wakes.
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, const Quat& rotation, Ref<Object> parent = nullptr);

namespace Detail {
/// The component of `copy` that stands where `original` stands on its own object.
Component& Counterpart(const Component& original, const Object& copy);
}  // namespace Detail

/// Copies the component's whole object, and returns the copy's component.
template <class T, class... Placement>
    requires std::is_base_of_v<Component, T> Ref<T> Instantiate(const Ref<T>& original, Placement&&... placement) {
        const Ref<Object> copy = Instantiate(Ref<Object>(original->Owner()), std::forward<Placement>(placement)...);
        return static_cast<T*>(&Detail::Counterpart(*original, *copy));
    }

/// Destroys an object with all below it, a component, or an asset, at the end of the frame. Harmless twice, or on none.
void Destroy(Ref<Entity> entity);
/// The same, after scaled seconds.
void Destroy(Ref<Entity> entity, float delay);
