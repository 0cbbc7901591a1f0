#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"

/// Geometry in the making. Shapes are moved, painted and merged into one mesh:
///
///     Shapes::Sphere(0.5f).Paint(skin).Add(Shapes::Cone(0.2f, 0.4f).Paint(red).Move({0, 0.6f, 0})).Build()
class MeshBuilder {
public:
    MeshBuilder() = default;
    explicit MeshBuilder(const Mesh& mesh);

    /// Returns its index.
    std::uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv = Vec2(0), Color color = Color::White);
    /// Clockwise from the front.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    // Each changes all that is there so far.
    MeshBuilder& Move(Vec3 offset);
    MeshBuilder& Rotate(Vec3 degrees);
    MeshBuilder& Scale(Vec3 factors);
    /// A mirroring one is fine.
    MeshBuilder& Transform(const Mat4& matrix);
    MeshBuilder& Paint(Color color);
    /// Colours each vertex by its position and normal.
    MeshBuilder& Paint(const std::function<Color(Vec3 position, Vec3 normal)>& colorAt);
    /// Gives every triangle a normal of its own, for a cut-gem look.
    MeshBuilder& Facet();

    /// Keeps the texture coordinates in the meshes it builds, for a textured material. Meshes painted in their
    /// vertices' colours read none, and they would be a fifth of their memory. A builder added to this one that is
    /// textured makes it textured too.
    MeshBuilder& Textured();
    MeshBuilder& Add(const MeshBuilder& other);

    Ref<Mesh> Build(std::string name = {}) const;
    /// The one mesh of this shape and name: what asks for the same corners and triangles again gets the mesh built the
    /// first time, as long as it lives. A course repeats its drums, rollers and planks by the dozen. Never change it,
    /// for the change would show on everything that shares it; a mesh to be changed later wants `Build`.
    Ref<Mesh> BuildShared(std::string name = {}) const;
    void WriteTo(Mesh& mesh) const;

private:
    struct Corner {
        Vec3 position, normal;
        Vec2 uv;
        Color color;
    };

    /// What a mesh of this shape holds.
    struct Lists {
        std::vector<Vec3> vertices, normals;
        std::vector<Vec2> uvs;
        std::vector<Pixel> colors;
        std::vector<std::uint32_t> triangles;
    };
    Lists Flatten() const;
    static void Fill(Mesh& mesh, Lists lists);

    std::vector<Corner> corners;
    std::vector<std::uint32_t> triangles;
    bool textured = false;
};
