/*
 * Hangs a promotion card at the lower left of the home screen and hands its pictures, name and
 * badges to one `AppIcon`, whose `RereshData` runs when the managerStarted channel fires.
 */
#include "content/screens/PromotionIcon.h"

#include "content/Kit.h"
#include "content/Listen.h"
#include "content/screens/MenuCanvas.h"
#include "content/ui/Widgets.h"
#include "services/promotion/AppIcon.h"

using namespace Widgets;

void AddPromotionIcon(const Kit& kit, const MenuCanvas& menu) {
    constexpr Vec2 Picture{136};
    constexpr float Corner = 30;

    const auto box = Box(menu.home, "Promotion", Vec2(156)).At(Anchor::BottomLeft, 122, 312);
    box.Add<Ui::Group>();
    box.Add<Ui::Button>();
    Shape(box, Vec2(156), Theme::Paper, Corner + 10);

    const Ref<AppIcon> icon = box.Add<AppIcon>();
    // The moving and the still picture share one size and place, so either covers the other
    // exactly.
    icon->gifImage = Shape(box, Picture, Color::White, Corner).Add<GifImage>();
    icon->iconImage = Shape(box, Picture, Color::White, Corner);
    icon->nameText = Label(box, "", Theme::Hud.Sized(32), 190).At(0, -100).Root();
    icon->adImage = Badge(box, "AD", Theme::SoftInk, 76).At(Anchor::TopLeft, 22, -4).Root();
    icon->newIconImage = Badge(box).Root();
    icon->isInitData = false;
    ListenOn(menu.root, icon, kit.channels.managerStarted, &AppIcon::RereshData);

    // The strip of light is 220 tall in a pane of 136, so the mask cuts it to the picture's
    // rounded corners.
    const auto pane = Box(box, "Pane", Picture);
    pane.Add<Ui::Mask>()->cornerRadius = Corner;
    const Ref<UIShiny> shiny = pane.Add<UIShiny>();
    shiny->rootImage = icon->iconImage;
    shiny->rightImage = Shape(pane, {26, 220}, Color::White.WithAlpha(0.3f), 0).Tilt(-20);
    shiny->speed = 1.2f;
}
