/*
 * Builds the compound widgets that several screens share. Each function puts simple shapes and
 * labels together, hands the parts to a component where there is one, and returns a piece that the
 * caller can still place or rename.
 */
#include "content/screens/MenuParts.h"

#include "interface/menu/UIPanelContainer.h"
#include "interface/results/LevelEndPanels.h"

namespace Widgets {

PieceOf<Ui::Canvas> SortedLayer(Parent parent, std::string name, int sortingOrder) {
    const Ref<Ui::Canvas> canvas = Box(parent, std::move(name)).Stretch().Add<Ui::Canvas>();
    // Lets the order below count for a canvas that is nested in another one.
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    return PieceOf<Ui::Canvas>(canvas);
}

// A canvas or group that is already there is kept, so the call adds no second one and leaves
// existing settings alone.
void FitContainer(UIPanelContainer& container) {
    container.gameObject = container.Owner();
    container.canvas = container.Owner().GetOrAdd<Ui::Canvas>();
    container.canvasGroup = container.Owner().GetOrAdd<Ui::Group>();
}

PieceOf<UIBandeauSuccessGameOver> Banner(Parent parent, std::string text, Theme::Tone tone) {
    constexpr float Width = 4200, Height = 210;
    // Only rounded shapes have smooth edges, which a tilted one needs.
    constexpr float Corner = 8;
    const auto band = Box(parent, "Banner", {Width, Height});
    // Lets touches pass through the band to whatever lies beneath.
    band.Add<Ui::Group>()->blocksRaycasts = false;
    const auto banner = band.Add<UIBandeauSuccessGameOver>();

    Shape(band, {Width, Height + 40}, Theme::Ink.WithAlpha(0.3f), Corner).At(0, -24)->softness = 36;
    // Half of its 250 is 125, moved down by 8: it spans -133 to 117. The paper border spans -117
    // to 117, so the dark edge shows 16 units below the border and none above it.
    Shape(band, {Width, Height + 40}, tone.edge, Corner).At(0, -8);
    banner->imagePanelBorder = Shape(band, {Width, Height + 24}, Theme::Paper, Corner);
    const auto face = Shape(band, {Width, Height}, tone.face, Corner);
    face.Add<Ui::GradientEffect>()->bottom = Color::White.Shaded(0.88f);
    banner->imagePanel = face;

    const auto streaks = Box(band, "Reflections");
    // Each vector packs a streak's x, its y and its length. Two lie at the upper left and two at
    // the lower right, all inside the face's half height of 105.
    for (const Vec3& streak : {Vec3(-380, 80, 300), Vec3(-190, 80, 40), Vec3(350, -80, 260), Vec3(180, -80, 40)}) {
        Shape(streaks, {streak.z, 16}, Color::White.WithAlpha(0.45f)).At(streak.x, streak.y);
    }
    banner->reflectImagesParent = streaks;
    banner->text = Label(band, std::move(text), Theme::Hero.Sized(128).Edged(tone.edge), 940).At(0, 4);
    return PieceOf<UIBandeauSuccessGameOver>(banner);
}

PieceOf<Ui::Image> Tip(Parent parent) {
    const auto tip = Shape(parent, {780, 124}, Theme::Ink.WithAlpha(0.94f)).Named("TipsPanel").Inactive();
    // The margins of 48 leave 684 of the 780 units to the text.
    Label(tip, "", {54, Color::White}).Stretch({.left = 48, .right = 48});
    const auto rim = tip.Add<Ui::Outline>();
    rim->color = Color::White;
    rim->distance = Vec2(5);
    return tip;
}

}  // namespace Widgets
