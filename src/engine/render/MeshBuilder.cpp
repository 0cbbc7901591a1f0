#include "engine/render/MeshBuilder.h"

#include "engine/render/NormalTransform.h"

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

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto meet = [&](std::uint32_t i, std::uint32_t j) {
        return Math::SqrLength(corners.at(i).position - corners.at(j).position) < 1e-12f;
    };
    if (!meet(a, b) && !meet(b, c) && !meet(c, a)) triangles.insert(triangles.end(), {a, b, c});
}

void MeshBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

MeshBuilder& MeshBuilder::Move(Vec3 offset) { return Transform(Math::Compose(offset, Quat(), Vec3(1))); }

MeshBuilder& MeshBuilder::Rotate(Vec3 degrees) { return Transform(glm::mat4_cast(Math::Euler(degrees))); }

MeshBuilder& MeshBuilder::Scale(Vec3 factors) { return Transform(Math::Compose(Vec3(0), Quat(), factors)); }

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix) {
    const NormalTransform normals(matrix);
    for (Corner& corner : corners) {
        corner.position = matrix * Vec4(corner.position, 1);
        corner.normal = Math::Normalize(normals.matrix * corner.normal);
    }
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

MeshBuilder& MeshBuilder::Facet() {
    const std::vector<Corner> shared = std::exchange(corners, {});
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto at = [&](std::size_t k) { return shared[triangles[i + k]].position; };
        const Vec3 normal = Math::Normalize(glm::cross(Math::Normalize(at(1) - at(0)), Math::Normalize(at(2) - at(0))));
        for (std::uint32_t& index : std::span(triangles).subspan(i, 3)) {
            index = Vertex(shared[index].position, normal, shared[index].uv, shared[index].color);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& other) {
    if (&other == this) return Add(MeshBuilder(other));
    for (const std::uint32_t index : other.triangles) triangles.push_back(corners.size() + index);
    corners.insert(corners.end(), other.corners.begin(), other.corners.end());
    textured = textured || other.textured;
    return *this;
}

MeshBuilder& MeshBuilder::Textured() {
    textured = true;
    return *this;
}

Ref<Mesh> MeshBuilder::Build(std::string name) const {
    const Ref<Mesh> mesh = Assets::Make<Mesh>();
    mesh->name = std::move(name);
    WriteTo(*mesh);
    return mesh;
}

void MeshBuilder::WriteTo(Mesh& mesh) const {
    mesh.Clear();
    const auto copy = [this]<class T>(T Corner::*field, std::vector<T>& list) {
        list.reserve(corners.size());
        for (const Corner& corner : corners) list.push_back(corner.*field);
    };
    copy(&Corner::position, mesh.vertices);
    copy(&Corner::normal, mesh.normals);
    if (textured) copy(&Corner::uv, mesh.uvs);
    if (std::ranges::any_of(corners, [](const Corner& corner) { return corner.color != Color::White; })) {
        mesh.colors.reserve(corners.size());
        for (const Corner& corner : corners) mesh.colors.push_back(Pixel::From(corner.color));
    }
    mesh.triangles = triangles;
    mesh.Commit();
}
