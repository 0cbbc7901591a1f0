#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "geometry/spline/CurveSample.h"

/// A straight mesh made ready for bending along its x axis: rotated, then scaled, then moved.
/// It never changes, and its copies share the work.
class SourceMesh {
public:
    SourceMesh() = default;
    static SourceMesh Build(Ref<::Mesh> mesh) { return {mesh, Vec3(0), Quat(), Vec3(1)}; }

    /// Each replaces one setting in a copy.
    SourceMesh Translate(Vec3 to) const { return {mesh, to, rotation, scale}; }
    SourceMesh Translate(float x, float y, float z) const { return Translate({x, y, z}); }
    SourceMesh Rotate(const Quat& to) const { return {mesh, translation, to, scale}; }
    SourceMesh Scale(Vec3 to) const { return {mesh, translation, rotation, to}; }
    SourceMesh Scale(float x, float y, float z) const { return Scale({x, y, z}); }

    Ref<::Mesh> Mesh() const { return mesh; }
    const std::vector<MeshVertex>& Vertices() const { return Built().vertices; }
    const std::vector<std::uint32_t>& Triangles() const { return Built().triangles; }
    float MinX() const { return Built().minX; }
    float Length() const { return Built().length; }

    /// The distinct distances from `MinX` at which vertices lie. Each costs one look-up on the spline.
    const std::vector<float>& Rings() const { return Built().rings; }
    /// For each vertex, its place in `Rings`.
    const std::vector<std::uint32_t>& RingOfVertex() const { return Built().ringOfVertex; }

    explicit operator bool() const { return static_cast<bool>(mesh); }
    bool operator==(const SourceMesh& other) const { return data == other.data; }

private:
    struct Data {
        bool built = false;
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> triangles;
        std::vector<float> rings;
        std::vector<std::uint32_t> ringOfVertex;
        float minX = 0;
        float length = 0;
    };

    SourceMesh(Ref<::Mesh> from, Vec3 moved, const Quat& turned, Vec3 scaled)
        : mesh(from), translation(moved), rotation(turned), scale(scaled), data(std::make_shared<Data>()) {}
    const Data& Built() const;

    Ref<::Mesh> mesh;
    Vec3 translation;
    Quat rotation;
    Vec3 scale{1};
    std::shared_ptr<Data> data;
};
