#pragma once

#include <span>

#include "engine/render/Drawable.h"
#include "engine/render/Sun.h"
#include "engine/render/gl/GpuTextures.h"
#include "engine/render/gl/ShadowMap.h"

/// A mesh of this frame, with what culling and sorting need to know.
struct PlacedMesh : MeshInstance {
    const Drawable* source = nullptr;
    Bounds bounds;

    bool IsBlended() const;
};

/// Draws lit meshes. They are small and many, and most of them move, so each frame they are put into the world here and
/// sent as one long mesh: only a change of texture, of sides or of lighting takes another draw call.
class MeshPainter {
public:
    explicit MeshPainter(GpuTextures& gpuTextures);

    /// Gathers the solid ones of the meshes on the camera's layers, and draws their shadow map.
    /// That changes which framebuffer is bound.
    void Prepare(const Camera& camera, std::span<const PlacedMesh* const> meshes);
    void DrawSolids();
    /// After the solids, in the order given.
    void DrawBlended(std::span<const PlacedMesh* const> meshes);

    int TakeDrawCalls() { return plain.TakeDrawCalls() + textured.TakeDrawCalls(); }

private:
    /// 24 bytes, where it was 40: the normal's direction in 10 bits a component, which the shader normalises anyway,
    /// and texture coordinates only in a pass that has a textured mesh, which no shipped mesh is.
    struct Vertex {
        Vec3 position;
        std::uint32_t normal;
        Pixel color;
        std::uint8_t sheen;
    };
    struct TexturedVertex {
        Vertex plain;
        Vec2 uv;
    };

    /// What all the meshes of a draw call have in common.
    struct Style {
        Ref<Texture> texture;
        bool doubleSided = false, lit = false, shadowed = false;

        /// The unlit come last: they are backdrops, of which the rest hides much.
        auto Key() const { return std::tuple(!lit, texture ? texture.Key() : 0, doubleSided, shadowed); }
    };

    struct Batch {
        Style style;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    /// Where a mesh's vertices went.
    struct Placement {
        std::uint32_t firstVertex = 0;
        bool mirrored = false;
    };

    Style StyleOf(const PlacedMesh& mesh) const;
    /// Empties the lists for a pass, in the layout that its meshes need.
    void Clear(bool anyTextured, std::size_t vertexCount);
    std::uint32_t IndexCount() const { return isShortIndexed ? shortIndices.size() : indices.size(); }
    Placement AddVertices(const PlacedMesh& mesh);
    template <class V>
    void AddVertices(const PlacedMesh& mesh, const glm::mat3& normals, std::vector<V>& list);
    void AddTriangles(const PlacedMesh& mesh, Placement placement);
    void AddToBatch(const PlacedMesh& mesh, Placement placement);
    void Send();
    void DrawBatches();
    void SetLighting(const Gl::Program& program) const;

    GpuTextures& textures;
    Gl::ProgramFamily programs{"mesh", {"TEXTURED", "LIT", "SHADOWED"}};
    Gl::Stream plain, textured;
    ShadowMap shadowMap;

    Mat4 viewProjection;
    Vec3 viewDirection;
    Daylight daylight;
    bool hasShadows = false;

    bool isTexturedPass = false, isShortIndexed = false;
    std::vector<Vertex> vertices;
    std::vector<TexturedVertex> texturedVertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint16_t> shortIndices;
    std::vector<Batch> batches;
    MemoryUse::Share placed{MemoryUse::Owner::MeshesPlaced};
};
