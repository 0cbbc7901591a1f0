/*
 * Collects corners and triangle indices, changes them in place, and flattens them into the
 * separate lists of a `Mesh`. `Build` and `WriteTo` fill a mesh directly, while `BuildShared`
 * first looks on a shelf for a living mesh with the same name and contents. Steps apply in the
 * order they are called, and each works on whatever has been added up to then.
 */
#include "engine/render/MeshBuilder.h"

#include <cstring>
#include <unordered_map>

#include "engine/render/NormalTransform.h"

namespace {

template <class T>
std::span<const std::byte> BytesOf(const std::vector<T>& list) {
    return std::as_bytes(std::span(list));
}

/// Bit for bit, so that a shared mesh gives the colliders the very triangles that its own would have.
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    // `memcmp` must not be given the null pointer that an empty vector may hold, hence the check
    // for empty.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

/// The shared meshes by a hash of their name and lists. Their handles go empty when they are destroyed.
std::unordered_multimap<std::uint64_t, Ref<Mesh>> shelf;
// The shelf size at which the next `BuildShared` that finds no match clears out dead handles.
std::size_t sweepAt = 64;

std::uint64_t HashOf(std::string_view name, std::initializer_list<std::span<const std::byte>> lists) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes) hash = (hash ^ static_cast<std::uint64_t>(byte)) * 1099511628211ull;
        // Mixing in each length marks where a list ends, so the same bytes divided differently
        // between two lists give another hash.
        hash = (hash ^ bytes.size()) * 1099511628211ull;
    };
    mix(std::as_bytes(std::span(name)));
    for (const std::span<const std::byte> list : lists) mix(list);
    return hash;
}

}  // namespace

// Indices are copied as they stand, which holds because the corners are added in the mesh's own
// order. Where a list is shorter than the vertices, the missing values become an upward normal,
// zero coordinates or white.
MeshBuilder::MeshBuilder(const Mesh& mesh) : triangles(mesh.triangles), textured(!mesh.uvs.empty()) {
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex(mesh.vertices[i], i < mesh.normals.size() ? mesh.normals[i] : Math::Up,
               i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0),
               i < mesh.colors.size() ? mesh.colors[i].ToColor() : Color::White);
    }
}

std::uint32_t MeshBuilder::Vertex(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
    corners.push_back({position, normal, uv, color});
    return corners.size() - 1;
}

// Drops a triangle if two of its corners lie less than about a millionth of a unit apart, since it
// would have no area. The corners must have been added before, as `at` throws for an unknown
// index.
void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto meet = [&](std::uint32_t i, std::uint32_t j) {
        return Math::SqrLength(corners.at(i).position - corners.at(j).position) < 1e-12f;
    };
    if (!meet(a, b) && !meet(b, c) && !meet(c, a)) triangles.insert(triangles.end(), {a, b, c});
}

// Split along the diagonal from `a` to `c`. If `b` and `c` coincide, the first half is dropped and
// the second remains, so a quad may shrink to a triangle.
void MeshBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

MeshBuilder& MeshBuilder::Move(Vec3 offset) { return Transform(Math::Compose(offset, Quat(), Vec3(1))); }

// Turns about the origin, not the shape's centre, so a shape that was moved first swings round in
// an arc.
MeshBuilder& MeshBuilder::Rotate(Vec3 degrees) { return Transform(glm::mat4_cast(Math::Euler(degrees))); }

MeshBuilder& MeshBuilder::Scale(Vec3 factors) { return Transform(Math::Compose(Vec3(0), Quat(), factors)); }

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix) {
    const NormalTransform normals(matrix);
    for (Corner& corner : corners) {
        corner.position = matrix * Vec4(corner.position, 1);
        corner.normal = Math::Normalize(normals.matrix * corner.normal);
    }
    // Reversing the whole list turns each triple round as well: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    // That restores the winding a mirror flips, and only the order of the triangles changes
    // besides.
    if (normals.mirrors) std::ranges::reverse(triangles);
    return *this;
}

MeshBuilder& MeshBuilder::Paint(Color color) {
    for (Corner& corner : corners) corner.color = color;
    return *this;
}

MeshBuilder& MeshBuilder::Paint(const std::function<Color(Vec3, Vec3)>& colorAt) {
    for (Corner& corner : corners) corner.color = colorAt(corner.position, corner.normal);
    return *this;
}

// Rebuilds the corners, three for each triangle, so none is shared and each can carry its face's
// normal. Two triangles over four corners end up with six. Corners that no triangle uses
// disappear.
MeshBuilder& MeshBuilder::Facet() {
    const std::vector<Corner> shared = std::exchange(corners, {});
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto at = [&](std::size_t k) { return shared[triangles[i + k]].position; };
        // The edges are normalised before the cross product, so that the small edges of a tiny
        // triangle don't multiply into a length too short to normalise.
        const Vec3 normal = Math::Normalize(glm::cross(Math::Normalize(at(1) - at(0)), Math::Normalize(at(2) - at(0))));
        for (std::uint32_t& index : std::span(triangles).subspan(i, 3)) {
            index = Vertex(shared[index].position, normal, shared[index].uv, shared[index].color);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& other) {
    // Adding a builder to itself would grow the vectors while they are being read, so it works
    // from a copy.
    if (&other == this) return Add(MeshBuilder(other));
    // The indices go first, while `corners.size()` is still the old count. With 4 corners here,
    // the other's index 2 becomes 6.
    for (const std::uint32_t index : other.triangles) triangles.push_back(corners.size() + index);
    corners.insert(corners.end(), other.corners.begin(), other.corners.end());
    textured = textured || other.textured;
    return *this;
}

MeshBuilder& MeshBuilder::Textured() {
    textured = true;
    return *this;
}

// The hash only narrows the search; a match also needs the same name and equal lists, so a
// collision can't return the wrong mesh.
Ref<Mesh> MeshBuilder::BuildShared(std::string name) const {
    Lists lists = Flatten();
    const std::uint64_t hash = HashOf(name, {BytesOf(lists.vertices), BytesOf(lists.normals), BytesOf(lists.uvs),
                                             BytesOf(lists.colors), BytesOf(lists.triangles)});
    const auto [first, last] = shelf.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        const Mesh* mesh = it->second.Get();
        if (mesh && mesh->name == name && SameBits(mesh->vertices, lists.vertices) &&
            SameBits(mesh->normals, lists.normals) && SameBits(mesh->uvs, lists.uvs) &&
            SameBits(mesh->colors, lists.colors) && SameBits(mesh->triangles, lists.triangles)) {
            return it->second;
        }
    }
    // The shelf forgets destroyed meshes now and then, so that levels that build their own don't make it grow.
    if (shelf.size() >= sweepAt) {
        std::erase_if(shelf, [](const auto& entry) { return !entry.second; });
        // The next sweep waits until the shelf has doubled, which keeps the cost per mesh low. If
        // 50 survive it comes at 100, if 20 survive at 64.
        sweepAt = std::max<std::size_t>(64, shelf.size() * 2);
    }
    const Ref<Mesh> mesh = Assets::Make<Mesh>();
    mesh->name = std::move(name);
    Fill(*mesh, std::move(lists));
    shelf.emplace(hash, mesh);
    return mesh;
}

Ref<Mesh> MeshBuilder::Build(std::string name) const {
    const Ref<Mesh> mesh = Assets::Make<Mesh>();
    mesh->name = std::move(name);
    WriteTo(*mesh);
    return mesh;
}

// Leaves out what a mesh can do without: coordinates unless textured, and colours when every
// corner is white. One corner of another colour brings the list back for all, since it must match
// the vertices.
MeshBuilder::Lists MeshBuilder::Flatten() const {
    Lists lists;
    const auto copy = [this]<class T>(T Corner::*field, std::vector<T>& list) {
        list.reserve(corners.size());
        for (const Corner& corner : corners) list.push_back(corner.*field);
    };
    copy(&Corner::position, lists.vertices);
    copy(&Corner::normal, lists.normals);
    if (textured) copy(&Corner::uv, lists.uvs);
    if (std::ranges::any_of(corners, [](const Corner& corner) { return corner.color != Color::White; })) {
        lists.colors.reserve(corners.size());
        for (const Corner& corner : corners) lists.colors.push_back(Pixel::From(corner.color));
    }
    lists.triangles = triangles;
    return lists;
}

void MeshBuilder::WriteTo(Mesh& mesh) const { Fill(mesh, Flatten()); }

// Replaces all the lists, then commits, so that bounds and version match the new shape. The mesh
// keeps its name and identity, and whoever holds it sees the new contents.
void MeshBuilder::Fill(Mesh& mesh, Lists lists) {
    mesh.Clear();
    mesh.vertices = std::move(lists.vertices);
    mesh.normals = std::move(lists.normals);
    mesh.uvs = std::move(lists.uvs);
    mesh.colors = std::move(lists.colors);
    mesh.triangles = std::move(lists.triangles);
    mesh.Commit();
}
