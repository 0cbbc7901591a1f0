#pragma once

#include "engine/render/gl/FlatPainter.h"
#include "engine/render/gl/MeshPainter.h"

/// Puts a frame together: what each camera sees, in order, and then the overlay.
class FramePainter {
public:
    FramePainter();

    /// Returns the number of draw calls it took.
    int Draw(Target& screen);
    /// Draws with every shader, in every state that the driver compiles apart.
    void WarmUp();

private:
    /// A see-through mesh, or else a drawable's list.
    struct Blended {
        const PlacedMesh* mesh = nullptr;
        Drawable* drawable = nullptr;
        std::tuple<int, float, std::uint64_t> order;
    };

    struct View {
        const Camera* camera = nullptr;
        std::vector<const PlacedMesh*> meshes;  ///< on its layers; one out of sight may still cast a shadow into it
        std::vector<Blended> blended;
        bool needsSmoothing = false;
    };

    void FitScene(glm::ivec2 size);
    void GatherMeshes();
    View ViewOf(const Camera& camera) const;
    void DrawCameras(std::span<const Camera* const> cameras, Target& target, bool isScreen);
    void DrawView(const View& view, Target& target, bool smoothed, bool isFirst);
    void DrawBlended(const View& view, const Target& target, bool keepDetail);
    void DrawOverlay(const Target& screen);
    void AddToList(Drawable& drawable, const Camera* camera);

    GpuTextures textures;
    std::optional<SceneBuffer> scene;
    MeshPainter meshPainter{textures};
    FlatPainter flatPainter{textures};
    std::vector<PlacedMesh> meshes;
    DrawList list;
    bool keepingDetail = false;  ///< while the cameras draw for the screen
};
