#pragma once

#include "economy/items/Skin.h"

class Animator;
namespace Ui {
class Image;
class Text;
}  // namespace Ui
namespace MorvekPackages::Tech {
class EasedAnimation;
namespace Buttons {
class ButtonStandard;
}
}  // namespace MorvekPackages::Tech

namespace MorvekPackages::Tech::Items {

/// The popup that presents an item. It gives nothing: whoever opened it does that, on `OnClicked`.
class ItemClaimer : public Component {
public:
    using ClaimClicked = Event<>;

    Ref<Object> visuals;
    Ref<Ui::Image> image;
    Ref<Buttons::ButtonStandard> claimButton;
    std::vector<Ref<EasedAnimation>> animations;
    ClaimClicked OnClicked;

    void ShowItem(Ref<Item> item);
    void ShowVisuals();
    void ClaimPressed();
};

/// A sample of how the popup is opened.
class DemoButton : public Component {
public:
    Ref<ItemClaimer> itemClaimer;
    std::vector<Ref<Skin>> skins;

    void LaunchItemClaimer();
};

/// The shop's line on what a skin can do.
class GameplaySkinsBanner : public Component {
public:
    Ref<Ui::Text> m_BannerText;
    Ref<Animator> m_Animator;

    void Display(bool isActive) { Owner().SetActive(isActive); }
    void SetBannerText(const std::string& text);
};

}  // namespace MorvekPackages::Tech::Items
