/*
 * Keeps the hierarchy, transforms, components and searches of scene objects, and leaves linking,
 * waking and destruction to `World`. The local pose is what is stored; the world matrix and
 * rotation are worked out from it on the first read and then cached. A changed transform marks the
 * subtree stale and then tells the watching components of active objects. Creating, copying and
 * re-parenting refresh activity last, so that whatever wakes there finds its parent and pose in
 * place.
 */
#include "engine/scene/Object.h"

#include <limits>
#include <stdexcept>

#include "engine/core/EntityTable.h"
#include "engine/core/MemoryUse.h"
#include "engine/scene/World.h"

using Detail::EntityTable;

namespace {

// An axis with a divisor near zero gives 0 instead of infinity: (6, 4, 2) by (2, 0, 1) is (3, 0,
// 2).
Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = std::abs(by[axis]) > 1e-12f ? value[axis] / by[axis] : 0;
    return value;
}

const Object& RootOf(const Object& object) { return object.Parent() ? RootOf(*object.Parent()) : object; }

// Depth first: all below an object is tried before its next sibling. An inactive object hides its
// whole subtree.
Ref<Object> FindActiveByName(const std::vector<Object*>& objects, std::string_view name) {
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        if (object->name == name) return object;
        if (Ref<Object> found = FindActiveByName(object->ChildrenInPlace(), name)) return found;
    }
    return nullptr;
}

// The parameters are taken by value, so that they live in the coroutine's frame through the wait.
Routine DestroyAfter(Ref<Entity> entity, float delay) {
    co_await WaitSeconds(delay);
    Destroy(entity);
}

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Object& object = World::Allocate(EntityTable::Reserve());
    object.name = std::move(name);
    World::Link(object, parent.Get());
    World::RefreshActivity(object);
    return object;
}

Ref<Object> Object::CreateTemplate(std::string name) {
    Object& object = World::Allocate(EntityTable::Reserve());
    object.name = std::move(name);
    object.isTemplate = true;
    // No activity refresh follows, unlike in `Create`.
    World::Link(object, nullptr);
    return object;
}

Ref<Object> Object::AddChild(std::string childName, Vec3 position) {
    Ref<Object> child = Create(std::move(childName), this);
    child->localPosition = position;
    return child;
}

void Object::SetLayer(int index) {
    if (std::exchange(layer, index) == index) return;
    for (const auto& component : components) component->OnLayerChanged();
}

void Object::SetLayerRecursively(int index) {
    SetLayer(index);
    for (Object* child : children) child->SetLayerRecursively(index);
}

void Object::SetActive(bool on) {
    if (std::exchange(activeSelf, on) != on) World::RefreshActivity(*this);
}

bool Object::IsTemplate() const { return RootOf(*this).isTemplate; }
bool Object::IsKept() const { return RootOf(*this).kept; }

Ref<Object> Object::Root() { return parent ? parent->Root() : Ref(this); }

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    Object* const next = newParent.Get();
    if (next == parent) return;
    // Tested before anything changes, so a throw leaves the hierarchy as it was. `IsWithin` is
    // true of the object itself, which rules out being its own parent too.
    if (next && next->IsWithin(*this)) throw std::logic_error("\"" + name + "\" can't be its own ancestor");

    // All of this has to be read before unlinking, while the old ancestors still shape the pose
    // and the old root still answers for the two flags.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const bool wasTemplate = IsTemplate();
    const bool wasKept = IsKept();

    World::Unlink(*this);
    // Only a root carries these flags. A child that becomes a root inherits them from its old
    // root; an object that gets a parent drops its own, and the new root's count instead.
    isTemplate = !next && wasTemplate;
    kept = !next && wasKept;
    World::Link(*this, next);

    if (keep == Keep::World) {
        localPosition = next ? next->ToLocal(position) : position;
        localRotation = next ? glm::normalize(glm::conjugate(next->Rotation()) * rotation) : rotation;
        // With its own scale at 1, `WorldScale` gives what the new ancestors contribute, and
        // dividing by that keeps the size: a world scale of 6 under a parent scaled by 2 becomes a
        // local 3. The pose must be marked stale first, or the matrix cached by `Position()` above
        // would be read.
        localScale = Vec3(1);
        MarkPoseStale();
        localScale = DivideOrZero(scale, WorldScale());
    }
    // Needed again, because `WorldScale` has just cached a matrix with the provisional scale. The
    // hooks below then read the final pose.
    MarkPoseStale();
    for (const auto& component : components) component->OnReparented(keep);
    World::NotifyHierarchyChanged(*this);
    Moved(*this);
    World::RefreshActivity(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Siblings may share a name, so when the rest of the path isn't found under one match, the next is
// tried. "Arm/Hand" looks for "Arm" here and asks that child for "Hand".
Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = World::SiblingsOf(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = World::SiblingsOf(*this);
    // Removed before inserting, so the index counts among the other siblings: in A, B, C, moving A
    // to 1 gives B, A, C.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size())), this);
    World::NotifyHierarchyChanged(*this);
}

void Object::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) Moved(*this);
}

void Object::SetLocalRotation(const Quat& rotation) {
    if (rotation == localRotation) return;
    localRotation = glm::normalize(rotation);
    Moved(*this);
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) Moved(*this);
}

Quat Object::Rotation() const {
    if (poseStale) RefreshPose();
    return worldRotation;
}

Vec3 Object::WorldScale() const {
    // `Rotation()` also refreshes `worldMatrix`, which is read directly below. Projecting each
    // column on its rotated axis keeps the sign, which a column's length would lose.
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    return {glm::dot(axes[0], Vec3(worldMatrix[0])), glm::dot(axes[1], Vec3(worldMatrix[1])),
            glm::dot(axes[2], Vec3(worldMatrix[2]))};
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Object::SetRotation(const Quat& rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

// Undoes position, rotation and scale level by level from the root down, without inverting a
// matrix, so a zero scale does no harm. With position (1, 0, 0), no rotation and scale 2, the
// point (5, 0, 0) becomes (2, 0, 0).
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Object::SetSimulatedPose(Vec3 position, const Quat& rotation) {
    localPosition = parent ? parent->ToLocal(position) : position;
    localRotation = parent ? glm::conjugate(parent->Rotation()) * rotation : rotation;
    MarkPoseStale();
}

void Object::RefreshPose() const {
    worldMatrix = Math::Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // `WorldMatrix()` must come first: it refreshes a stale parent, whose `worldRotation` is
        // then read directly.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    // Counts refreshes, so several changes between two reads raise it once.
    ++poseVersion;
    poseStale = false;
}

void Object::MarkPoseStale() {
    // Reading a pose refreshes all above it, so below a stale object everything is stale already.
    if (std::exchange(poseStale, true)) return;
    for (Object* child : children) child->MarkPoseStale();
}

void Object::Moved(Object& origin) {
    // The whole subtree is stale before the first hook runs, so a watcher can read any pose in it.
    // The calls for the children mark again whatever a hook has refreshed meanwhile.
    MarkPoseStale();
    // Nothing below an inactive object is active, so the walk can end here.
    if (!active) return;
    if (watchesMoves) {
        for (const auto& component : components) {
            if (component->state.watchesMoves) component->OnMoved(origin);
        }
    }
    for (Object* child : children) child->Moved(origin);
}

Component* Object::Attach(std::unique_ptr<Component> added, Component::Copier copier) {
    // Refers to the component itself, not its slot in the list, so it stays valid if waking adds
    // further components.
    Component& component = *components.emplace_back(std::move(added));
    MemoryUse::Add(MemoryUse::Owner::Objects, MemoryUse::BlockBytes(&component));
    EntityTable::Attach(component);
    component.owner = this;
    component.copier = copier;
    // Comes last, because the component may wake in here and needs its handle and owner by then.
    World::Refresh(component);
    return &component;
}

Component* Object::FindOwn(Matcher matches) const {
    for (const auto& component : components) {
        if (matches(*component)) return component.get();
    }
    return nullptr;
}

Component* Object::FindBelow(Matcher matches, Search search) const {
    if (Component* own = FindOwn(matches)) return own;
    for (const Object* child : children) {
        // Asks for `activeSelf`, not `active`, so that templates and trees under an inactive
        // parent can be searched as well.
        if (search == Search::Active && !child->activeSelf) continue;
        if (Component* found = child->FindBelow(matches, search)) return found;
    }
    return nullptr;
}

Component* Object::FindAbove(Matcher matches, Search search) const {
    for (const Object* object = this; object; object = object->parent) {
        // An inactive ancestor is passed over, but the walk goes on above it.
        if (object != this && search == Search::Active && !object->activeSelf) continue;
        if (Component* found = object->FindOwn(matches)) return found;
    }
    return nullptr;
}

void Object::CollectInto(std::vector<Component*>& found, Matcher matches, Search search, bool descend) const {
    for (const auto& component : components) {
        if (matches(*component)) found.push_back(component.get());
    }
    if (!descend) return;
    for (const Object* child : children) {
        if (search == Search::All || child->activeSelf) child->CollectInto(found, matches, search, true);
    }
}

std::vector<Component*> Object::Collect(Matcher matches, Search search, bool descend) const {
    std::vector<Component*> found;
    CollectInto(found, matches, search, descend);
    return found;
}

Component* Object::FindInScene(Matcher matches, Search search) {
    for (const Object* root : World::Roots()) {
        // Roots are tested here because `FindBelow` doesn't test the object it starts from.
        if (search == Search::Active && !root->activeSelf) continue;
        if (Component* found = root->FindBelow(matches, search)) return found;
    }
    return nullptr;
}

std::vector<Component*> Object::CollectInScene(Matcher matches, Search search) {
    std::vector<Component*> found;
    for (const Object* root : World::Roots()) {
        if (search == Search::All || root->activeSelf) root->CollectInto(found, matches, search, true);
    }
    return found;
}

Ref<Object> Object::FindByName(std::string_view name) { return FindActiveByName(World::Roots(), name); }

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
    Object& copy = World::Copy(*original, parent.Get());
    World::RefreshActivity(copy);
    return copy;
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, const Quat& rotation, Ref<Object> parent) {
    Object& copy = World::Copy(*original, parent.Get());
    // Placed before the refresh, so that `OnWake` already sees the final pose.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    World::RefreshActivity(copy);
    return copy;
}

// Doomed components aren't counted, as the copy is taken to have none: with A, a doomed B, and C,
// the counterpart of C is at index 1.
Component& Detail::Counterpart(const Component& original, const Object& copy) {
    std::size_t index = 0;
    for (const auto& component : original.Owner().ComponentsInPlace()) {
        if (component.get() == &original) break;
        if (!component->IsDoomed()) ++index;
    }
    if (original.IsDoomed()) throw std::logic_error("a destroyed component can't be copied");
    return *copy.ComponentsInPlace().at(index);
}

void Destroy(Ref<Entity> entity) {
    if (entity) World::Doom(*entity);
}

// A global routine has no owner, so the countdown goes on even if the caller's object is
// deactivated.
void Destroy(Ref<Entity> entity, float delay) { StartGlobalRoutine(DestroyAfter(entity, delay)); }
