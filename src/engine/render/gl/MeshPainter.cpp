/*
 * Meshes are moved into world space on the processor and joined into one vertex list and one index
 * list, which a single stream sends for a whole pass. Prepare picks the solid meshes that are seen
 * or cast a shadow, sends them and draws the shadow map; DrawSolids then draws the batches that
 * Prepare left. DrawBlended refills the same lists, so it has to follow DrawSolids, and it still
 * relies on the camera, daylight and shadows that Prepare set. A batch is a run of triangles with
 * the same style.
 */
#include "engine/render/gl/MeshPainter.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NormalTransform.h"

namespace {

/// A caster's box, stretched along the light to the far side of everything it could shade.
Bounds WithShadow(const Bounds& caster, Vec3 light, const Bounds& receivers) {
    // The distance along the light at which the whole caster has passed the receivers on some
    // axis. With light (0, -1, 0), a caster from y 4 to 6 and receivers down to y 0, it is 6, and
    // the stretched box runs from y -2 to 6. A negative distance means that the caster is already
    // past them, and leaves its own box.
    float reach = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (light[axis] > 0) reach = std::min(reach, (receivers.Max()[axis] - caster.Min()[axis]) / light[axis]);
        if (light[axis] < 0) reach = std::min(reach, (receivers.Min()[axis] - caster.Max()[axis]) / light[axis]);
    }
    const Vec3 half = light * std::max(reach, 0.f) / 2.f;
    return {caster.center + half, caster.extents + glm::abs(half)};
}

/// The direction alone, as signed 10-bit numbers, the largest component at full scale: the shader normalises it, so a
/// scaled object's normal needs no square root here. Lighting moves by a thousandth at most.
std::uint32_t Packed(Vec3 normal) {
    const float largest = std::max({std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)});
    if (!(largest > 0)) return 0;
    const Vec3 scaled = normal * (511.f / largest);
    const auto bits = [](float value) {
        // Halves round away from zero, and the mask keeps a negative number's upper bits out of
        // its neighbours. The normal (0, 0.5, -0.25) scales to (0, 511, -255.5); the last becomes
        // -256, stored as 768.
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(value + std::copysign(0.5f, value))) & 0x3ffu;
    };
    return bits(scaled.x) | bits(scaled.y) << 10 | bits(scaled.z) << 20;
}

bool IsTextured(const PlacedMesh& mesh) { return static_cast<bool>(mesh.material->texture); }

template <class Index>
void Append(std::vector<Index>& list, std::span<const std::uint32_t> triangles, std::uint32_t firstVertex,
            bool mirrored) {
    const std::size_t first = list.size();
    list.reserve(first + triangles.size());
    for (const std::uint32_t index : triangles) list.push_back(static_cast<Index>(index + firstVertex));
    // Mirroring turns front faces into back faces. Reversing the new part flips each triangle's
    // winding: 0 1 2 3 4 5 becomes 5 4 3 2 1 0, which also swaps the order of the triangles.
    if (mirrored) std::reverse(list.begin() + static_cast<std::ptrdiff_t>(first), list.end());
}

}  // namespace

// Blended meshes are passed over by Prepare, so they cast no shadow, though they may receive one.
bool PlacedMesh::IsBlended() const { return material->transparent || color.a < 1; }

// The shader's inputs: position 0, normal 1, texture coordinates 2, colour 3, sheen 4.
MeshPainter::MeshPainter(GpuTextures& gpuTextures)
    : textures(gpuTextures),
      plain(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                             {4, GL_INT_2_10_10_10_REV, offsetof(Vertex, normal)},
                             {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), 3},
                             {1, GL_UNSIGNED_BYTE, offsetof(Vertex, sheen)}}),
      textured(sizeof(TexturedVertex), {{3, GL_FLOAT, offsetof(TexturedVertex, plain.position)},
                                        {4, GL_INT_2_10_10_10_REV, offsetof(TexturedVertex, plain.normal)},
                                        {2, GL_FLOAT, offsetof(TexturedVertex, uv)},
                                        {4, GL_UNSIGNED_BYTE, offsetof(TexturedVertex, plain.color)},
                                        {1, GL_UNSIGNED_BYTE, offsetof(TexturedVertex, plain.sheen)}}) {}

void MeshPainter::Prepare(const Camera& camera, std::span<const PlacedMesh* const> meshes) {
    viewProjection = camera.ViewProjection();
    viewDirection = camera.Owner().Forward();
    daylight = Sun::Current();
    const Frustum view(viewProjection);

    // The box around what can show a shadow in this view. It stays unset when there is nothing of
    // the kind, and then no shadow map is drawn.
    std::optional<Bounds> receivers;
    for (const PlacedMesh* mesh : meshes) {
        if (!mesh->receivesShadow || !mesh->material->lit || !view.Intersects(mesh->bounds)) continue;
        if (!receivers) receivers = mesh->bounds;
        receivers->Enclose(mesh->bounds.Min());
        receivers->Enclose(mesh->bounds.Max());
    }
    hasShadows = camera.shadowDistance > 0 && receivers;
    if (hasShadows) shadowMap.Fit(camera, daylight.direction);
    // Only of use when the map was fitted just now; the loop below asks hasShadows before it looks
    // at this or at the receivers.
    const Frustum sunView(shadowMap.ViewProjection());

    // The casters' triangles come first, and share their vertices with what the camera sees.
    struct Chosen {
        const PlacedMesh* mesh;
        bool casts, isSeen;
    };
    std::vector<Chosen> chosen;
    for (const PlacedMesh* mesh : meshes) {
        if (mesh->IsBlended()) continue;
        // A caster needs no place in the view itself: it is enough that its shadow could reach a
        // receiver there.
        const bool casts = hasShadows && mesh->castsShadow && sunView.Intersects(mesh->bounds) &&
                           view.Intersects(WithShadow(mesh->bounds, daylight.direction, *receivers));
        const bool isSeen = view.Intersects(mesh->bounds);
        if (casts || isSeen) chosen.push_back({mesh, casts, isSeen});
    }
    std::size_t vertexCount = 0;
    for (const Chosen& entry : chosen) vertexCount += entry.mesh->mesh->vertices.size();
    // The vertices of all chosen meshes are counted beforehand, because the vertex format and the
    // index width hold for the whole pass and must be known before the first mesh is added.
    Clear(std::ranges::any_of(chosen, [](const Chosen& entry) { return IsTextured(*entry.mesh); }), vertexCount);
    std::vector<std::pair<const PlacedMesh*, Placement>> seen;
    for (const auto& [mesh, casts, isSeen] : chosen) {
        const Placement placement = AddVertices(*mesh);
        // A mesh that both casts and is seen has its vertices in the list once and its indices
        // twice: here among the casters, and later in a batch.
        if (casts) AddTriangles(*mesh, placement);
        if (isSeen) seen.emplace_back(mesh, placement);
    }
    const std::uint32_t casterIndices = IndexCount();
    // Settled before the sort, since StyleOf reads it: without casters no style counts as
    // shadowed, and meshes that differ only in receiving shadows can share a batch.
    hasShadows = casterIndices > 0;

    // Near to far within a style, so that hidden pixels are never shaded.
    std::ranges::stable_sort(seen, {}, [&](const auto& entry) {
        // The camera's own position would shift every distance equally, so the centre along the
        // view direction is enough for the order.
        return std::pair(StyleOf(*entry.first).Key(), glm::dot(entry.first->bounds.center, viewDirection));
    });
    for (const auto& [mesh, placement] : seen) AddToBatch(*mesh, placement);
    Send();
    // The casters fill the index list from 0 up to this count, so the first batch starts right
    // behind them. The stream must have been sent by now.
    if (hasShadows) shadowMap.Draw(isTexturedPass ? textured : plain, casterIndices);
}

void MeshPainter::DrawSolids() {
    // DrawBlended leaves blending on and depth writing off, so both are set back here.
    glDisable(GL_BLEND);
    glDepthMask(true);
    DrawBatches();
}

// The meshes are drawn in the order given, without sorting or a test against the view, so the
// caller decides what covers what.
void MeshPainter::DrawBlended(std::span<const PlacedMesh* const> meshes) {
    std::size_t vertexCount = 0;
    for (const PlacedMesh* mesh : meshes) vertexCount += mesh->mesh->vertices.size();
    Clear(std::ranges::any_of(meshes, [](const PlacedMesh* mesh) { return IsTextured(*mesh); }), vertexCount);
    for (const PlacedMesh* mesh : meshes) AddToBatch(*mesh, AddVertices(*mesh));
    Send();
    glEnable(GL_BLEND);
    // A see-through surface that wrote its depth would hide whatever is drawn behind it later.
    glDepthMask(false);
    DrawBatches();
}

// Whether a style is shadowed depends on hasShadows, so styles are comparable only once Prepare
// has settled it.
MeshPainter::Style MeshPainter::StyleOf(const PlacedMesh& mesh) const {
    const Material& material = *mesh.material;
    return {material.texture, material.doubleSided, material.lit, hasShadows && mesh.receivesShadow && material.lit};
}

void MeshPainter::Clear(bool anyTextured, std::size_t vertexCount) {
    // One textured mesh puts the whole pass into the larger vertex format; the others then keep
    // texture coordinates of zero.
    isTexturedPass = anyTextured;
    // Indices count from zero, so 65,536 vertices still fit: the last one is 65,535.
    isShortIndexed = vertexCount <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1};
    vertices.clear();
    texturedVertices.clear();
    indices.clear();
    shortIndices.clear();
    batches.clear();
}

MeshPainter::Placement MeshPainter::AddVertices(const PlacedMesh& placed) {
    const NormalTransform normals(placed.matrix);
    // The first vertex is noted before the mesh is added, as its triangles count from zero and are
    // shifted by this much.
    const Placement placement{static_cast<std::uint32_t>(isTexturedPass ? texturedVertices.size() : vertices.size()),
                              normals.mirrors};
    if (isTexturedPass) {
        AddVertices(placed, normals.matrix, texturedVertices);
    } else {
        AddVertices(placed, normals.matrix, vertices);
    }
    return placement;
}

template <class V>
void MeshPainter::AddVertices(const PlacedMesh& placed, const glm::mat3& normals, std::vector<V>& list) {
    const Mesh& mesh = *placed.mesh;
    const Material& material = *placed.material;
    const std::size_t count = mesh.vertices.size();
    // Normals and colours are used only if there is one for each vertex; otherwise the defaults
    // set below stand for the whole mesh.
    const bool hasNormals = material.lit && mesh.normals.size() == count, hasColors = mesh.colors.size() == count;

    // One vertex is filled in again and again, so whatever a step leaves alone carries over from
    // the vertex before.
    V out{};
    Vertex& vertex = [&]() -> Vertex& {
        if constexpr (std::is_same_v<V, TexturedVertex>) {
            return out.plain;
        } else {
            return out;
        }
    }();
    vertex.color = Pixel::From(placed.color);
    vertex.sheen = static_cast<std::uint8_t>(Math::Clamp01(material.sheen) * 255);
    vertex.normal = Packed(Math::Up);
    Pixel painted = Pixel::From(Color::White);
    const glm::mat4x3 toWorld(placed.matrix);
    for (std::size_t i = 0; i < count; ++i) {
        vertex.position = toWorld * Vec4(mesh.vertices[i], 1);
        if (hasNormals) vertex.normal = Packed(normals * mesh.normals[i]);
        if constexpr (std::is_same_v<V, TexturedVertex>) {
            if (material.texture) {
                const bool hasUvs = mesh.uvs.size() == count;
                out.uv = (hasUvs ? mesh.uvs[i] : Vec2(0)) * material.textureScale + material.textureOffset;
            }
        }
        // Colours tend to repeat from vertex to vertex, so the product is worked out only when the
        // colour changes. White is the starting point because white times the object's colour is
        // what the vertex already holds.
        if (hasColors && mesh.colors[i] != painted) {
            painted = mesh.colors[i];
            vertex.color = Pixel::From(painted.ToColor() * placed.color);
        }
        list.push_back(out);
    }
}

void MeshPainter::AddTriangles(const PlacedMesh& placed, Placement placement) {
    const std::vector<std::uint32_t>& triangles = placed.mesh->triangles;
    // Leftover indices that make no full triangle are dropped: 8 indices give 6. One too many
    // would shift the triangles of every mesh after it.
    const std::span whole(triangles.data(), triangles.size() / 3 * 3);
    if (isShortIndexed) {
        Append(shortIndices, whole, placement.firstVertex, placement.mirrored);
    } else {
        Append(indices, whole, placement.firstVertex, placement.mirrored);
    }
}

void MeshPainter::AddToBatch(const PlacedMesh& mesh, Placement placement) {
    const Style style = StyleOf(mesh);
    // Only the last batch is compared, so styles A, A, B, A make three batches. That keeps the
    // drawing order, which blending depends on.
    if (batches.empty() || batches.back().style.Key() != style.Key()) {
        batches.push_back({style, IndexCount()});
    }
    AddTriangles(mesh, placement);
    batches.back().indexCount = IndexCount() - batches.back().firstIndex;
}

void MeshPainter::Send() {
    if (IndexCount() > 0) {
        Gl::Stream& stream = isTexturedPass ? textured : plain;
        const auto bytes =
            isTexturedPass ? std::as_bytes(std::span(texturedVertices)) : std::as_bytes(std::span(vertices));
        if (isShortIndexed) {
            stream.Send(bytes, shortIndices);
        } else {
            stream.Send(bytes, indices);
        }
    }
    // Clearing the lists keeps their memory, so it is the capacity that counts here and not what
    // this pass filled.
    placed.Set(static_cast<std::int64_t>(
        vertices.capacity() * sizeof(Vertex) + texturedVertices.capacity() * sizeof(TexturedVertex) +
        indices.capacity() * sizeof(std::uint32_t) + shortIndices.capacity() * sizeof(std::uint16_t)));
}

void MeshPainter::DrawBatches() {
    for (const auto& [style, firstIndex, indexCount] : batches) {
        // The flags follow the order of the family's features. Uniforms belong to a program and
        // are set on the one in use, so they are sent after the switch, for each batch.
        SetLighting(programs.Use({static_cast<bool>(style.texture), style.lit, style.shadowed}));
        if (style.texture) textures.Bind(style.texture);
        Gl::Switch(GL_CULL_FACE, !style.doubleSided);
        (isTexturedPass ? textured : plain).Draw(firstIndex, indexCount);
    }
}

void MeshPainter::SetLighting(const Gl::Program& program) const {
    // The daylight's direction is the way the light travels, so it is turned round to point at the
    // sun.
    const Vec3 toSun = Math::Normalize(-daylight.direction);
    program.Set("viewProjection", viewProjection);
    program.Set("toSun", toSun);
    // The view direction stands in for the line from each point to the eye, so one halfway vector
    // serves the whole view.
    program.Set("halfway", Math::Normalize(toSun - viewDirection));
    program.Set("sunlight", daylight.sunlight);
    program.Set("skyLight", daylight.skyLight);
    program.Set("groundLight", daylight.groundLight);
    program.Set("shadowMap", ShadowMap::TextureUnit);
    program.Set("worldToShadow", shadowMap.WorldToMap());
    program.Set("shadowTexel", 1.f / ShadowMap::Size);
    program.Set("shadowLift", 1.5f * shadowMap.TexelSize());
    program.Set("shadowStrength", daylight.shadowStrength);
}
