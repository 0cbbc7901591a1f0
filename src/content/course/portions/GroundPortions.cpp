// Portions that are nothing but shaped ground.

#include "content/Kit.h"
#include "content/course/PortionBuilder.h"
#include "content/course/PortionCatalogue.h"
#include "engine/render/Shapes.h"

namespace {

// Turns a set of parameters into a stretch of track made of ground alone. Each function leads a
// PortionBuilder along the lane: a run-up, the shape itself, usually a level end, then the coins
// and Finish, which yields the portion. The order of the ground calls is the order of the pieces
// on the track. AddGroundPortions enters the functions in the catalogue.
constexpr float RunOut = 3;

const PortionFeatures& Features(const Kit& kit) { return kit.Get<CourseKit>().features; }

int CoinCount(const PortionParams& params) { return params.Get("coins", 3); }

std::string Advice(const PortionParams& params) { return params.Get<std::string>("sign", ""); }

/// The models that introduce holes and mountains.
struct GroundDisplays {
    // The two templates declared below are ready when this body runs, since default member
    // initialisers go first wherever they stand in the class.
    explicit GroundDisplays(const Kit& kit) {
        const CourseMaterials& materials = kit.Get<CourseKit>().materials;
        for (const float x : {-0.75f, 0.75f}) {
            hole.Child("Deck", {x, 0.15f, 0}).Look(Shapes::RoundedBox({0.7f, 0.25f, 1}, 0.04f, 1), materials.ground);
            hole.Child("Beam", {x, -0.15f, 0}).Look(Shapes::RoundedBox({0.74f, 0.4f, 1.06f}, 0.05f, 1), materials.wood);
        }
        mountain.Child("Peak").Look(Shapes::Cone(0.9f, 1.5f, 7).Facet(), materials.ground);
        mountain.Child("Foothill", {0.65f, -0.3f, -0.3f})
            .Look(Shapes::Cone(0.55f, 0.9f, 7).Facet(), materials.groundStripe);
        mountain.Child("Snow", {0, 0.51f, 0}).Look(Shapes::Cone(0.33f, 0.52f, 7).Facet(), materials.painted);
    }

    Prop hole = Prop::Template("Hole");
    Prop mountain = Prop::Template("Mountain");
};

Ref<LevelPortion> Flat(const Kit& kit, const PortionParams& params) {
    // The run-up counts towards the length here, so the default of 12 is laid as 2 and then 10.
    // The other portions add their run-up on top.
    return PortionBuilder(kit, "Flat", Features(kit).none)
        .RunUp(2)
        .Flat(params.Size("length", 12) - 2)
        .Coins(CoinCount(params))
        .Finish();
}

Ref<LevelPortion> Slope(const Kit& kit, const PortionParams& params) {
    PortionBuilder portion(kit, "Slope", Features(kit).slope);
    return portion.RunUp(3)
        .Slope(params.Size("length", 12), params.Size("rise", 3))
        .Flat(2)
        .Coins(CoinCount(params))
        .Finish();
}

Ref<LevelPortion> Downhill(const Kit& kit, const PortionParams& params) {
    PortionBuilder portion(kit, "Downhill", Features(kit).downhill);
    return portion.RunUp(2)
        .Slope(params.Size("length", 14), -params.Size("drop", 4))
        .Flat(RunOut)
        .Coins(CoinCount(params))
        .Finish();
}

Ref<LevelPortion> Hills(const Kit& kit, const PortionParams& params) {
    PortionBuilder portion(kit, "Hills", Features(kit).slope);
    portion.RunUp(2);
    for (int i = params.Count("count", 2); i > 0; --i)
        portion.Hill(params.Size("length", 9), params.Get("height", 1.f));
    return portion.Flat(2).Coins(CoinCount(params)).Finish();
}

/// A negative rise leads down.
Ref<LevelPortion> Stairs(const Kit& kit, const PortionParams& params) {
    const float rise = params.Get("rise", 0.5f);
    // Only a rise above 0 counts as climbing; 0 itself takes the downhill features.
    PortionBuilder portion(kit, "Stairs", rise > 0 ? Features(kit).stair : Features(kit).downhill);
    return portion.RunUp(4)
        .Stairs(params.Count("steps", 4), params.Size("tread", 2), rise)
        .Flat(2)
        .Coins(CoinCount(params))
        .Finish();
}

Ref<LevelPortion> Wall(const Kit& kit, const PortionParams& params) {
    PortionBuilder portion(kit, "Wall", Features(kit).wall);
    // A wall is a stair with a deep tread: a count of 3 climbs three faces of 1.2, each with 5 of
    // ground on top. The last tread is also the level end, so no Flat follows.
    return portion.Sign(Advice(params))
        .RunUp()
        .Stairs(params.Count("count", 1), params.Size("top", 5), params.Size("height", 1.2f))
        .Coins(CoinCount(params))
        .Finish();
}

/// Walls with a drop behind each.
Ref<LevelPortion> Hurdles(const Kit& kit, const PortionParams& params) {
    const float height = params.Size("height", 1.2f);
    PortionBuilder portion(kit, "Hurdles", Features(kit).wall);
    portion.Sign(Advice(params)).RunUp();
    for (int i = params.Count("count", 2); i > 0; --i) {
        // Each hurdle comes down as far as it went up, so however many there are, the portion ends
        // at its starting height. The last spacing doubles as the level end.
        portion.Wall(height).Flat(params.Size("top", 2)).Wall(-height).Flat(params.Size("spacing", 5));
    }
    return portion.Coins(CoinCount(params)).Finish();
}

Ref<LevelPortion> Mountain(const Kit& kit, const PortionParams& params) {
    // The length covers both flanks: 24 gives 12 up and 12 down, with the run-up and run-out on
    // top.
    const float side = params.Size("length", 24) / 2, height = params.Size("height", 4);
    PortionBuilder portion(kit, "Mountain", Features(kit).mountain);
    portion.RunUp(4).Slope(side, height).Slope(side, -height).Flat(RunOut);
    return portion.Introduce(ITEM_TYPE::MOUNTAIN, kit.Get<GroundDisplays>().mountain).Coins(CoinCount(params)).Finish();
}

Ref<LevelPortion> Tunnel(const Kit& kit, const PortionParams& params) {
    // The opponent picks its arms by the portion it is in, and needs the run-up to do it.
    PortionBuilder portion(kit, "Tunnel", Features(kit).tunnel);
    // Fetched once, because it goes on the sign and also picks the default clearance. A clearance
    // among the parameters overrides either default.
    const std::string advice = Advice(params);
    // Where a sign asks for small arms, whatever a player calls small gets through: a dash from a sixth of the card
    // to over a third. Under the plain roof only a quarter fits.
    const float clearance = params.Size("clearance", advice.empty() ? 1.6f : 2);
    return portion.Sign(advice)
        .RunUp(4)
        .Tunnel(params.Size("length", 6), clearance)
        .Flat(2)
        .Coins(CoinCount(params))
        .Finish();
}

Ref<LevelPortion> Hole(const Kit& kit, const PortionParams& params) {
    PortionBuilder portion(kit, "Hole", Features(kit).hole);
    portion.Sign(Advice(params)).RunUp(7);
    for (int i = params.Count("count", 1); i > 0; --i) {
        // Gap takes a rise, so the drop is negated: at the default each landing lies 0.5 lower
        // than the ground before it, and two holes end 1 lower. A landing is also the run-up to
        // the next hole.
        portion.Gap(params.Size("width", 2.2f), -params.Get("drop", 0.5f)).Flat(params.Size("landing", 6));
    }
    return portion.Introduce(ITEM_TYPE::HOLE, kit.Get<GroundDisplays>().hole).Coins(CoinCount(params)).Finish();
}

/// Stepping stones: long arms stride over the gaps, and short ones drop through. Gaps much narrower than
/// these, or stones much longer, catch curved arms like a ratchet.
Ref<LevelPortion> Dotted(const Kit& kit, const PortionParams& params) {
    const float gap = params.Size("gap", 1.4f), rise = params.Get("rise", 0.f);
    PortionBuilder portion(kit, "Dotted", Features(kit).dotted);
    portion.Sign(Advice(params)).RunUp(6);
    // Each stone has its gap in front of it, and the Gap after the loop leads off the last one. So
    // 4 stones make 5 gaps, 4 * 2.6 + 1.4 = 11.8 long, and a rise of 0.2 adds up to 1.
    for (int i = params.Count("stones", 4); i > 0; --i) portion.Gap(gap, rise).Flat(params.Size("stone", 1.2f));
    return portion.Gap(gap, rise).Flat(4).Coins(CoinCount(params)).Finish();
}

}  // namespace

// The functions above are local to this file, so a new one cannot be reached until it is added
// here.
void AddGroundPortions(PortionCatalogue& catalogue) {
    catalogue.Add("flat", Flat);
    catalogue.Add("slope", Slope);
    catalogue.Add("downhill", Downhill);
    catalogue.Add("hills", Hills);
    catalogue.Add("stairs", Stairs);
    catalogue.Add("wall", Wall);
    catalogue.Add("hurdles", Hurdles);
    catalogue.Add("mountain", Mountain);
    catalogue.Add("tunnel", Tunnel);
    catalogue.Add("hole", Hole);
    catalogue.Add("dotted", Dotted);
}
