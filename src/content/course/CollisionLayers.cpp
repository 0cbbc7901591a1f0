#include "content/course/CollisionLayers.h"

#include "engine/physics/Physics.h"
#include "framework/util/Layers.h"

namespace {

constexpr LayerMask Racers = Layer::Mask({Layers::Player, Layers::Spline});
constexpr LayerMask Terrain = Layer::Mask({Layers::Ground, Layers::GroundNoTeleport, Layers::DontDestroyWithDestroyer});
constexpr LayerMask Loose = Layer::Mask({Layers::BoxBall, Layers::ObstacleExploded});

/// A pair meets when either of its rows says so; a layer in no row meets nothing.
constexpr struct {
    int layer;
    LayerMask meets;
} Matrix[] = {
    {Layers::Default, Racers | Terrain | Loose | Layers::Default.Mask()},
    {Layers::Ground, Racers | Loose},
    {Layers::GroundNoTeleport, Racers | Loose},
    {Layers::DontDestroyWithDestroyer, Racers | Loose},
    {Layers::BoxBall, Racers | Loose},
    {Layers::ROPE, Racers},
    {Layers::COIN, Racers},
    {Layers::SPIKE, Racers},
    {Layers::END, Racers},
    {Layers::WATER, Racers},
    {Layers::FinishingLine, Layers::Player.Mask()},
    {Layers::PANNEAU, Layers::Player.Mask()},
    // A destroyer that met a racer would switch it off for good.
    {Layers::DESTROYER, Loose | Layers::PORTION_END_POSITION.Mask()},
};

}  // namespace

void SetUpCollisionLayers() {
    for (const NamedLayer& layer : Layers::All) Layer::SetName(layer, layer.name);
    for (int a = 0; a < Layer::Count; ++a) {
        for (int b = a; b < Layer::Count; ++b) Physics::SetLayersCollide(a, b, false);
    }
    for (const auto& row : Matrix) {
        for (int other = 0; other < Layer::Count; ++other) {
            if (Layer::InMask(other, row.meets)) Physics::SetLayersCollide(row.layer, other, true);
        }
    }
}
