#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

class Camera;
class DrawList;
class Material;
class Mesh;

/// One mesh at one place, for this frame only.
struct MeshInstance {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 matrix;
    Color color = Color::White;
    bool castsShadow = false, receivesShadow = false;
};

/// A component that shows while it is running: a renderer, a canvas, a text in the world.
///
/// A camera draws solid meshes first. See-through meshes and draw lists follow by sorting order, then from far to near;
/// solid meshes in front hide them. The overlay comes after every camera, by sorting order.
/// These calls are made only when a frame is drawn, so nothing the game reads may depend on them.
class Drawable : public Component {
public:
    int sortingOrder = 0;

    /// Those that are running, in no order.
    static const std::vector<Drawable*>& All();

    /// Once a frame, for all cameras.
    virtual void ListMeshes(std::vector<MeshInstance>& /*meshes*/) {}

    /// Whether to call `Draw` for this camera; null stands for the overlay. Usually `camera && camera->Sees(Owner())`.
    virtual bool IsDrawnBy(const Camera* /*camera*/) const { return false; }
    virtual void Draw(DrawList& /*list*/, const Camera* /*camera*/) {}
    /// Where it counts as being, for far to near.
    virtual Vec3 SortingPoint() const { return Owner().Position(); }
    /// What it draws has hard outlines, which want smoothing. Sprites, boxes and glyphs don't.
    virtual bool HasHardEdges() const { return false; }

    /// Breaks ties in sorting: of two, the one enabled later is drawn later.
    std::uint64_t Serial() const { return serial; }

protected:
    // An override calls these.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t place = 0;
    std::uint64_t serial = 0;
};
