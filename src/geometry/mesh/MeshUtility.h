#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace MeshUtility {

/// What replaces the source mesh's own data.
struct Changes {
    std::optional<std::vector<std::uint32_t>> triangles;
    std::optional<std::vector<Vec3>> vertices;
    std::optional<std::vector<Vec3>> normals;
    std::optional<std::vector<Vec2>> uvs;
    std::optional<std::vector<Pixel>> colors;
};

/// Makes `target` a copy of `source` with `changes`. Does nothing without a target.
void Update(Ref<Mesh> target, const Mesh& source, Changes changes);
std::vector<std::uint32_t> GetReversedTriangles(const Mesh& mesh);

}  // namespace MeshUtility

/// Makes and clears the children that tilers and sowers generate.
namespace UOUtility {

template <class... Components>
Ref<Object> Create(std::string name, Ref<Object> parent) {
    const Ref<Object> object = Object::Create(std::move(name), parent);
    (object->Add<Components>(), ...);
    return object;
}
/// A copy at the parent's origin, unturned and unscaled.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent);
using ::Destroy;
void DestroyChildren(Ref<Object> object);

/// Destroys the entries from `count` on, last first, and drops them.
template <class T>
void Trim(std::vector<Ref<T>>& list, std::size_t count) {
    for (; list.size() > count; list.pop_back()) Destroy(list.back());
}

}  // namespace UOUtility
