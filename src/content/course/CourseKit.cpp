#include "content/course/CourseKit.h"

#include "content/Kit.h"
#include "content/course/Pennant.h"
#include "content/course/Prop.h"
#include "content/course/Ribbon.h"
#include "course/level/CheckPoint.h"
#include "engine/render/Shapes.h"
#include "framework/util/Layers.h"
#include "geometry/mesh/MeshAlongSpline.h"
#include "services/studio/QvDremble.h"

namespace {

Ref<PortionFeature> Feature(const std::string& value) {
    const auto feature = Assets::Create<PortionFeature>("Features/" + value);
    feature->value = value;
    return feature;
}

Ref<Object> CheckpointTemplate(const CourseMaterials& materials) {
    // Tall enough that a racer in mid-leap still passes through it.
    const Prop checkpoint =
        Prop::Template("Checkpoint").OnLayer(Layers::FinishingLine).Trigger({0.6f, 24, 2}, {0, 11, 0});
    const float edge = Ribbon::Width / 2 - 0.2f;
    checkpoint.Child("Line").Look(
        Shapes::Box({0.2f, 0.02f, Ribbon::Width}).Add(Shapes::Cylinder(0.17f, 0.24f, 12, 0.05f).Move({0, 0.12f, edge})),
        materials.painted);
    checkpoint.Add<CheckPoint>()->flag = AddFlag(checkpoint.Child("Flag", {0, 0.1f, edge}), materials, 2);
    return checkpoint;
}

}  // namespace

PortionFeatures::PortionFeatures()
    : start(Feature("_START")),
      end(Feature("_END")),
      none(Feature("NONE")),
      downhill(Feature("DOWNHILL")),
      hole(Feature("HOLE")),
      dotted(Feature("DOTTED")),
      obstacle(Feature("OBSTACLE")),
      water(Feature("WATER")),
      slope(Feature("SLOPE")),
      mountain(Feature("MOUNTAIN")),
      stair(Feature("STAIR")),
      wall(Feature("WALL")),
      tunnel(Feature("TUNNEL")) {}

Paving Paving::Of(Ref<Material> first, Ref<Material> second, Ref<PhysicsMaterial> grip, int layer) {
    const Ref<Mesh> tile = Shapes::Box({1, 1, Ribbon::Width}).Move({0.5f, -0.5f, 0}).BuildShared("Ground tile");
    return {{Prop::Template("Tile").Look(tile, first), Prop::Template("Tile").Look(tile, second)}, grip, layer};
}

CourseKit::CourseKit(const Kit&) {
    MeshAlongSpline::isGameReady = QvDremble::isInit;
    grip->friction = 1;
    ground = Paving::Of(materials.ground, materials.groundStripe, grip, Layers::Ground);
    roof = Paving::Of(materials.accent, materials.accentStripe, grip, Layers::GroundNoTeleport);
    checkpoint = CheckpointTemplate(materials);
}
