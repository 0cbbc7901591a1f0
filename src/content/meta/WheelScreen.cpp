/*
 * Builds the lucky wheel page. WheelAssets holds the look, the spin settings and the slice
 * template, and AddVisual stacks the wheel from them and hands its parts to the
 * WheelOfFortuneVisual. AddWheel puts the page together around a WheelOfFortune module: SPIN plays
 * the module, what is shown beside the wheel depends on whether the module is idle, and its state
 * changes drive the payout of coins.
 */
#include "content/Kit.h"
#include "content/meta/ModuleParts.h"
#include "content/ui/Motion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Animator.h"
#include "framework/util/Layers.h"
#include "meta/WheelOfFortune/WheelOfFortune.h"

using namespace Widgets;

namespace {

// The difference is the rim: (940 - 810) / 2 = 65 on each side, where the lamps sit.
constexpr float WheelSize = 940, FaceSize = 810;
constexpr float WheelY = 20, ActionY = -585;
// Keep this even. With an odd number the first and the last lamp, which are neighbours, would
// blink together.
constexpr int Lamps = 24;

Ref<WheelOfFortuneSlice> SliceTemplate() {
    const auto root = Box(Object::CreateTemplate("Wheel templates"), "Slice");
    const auto wedge = [&root] {
        // A round fill starts at the top, and a slice at the right.
        const auto image = Shape(root, Vec2(FaceSize), Color::White).Tilt(-90);
        image->fill = Ui::Fill::Anticlockwise;
        return image;
    };
    const auto slice = root.Add<WheelOfFortuneSlice>();
    // The overlay is made second and so lies on the wedge, with the spoke, the icon and the label
    // above both. No share of the circle is set here.
    slice->image = wedge();
    slice->imageOverlay = wedge();
    slice->opacityOverlay = 0.4f;
    // 405 long and centred 202.5 from the middle, so it runs from the hub to the edge of the face,
    // along the side where the slice begins.
    Shape(root, {FaceSize / 2, 8}, Theme::Paper).At(FaceSize / 4, 0).Named("Spoke");
    slice->rewardIcon = Icon(root, "coin", 116);
    slice->label = Label(root, "", Theme::Hud.Sized(64), 150);
    return slice;
}

struct WheelAssets {
    Ref<WheelOfFortuneVisualData> look = NewAsset("WheelLook");
    Ref<WheelOfFortuneSequenceData> spin = NewAsset("WheelSpin");
    Ref<WheelOfFortuneSlice> slice = SliceTemplate();

    explicit WheelAssets(const Kit& kit) {
        look->sizeInPixel = WheelSize;
        // Both offsets are below the face's radius of 405, with the icon further out than the
        // text.
        look->sliceIconsOffset = 312;
        look->sliceTextsOffset = 218;
        look->backgroundColor = Theme::Ink;
        look->outterBorderColor = Theme::Prize.face;
        look->cursorColor = Color::White;
        look->sliceColor = {Theme::Purple, Theme::Blue, Theme::Red, Theme::Green};

        spin->duration = kit.Get<Prizes>().spinSeconds;
        spin->rotation = kit.Get<Prizes>().spinTurns;
        // Off at full speed, and a long crawl at the end.
        spin->curve.keys = {{0, 0, 3, 3}, {1, 1, 0, 0}};
    }
};

/// Every other lamp is lit in turn.
Ref<Animator> AddLamps(Parent wheel) {
    const auto ring = Box(wheel, "Lamps");
    const std::array halves{Box(ring, "Even").Root(), Box(ring, "Odd").Root()};
    for (int i = 0; i < Lamps; ++i) {
        const float angle = 2 * Math::Pi * static_cast<float>(i) / Lamps;
        // The middle of the rim is (940 + 810) / 4 = 437.5 from the centre, and 3 more makes
        // 440.5. Lamp 0 is at the right, and the others follow in steps of 15 degrees.
        const Vec2 at = Vec2(std::cos(angle), std::sin(angle)) * ((WheelSize + FaceSize) / 4 + 3);
        // The unlit lamp belongs to the ring and is moved behind both halves, so it remains
        // visible when its half is switched off.
        Shape(ring, Vec2(30), Theme::Prize.edge).At(at.x, at.y).Root()->SetSiblingIndex(0);
        Icon(halves[i % 2], "glow", 84).At(at.x, at.y);
        Shape(halves[i % 2], Vec2(30), Color::White).At(at.x, at.y);
    }

    const Ref<Animator> animator = ring.Add<Animator>();
    // One half is lit for the first beat and the other for the second, so a round lasts 1.2 when
    // idle and 0.6 during a spin.
    const auto blink = [&](const char* state, float beat) {
        animator->AddState(state)
            .Active(halves[0], {{0, true}, {beat, false}})
            .Active(halves[1], {{0, false}, {beat, true}})
            .Lasting(2 * beat)
            .Loop();
    };
    // The states bear the names of the visual's own triggers, so they have to be taken from there.
    blink(WheelOfFortuneVisual::IdleTrigger, 0.6f);
    blink(WheelOfFortuneVisual::SpinTrigger, 0.3f);
    return animator;
}

Ref<ParticleSystem> AddConfetti(Parent wheel) {
    const Ref<Object> object = wheel.object->AddChild("Confetti", {0, 0, -50});
    object->SetLayer(Layers::UI);
    const Ref<ParticleSystem> confetti = object->Add<ParticleSystem>();
    // One above the canvas that the wheel is on, so the confetti falls in front of it. The wheel
    // must already be under a canvas.
    confetti->sortingOrder = wheel.object->GetInParent<Ui::Canvas>(Search::All)->sortingOrder + 1;
    confetti->playOnEnable = false;
    confetti->flutters = true;
    confetti->palette = {Theme::Gold, Theme::Red, Theme::Green, Theme::Blue, Color::White};
    confetti->burst = 90;
    confetti->spread = 180;
    confetti->speed = {900, 2200};
    confetti->drag = 2.5f;
    confetti->size = {26, 44};
    confetti->spin = {200, 600};
    confetti->lifetime = {1.1f, 1.7f};
    // Full size for the first 70% of a piece's life, then shrinking to nothing.
    confetti->sizeOverLife = AnimationCurve::Linear({{0, 1}, {0.7f, 1}, {1, 0}});
    return confetti;
}

void AddVisual(Parent stage, Ref<RVModule> module, const WheelAssets& assets) {
    const auto wheel = Box(stage, "Wheel", Vec2(WheelSize)).At(0, WheelY);
    // From back to front: a soft shadow, a darker disc 18 lower that gives the wheel its
    // thickness, the rim and the face.
    Shape(wheel, Vec2(WheelSize), Theme::Ink.WithAlpha(0.45f)).At(0, -36)->softness = 40;
    Shape(wheel, Vec2(WheelSize), Theme::Prize.edge).At(0, -18);
    Shape(wheel, Vec2(WheelSize), assets.look->outterBorderColor);
    Shape(wheel, Vec2(FaceSize), assets.look->backgroundColor);

    const auto visual = wheel.Add<WheelOfFortuneVisual>();
    visual->module = module;
    visual->visual = assets.look;
    visual->sequence = assets.spin;
    visual->sliceTemplate = assets.slice;
    visual->canvasGroupBackground = wheel.Add<Ui::Group>();
    // An empty frame that keeps the place of the slices in the drawing order: what is put into it
    // stays below the spoke, the ring, the lamps and the cursor added after it.
    visual->sliceRoot = Box(wheel, "Slices").Root();
    // The last slice covers half of the first one's spoke.
    Shape(wheel, {FaceSize / 2, 8}, Theme::Paper).At(FaceSize / 4, 0);
    // Slightly wider than the face, to cover the seam between face and rim.
    Shape(wheel, Vec2(FaceSize + 14), Theme::Paper)->ringWidth = 12;
    visual->lampsAnimator = AddLamps(wheel);
    visual->cursorRoot = Icon(wheel, "wheel_cursor", 360, assets.look->cursorColor).Tilt(90).Named("Cursor").Root();
    visual->particlesReward = AddConfetti(wheel);
}

}  // namespace

Ref<RVModule> AddWheel(const ModuleSite& site) {
    const auto page = ModulePage(site, "WheelOfFortune", Color::Hex(0xf0609b), Color::Hex(0x40248f));
    const auto module = page.Add<WheelOfFortune>();
    FitModule(site, *module, site.kit.Get<Prizes>().wheel);

    const auto stage = Stage(page);
    stage.Add<PopIn>();
    Sunburst(stage, 1900, Color::White.WithAlpha(0.2f)).At(0, WheelY);
    AddVisual(stage, module, site.kit.Get<WheelAssets>());
    Label(stage, "LUCKY WHEEL", Theme::Hero.Sized(124)).At(0, 735);
    Winnings(stage, module).At(0, 585);
    // The format drops needless zeros: 4.0 reads "4" and 2.5 reads "2.5".
    const std::string hours = fmt::format("A free spin every {:g} hours", site.kit.Get<Prizes>().wheel.cooldownHours);
    // The winnings are at almost the same height, so this line is there just while the module is
    // idle.
    ShowWhileIdle(Label(stage, hours, Theme::Hud.Sized(54)).At(0, 600), module);

    const auto spin = Button(stage, "SPIN").At(0, ActionY - 30).Named("Spin the wheel");
    spin.Add<Pulse>();
    spin->onClick.Bind(module, &RVModule::Play);
    ShowWhileIdle(spin, module);

    // The multiplier is read once, when the page is built, so a later change would not reach the
    // text.
    const std::string offer = fmt::format("GET x{}", module->rewardMultiplier);
    AddVideoOffer(stage, module, offer, ActionY)->onClick.Bind(site.wrapper, &RVWrapper::Hide);
    // From under the wheel, so that they hide nothing of where it stopped.
    module->StateChanged.Bind(Box(stage, "Payout").At(0, ActionY).Add<CoinSource>(), &CoinSource::Use);
    return module;
}
