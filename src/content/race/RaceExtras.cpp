/*
 * Builds the crown and the tutorial hands as templates, gives the opponent's template its emoji
 * badge and fills the name lists of Nickname. The constructor does all of this in one go, and has
 * to run before an opponent is instantiated, or that opponent would lack its emoji. The crown and
 * the emoji then follow the race through the kit's channels. AddNicknameManager is apart from this
 * and creates its object in the scene itself.
 */
#include "content/race/RaceExtras.h"

#include "content/DataFiles.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/race/Racers.h"
#include "content/ui/Theme.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Table.h"
#include "engine/ui/Canvas.h"
#include "framework/util/Layers.h"
#include "geometry/path/BezierCurve.h"
#include "interface/widgets/NameTag.h"
#include "race/extras/Crown.h"
#include "race/extras/CrownSeat.h"
#include "race/extras/Nickname.h"
#include "race/extras/SmileyManager.h"
#include "race/extras/TutoAnimation.h"
#include "race/racer/Opponent.h"

using namespace Quorvane::Tarnhollow;

namespace {

MeshBuilder CrownShape() {
    constexpr int Points = 5;
    MeshBuilder crown = Shapes::Lathe({{0, 0}, {0.24f, 0}, {0.28f, 0.15f}, {0.22f, 0.15f}}, 15).Paint(Theme::Gold);
    crown.Add(Shapes::Sphere(0.22f, 10).Scale({1, 0.6f, 1}).Move({0, 0.15f, 0}).Paint(Theme::Red));
    for (int i = 0; i < Points; ++i) {
        MeshBuilder point = Shapes::Extrude({{-0.16f, 0}, {0.16f, 0}, {0, 0.27f}}, 0.05f).Paint(Theme::Gold);
        point.Add(Shapes::Sphere(0.05f, 8).Move({0, 0.27f, 0}).Paint(Color::Hex(0xfff2a8)));
        // The order matters: the point leans outward by 16 degrees, moves up and out to the rim,
        // and only then turns about the crown's axis, which carries it round to 20, 92, 164, 236
        // or 308 degrees. Turned before the move, all five would stand in one place.
        crown.Add(point.Rotate({-16, 0, 0}).Move({0, 0.12f, -0.23f}).Rotate({0, 20 + 360.f * i / Points, 0}));
    }
    return crown;
}

Ref<Crown> BuildCrown(const Kit& kit) {
    const Ref<Crown> crown = Object::CreateTemplate("Crown")->Add<Crown>();
    crown->myModel = crown->Owner().AddChild("Model");
    constexpr float RimHeight = 0.3f;
    const Ref<Object> seat = crown->myModel->AddChild("Seat");
    // The tilt and the lift go into the mesh, so that the seat's own transform stays untouched for
    // CrownSeat. The rim ends up at about 0.3 and crownBase at 0.35, both from RimHeight.
    const Ref<Mesh> mesh = CrownShape().Rotate({0, 0, 10}).Move({0.1f, RimHeight, 0}).Build("Crown");
    MeshRenderer::AddTo(seat, mesh, Material::Lit(Color::White, 0.8f))->receiveShadows = false;
    const Ref<CrownSeat> seating = seat->Add<CrownSeat>();
    seating->crown = crown;
    // Its rim sinks round the dome of a head, to sit rather than balance on the top.
    seating->crownBase = RimHeight + 0.05f;
    crown->faceTrackingEnabled = NewAsset("FaceTrackingEnabled");
    crown->lerp = 0.3f;

    const SharedChannels& channels = kit.channels;
    crown->OnPlayerRankingInRaceChanged = channels.playerRankingChanged;
    Listen(crown, channels.racersCreated, &Crown::Init);
    Listen(crown, channels.gameHasStarted, &Crown::OnGameStarted);
    Listen(crown, channels.raceStarted, &Crown::RaceIsStarted);
    ListenTick(crown, channels.frameTick, &Crown::ONUpdate);
    Listen(crown, channels.gameOverWhy, &Crown::OnGameOver);
    Listen(crown, channels.levelCompleted, &Crown::LevelCompleted);
    return crown;
}

SmileyConfig::Sprites Faces(std::initializer_list<const char*> names) {
    SmileyConfig::Sprites faces;
    for (const char* name : names) faces.push_back(Sprite::Load(std::string("Sprites/emoji/") + name));
    return faces;
}

/// It is the badge over the opponent's name, and so keeps whole on the screen and in front of the scenery with it.
void AddEmoji(const Kit& kit, Object& opponent) {
    constexpr float Side = 110;  ///< in the name tag's units
    const Ref<NameTag> tag = opponent.GetInChildren<NameTag>();
    const Ref<SmileyManager> emoji = tag->canvas->Owner().AddChild("Emoji")->Add<SmileyManager>();
    emoji->Config = NewAsset("SmileyConfig");
    emoji->Config->GameStartedSmileys = Faces({"smile", "wink", "cool"});
    emoji->Config->OpponentGetFirstSmileys = Faces({"laugh", "tongue", "cool"});
    emoji->Config->PlayerGetFirstSmileys = Faces({"angry", "cry", "shock"});
    tag->badge = emoji->Owner();
    tag->badgeSize = Side;

    // Pop keeps a scale of one and the fitted scale goes on the Face below it, so that animating
    // Pop does not overwrite the fit.
    emoji->AnimatedTr = emoji->Owner().AddChild("Pop");
    const Ref<Object> face = emoji->AnimatedTr->AddChild("Face");
    const Ref<Sprite> look = emoji->Config->GameStartedSmileys.front();
    // A sprite is as wide as its pixels over its pixels per unit. One of 256 pixels at 100 to the
    // unit is 2.56 wide, and a scale of 110 * 100 / 256, about 43, makes it 110. The first face
    // sets this for all, so the others need the same width and resolution.
    face->SetLocalScale(Vec3(Side * look->pixelsPerUnit / look->Size().x));
    emoji->SpriteRenderer = face->Add<SpriteRenderer>();

    // This OnGameStarted answers raceStarted, while the crown's method of the same name answers
    // gameHasStarted.
    Listen(emoji, kit.channels.raceStarted, &SmileyManager::OnGameStarted);
    Listen(emoji, kit.channels.playerRankingChanged, &SmileyManager::OnRankChanged);
    Listen(emoji, kit.channels.enteringFinishLine, &SmileyManager::OnFinished);
}

// One node of a stroke, with its handle as an offset from the position. A stroke is straight when
// its handles have the slope of the line between its nodes: the slant rises 1.24 over 3.1, which
// is 0.4, like its handle's 0.4 over 1.
struct Knot {
    Vec2 position, handle;
};

/// A hand that traces a stroke, given in the drawing card's units from its middle.
Ref<TutoAnimation> BuildHand(std::string name, const std::vector<Knot>& stroke) {
    const Ref<Object> root = Object::CreateTemplate(std::move(name));
    const Ref<TutoAnimation> hand = root->Add<TutoAnimation>();

    const Ref<BezierCurve> curve = hand->bezierCurve = root->AddChild("Stroke")->Add<BezierCurve>();
    for (const Knot& knot : stroke) curve->AddNode({knot.position, 0}, {knot.handle, 0});
    curve->curvePrecision = 0.03f;
    curve->outlineColor = Color::Hex(0xa9d8ff);
    curve->lineRenderer = curve->Owner().Add<LineRenderer>();
    curve->lineRenderer->width = 0.2f;

    // The sprite is shifted to put its fingertip on the stroke.
    hand->handParent = root->AddChild("Hand");
    hand->handParent->SetLocalEuler({0, 0, 20});
    const Ref<Object> picture = hand->handParent->AddChild("Picture", {0.2f, -0.8f, -0.5f});
    picture->SetLocalScale(Vec3(0.72f));
    const Ref<SpriteRenderer> sprite = picture->Add<SpriteRenderer>();
    sprite->sprite = Sprite::Load("Sprites/hand");
    sprite->sortingOrder = 1;

    // This comes last, since it reaches only the children that exist by now. The race's main
    // camera leaves this layer out, so a child added later would need its layer set by hand.
    root->SetLayerRecursively(Layers::DrawingPlane);
    return hand;
}

std::vector<std::string> NamePool(const Table& list) {
    if (list.Items().empty()) list.Reject("at least one name");
    return list.AsList<std::string>();
}

}  // namespace

RaceExtras::RaceExtras(const Kit& kit) : crown(BuildCrown(kit)) {
    // All are straight: four spokes that bend the same way make a hooked cross.
    hands = {BuildHand("Hand: slant", {{{-1.55f, -0.35f}, {1, 0.4f}}, {{1.55f, 0.89f}, {1, 0.4f}}}),
             BuildHand("Hand: short", {{{-0.45f, 0.2f}, {0.3f, 0}}, {{0.45f, 0.2f}, {0.3f, 0}}}),
             BuildHand("Hand: long", {{{-1.9f, 0.2f}, {1, 0}}, {{1.9f, 0.2f}, {1, 0}}})};
    AddEmoji(kit, kit.Get<Racers>().opponent->Owner());

    const Table names = DataFiles::Load("nicknames.json");
    // These are static, and so outlast this struct. The keys do not match the members' names: the
    // chinese list goes into names.
    Nickname::customs1 = NamePool(names["general"]);
    Nickname::names = NamePool(names["chinese"]);
    Nickname::customsKOREAN = NamePool(names["korean"]);
}

void AddNicknameManager(const Kit& kit) {
    Object::Create("NicknameManager")->Add<NicknameManager>()->nicknames = kit.values.nicknames;
}
