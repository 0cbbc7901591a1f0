/*
 * Settles which material and colour a renderer shows, and turns meshes and sprites into entries
 * for the drawing code. Both kinds go through Look, which falls back on one plain material that
 * lives as long as the program, so pointers to it stay valid.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

// Copies of a renderer share ownMaterial, so the count is 2 and the first to ask makes a new one;
// the other then counts 1 and keeps the old. A material assigned from outside fails the second
// test and is copied too.
Ref<Material> Renderer::OwnMaterial() {
    if (material && ownMaterial.use_count() == 1 && ownMaterial->Get() == material) return material;
    material = Assets::Make<Material>(Look());
    ownMaterial = std::make_shared<Owned<Material>>();
    ownMaterial->Reset(material);
    return material;
}

const Material& Renderer::Look() const {
    static const Material plain;
    return material ? *material : plain;
}

Ref<MeshRenderer> MeshRenderer::AddTo(Ref<Object> object, Ref<Mesh> mesh, Ref<Material> material) {
    const Ref<MeshRenderer> renderer = object->Add<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material = material;
    return renderer;
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Owner().WorldMatrix());
}

void MeshRenderer::ListMeshes(std::vector<MeshInstance>& meshes) {
    if (mesh) meshes.push_back({mesh.Get(), &Look(), Owner().WorldMatrix(), LookColor(), castShadows, receiveShadows});
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect area = LocalArea();
    return Bounds::FromMinMax(Vec3(area.min, 0), Vec3(area.max, 0)).Transformed(Owner().WorldMatrix());
}

bool SpriteRenderer::IsDrawnBy(const Camera* camera) const { return sprite && camera && camera->Sees(Owner()); }

// Uses the sprite without a check, so IsDrawnBy must have passed first.
void SpriteRenderer::Draw(DrawList& list, const Camera*) {
    list.SetTransform(Owner().WorldMatrix());
    const Rect area = LocalArea();
    list.Quad(area, color * LookColor(), sprite->Region(list.PixelsAcross(area)));
}

Rect SpriteRenderer::LocalArea() const {
    if (!sprite) return {};
    const Vec2 size = sprite->Size() / sprite->pixelsPerUnit;
    return {-sprite->pivot * size, (1.f - sprite->pivot) * size};
}
