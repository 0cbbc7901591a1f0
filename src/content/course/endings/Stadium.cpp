// The stands on the far side of the jump, and the crowd on them.

#include "content/DataFiles.h"
#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/CourseKit.h"
#include "content/course/endings/Endings.h"
#include "content/ui/Theme.h"
#include "course/endings/EndGameStadiumManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/storage/Table.h"

namespace Endings {

namespace {

// Builds the stadium template for the jump: a row of stands along the track, with tiers, a crowd,
// flags, balloons and confetti. BuildStadium works out how many stands fit, and for each one
// FillSeats deals the spectators into three lists on the manager. AddCheers has to come after
// that, because it hands the filled lists to the three cheering clips.
constexpr int Rows = 3, SeatsInRow = 8;
constexpr Vec3 Seat{1.25f, 0.75f, 1.2f};  ///< from one to the next: along the row, up, and back
constexpr float StandLength = Seat.x * SeatsInRow + 0.6f;
constexpr float StandSpacing = StandLength + 3;
constexpr float FrontRow = 3.6f;  ///< from the middle of the lane

/// Tiers, a striped fence in front of them and a back wall. The origin is under the middle of the front row.
MeshBuilder Tiers(Color trim) {
    MeshBuilder tiers;
    // The loop runs one past the seats: row 3 is the back wall, 0.3 deep, in the trim colour, with
    // its top at 2.25. Each piece reaches down to y = -1.2, and the top of a seat row is the
    // height its spectators stand at.
    for (int row = 0; row <= Rows; ++row) {
        const float top = Seat.y * static_cast<float>(row), height = top + 1.2f;
        const float depth = row < Rows ? Seat.z : 0.3f;
        tiers.Add(Shapes::RoundedBox({StandLength, height, depth}, 0.08f, 1)
                      .Paint(row < Rows ? Color::Hex(0xf6dcae).Shaded(row % 2 == 0 ? 1 : 0.94f) : trim)
                      .Move({0, top - height / 2, Seat.z * (static_cast<float>(row) - 0.5f) + depth / 2}));
    }
    constexpr int Boards = 9;
    for (int board = 0; board < Boards; ++board) {
        const float x = StandLength * ((static_cast<float>(board) + 0.5f) / Boards - 0.5f);
        tiers.Add(Shapes::Box({StandLength / Boards, 1.5f, 0.14f})
                      .Paint(board % 2 == 0 ? trim : Color::White)
                      .Move({x, -0.45f, -Seat.z / 2 - 0.07f}));
    }
    return tiers;
}

MeshBuilder Pennants(Color trim) {
    MeshBuilder pennants;
    for (const float share : {-0.48f, 0.f, 0.48f}) {
        MeshBuilder pennant = Shapes::Cylinder(0.05f, 2.4f, 6).Move({0, 1.2f, 0});
        pennant.Add(Shapes::Extrude({{0, 2.35f}, {1.1f, 2}, {0, 1.65f}}, 0.05f).Paint(trim));
        // The depth, 1.2 * 2.6 = 3.12, falls inside the back wall, which spans 3.0 to 3.3, so the
        // poles stand on it.
        pennants.Add(pennant.Move({StandLength * share, Seat.y * Rows, Seat.z * (Rows - 0.4f)}));
    }
    return pennants;
}

MeshBuilder Balloons() {
    MeshBuilder bunch;
    const std::pair<Vec3, Color> balloons[] = {
        {{-0.5f, 3.6f, 0}, Theme::Red}, {{0.5f, 3.9f, 0.2f}, Theme::Gold}, {{0, 4.6f, -0.1f}, Theme::Blue}};
    for (const auto& [at, color] : balloons) {
        bunch.Add(Shapes::Sphere(0.5f, 10).Scale({1, 1.2f, 1}).Paint(color).Move(at));
        bunch.Add(Shapes::Tube({Vec3(0), at}, 0.02f, 3));
    }
    return bunch;
}

/// A peg doll, facing -z. The coat is white, and takes each spectator's colour.
Ref<Object> Spectator(Ref<Material> material) {
    MeshBuilder coat = Shapes::Lathe({{0.36f, 0}, {0.33f, 0.45f}, {0.12f, 0.72f}}, 7);
    MeshBuilder head = Shapes::Sphere(0.3f, 8).Paint(Color::Hex(0xffdcb0)).Move({0, 0.92f, 0});
    for (const float side : {-1.f, 1.f}) {
        coat.Add(Shapes::Box({0.14f, 0.62f, 0.14f}).Rotate({0, 0, -32 * side}).Move({0.43f * side, 0.76f, 0}));
        head.Add(Shapes::Quad({0.07f, 0.11f}).Paint(Theme::Ink).Move({0.1f * side, 0.97f, -0.3f}));
    }
    head.Add(Shapes::Quad({0.13f, 0.06f}).Paint(Theme::Red).Move({0, 0.83f, -0.3f}));

    const Prop seat = Prop::Template("Spectator").Turn({0, 25, 0});
    // The seat keeps the place and the turn while the figure under it moves, so the same clips fit
    // everyone. The figure must stay the first child, since FillSeats fetches it with Child(0).
    const Prop figure = seat.Child("Figure").Look(coat, material);
    // With a renderer of its own, the head follows the figure's movements but keeps its colours
    // when the coat is tinted.
    figure.Child("Head").Look(head, material);
    for (const Ref<Renderer>& part : seat->GetAllInChildren<Renderer>()) part->castShadows = false;
    return seat;
}

void AddCheers(EndGameStadiumManager& stadium) {
    // Each of the three clips ends in the pose it began with, so it can repeat without a jerk.
    stadium.Anim1.Position("Figure", {{0, Vec3(0)}, {0.5f, {0, 0.5f, 0}, Ease::OutQuad}, {1, Vec3(0), Ease::InQuad}});
    stadium.Anim2.Euler("Figure", {{0, {0, 0, -14}}, {0.5f, {0, 0, 14}}, {1, {0, 0, -14}}});
    stadium.Anim3.Scale("Figure", {{0, {1.1f, 0.85f, 1.1f}}, {0.5f, {0.92f, 1.2f, 0.92f}}, {1, {1.1f, 0.85f, 1.1f}}});
    EndGameStadiumManager::OrganizeAnimations(stadium._anim1People, stadium.Anim1);
    EndGameStadiumManager::OrganizeAnimations(stadium._anim2People, stadium.Anim2);
    EndGameStadiumManager::OrganizeAnimations(stadium._anim3People, stadium.Anim3);
}

void FillSeats(const Prop& stand, Ref<Object> spectator, EndGameStadiumManager& stadium) {
    const std::array groups{&stadium._anim1People, &stadium._anim2People, &stadium._anim3People};
    for (int row = 0; row < Rows; ++row) {
        for (int place = 0; place < SeatsInRow; ++place) {
            const Ref<Object> seat = Instantiate(spectator, Ref<Object>(stand));
            // Centres the places on the stand and sets alternate rows 0.3 of a seat apart, so that
            // those behind look between those in front. Place 0 is at -3.65 in row 0 and -3.35 in
            // row 1, before Seat.x scales it.
            const float along = static_cast<float>(place) - (SeatsInRow - 1) / 2.f + (row % 2 == 0 ? -0.15f : 0.15f);
            seat->SetLocalPosition(Seat * Vec3(along, row, row));
            // Neighbours beside and behind fall into different groups: row 0 goes 0, 1, 2, 0 and
            // row 1 starts at 1. The 24 seats of a stand split evenly, 8 to a group.
            groups[static_cast<std::size_t>(row + place) % groups.size()]->push_back(seat->Child(0));
            stadium.AnimatedPeople.push_back(seat->Child(0)->Get<Renderer>());
        }
    }
}

}  // namespace

Ref<EndGameStadiumManager> BuildStadium(const Kit& kit, float fieldLength) {
    const Ref<Material> painted = kit.Get<CourseKit>().materials.painted;
    const Prop root = Prop::Template("Stadium");
    const auto stadium = root.Add<EndGameStadiumManager>();
    stadium->CurrentLevel = kit.Get<GameSettings>()._CurrentLevel;
    stadium->DualLanePosition = Math::Forward * DataFiles::Load("view.json").Float("opponentLane");
    Listen(stadium, kit.channels.enteringFinishLine, &EndGameStadiumManager::OnFinishLineReached);

    const Ref<Object> spectator = Spectator(painted);
    const Ref<Mesh> balloons = Balloons().Build("Balloons");
    const std::array trims{Theme::Red, Theme::Blue, Theme::Green, Theme::Purple};
    // The cast drops a stand that would only partly fit. With a field 30 long, 42 / 13.6 gives 3
    // stands, centred at 6.8, 20.4 and 34.
    const int stands = static_cast<int>((RunOff + fieldLength) / StandSpacing);
    for (int i = 0; i < stands; ++i) {
        const Color trim = trims[static_cast<std::size_t>(i) % trims.size()];
        const float x = 1.5f + StandLength / 2 + StandSpacing * static_cast<float>(i);
        // Only the first stand, at 6.8, is beside the run-off. The others are down by the field,
        // at 0.6 - 2.5 = -1.9.
        const Prop stand = root.Child("Stand", {x, x < RunOff ? 0.2f : 0.6f - FieldDrop, FrontRow});
        stand.Look(Tiers(trim), painted);
        FillSeats(stand, spectator, *stadium);
        stadium->ConfettisParticles.push_back(AddConfetti(stand, {StandLength / 2, 0, 0}));
        stadium->objectsToDsableIfNewLevelBonus.push_back(stand.Child("Pennants").Look(Pennants(trim), painted));
        // A race between two is the bigger occasion.
        stadium->ToDisableInSingleLane.push_back(
            stand.Child("Balloons", {StandLength / 2, 0, 0}).Look(balloons, painted));
    }
    AddCheers(*stadium);
    return stadium;
}

}  // namespace Endings
