#pragma once

#include <optional>

#include "engine/core/Bounds.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class Sprite;

/// Something in the world that has a material and takes up room.
class Renderer : public Drawable {
public:
    Ref<Material> material;              ///< shared: a change shows on everything that uses it. None is plain white
    std::optional<Color> colorOverride;  ///< in place of the material's colour, for this renderer alone
    bool castShadows = true;
    bool receiveShadows = true;

    /// Makes `material` a copy that belongs to this renderer and goes with it, unless it is one already.
    Ref<Material> OwnMaterial();

    /// It can be read on a template too. With nothing to show it is an empty box at the object's position.
    virtual Bounds WorldBounds() const = 0;

protected:
    /// The material to draw with, and its colour after the override.
    const Material& Look() const;
    Color LookColor() const { return colorOverride.value_or(Look().color); }

private:
    /// Shared with the renderer's copies, which go on drawing with the material until they ask for their own.
    std::shared_ptr<Owned<Material>> ownMaterial;
};

/// Draws a mesh.
class MeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;

    /// Adds one to `object`.
    static Ref<MeshRenderer> AddTo(Ref<Object> object, Ref<Mesh> mesh, Ref<Material> material);

    Bounds WorldBounds() const override;
    void ListMeshes(std::vector<MeshInstance>& meshes) override;
};

/// Draws a sprite in its object's xy plane, seen from both sides.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::White;

    Bounds WorldBounds() const override;
    bool IsDrawnBy(const Camera* camera) const override;
    void Draw(DrawList& list, const Camera* camera) override;

private:
    Rect LocalArea() const;
};
