#pragma once

#include "framework/Vocabulary.h"

class Material;
class Renderer;

namespace Quorvane::Tarnhollow {

/// Rings of distant scenery. They travel with the camera, so no course is long or tall enough to leave them, and turn
/// a little as it goes, the nearer ones faster.
class Panorama : public Component {
public:
    struct Ring {
        Ref<Object> object;
        float degreesPerUnit = 0;    ///< of the camera's travel along x
        float degreesPerSecond = 0;  ///< the wind
        /// How much of the land's colour it has; the rest is the sky's. None keeps its own colour.
        std::optional<float> nearness;
    };

    Ref<Object> camera;
    std::vector<Ring> rings;
    Ref<GlobalColor> sky;
    Ref<Material> land;

    /// Takes the colours of the level's palette.
    void Recolor();

private:
    int ExecutionOrder() const override { return 2; }  // after the camera's constraints
    void OnLate() override;
};

}  // namespace Quorvane::Tarnhollow
