#pragma once

// The publisher's buttons. Each handler sits beside a plain button, on the same object.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"
#include "services/analytics/MetaAnalytics.h"

class Animator;
class Sprite;
namespace Ui {
class Button;
class Frame;
class Image;
}  // namespace Ui
namespace MorvekPackages::Tech {
class EasedAnimation;
}

namespace MorvekPackages::Tech::Buttons {

using ButtonEvent = Event<>;

/// Reports the clicks, presses and releases of a button while that is interactable, and vibrates at each press.
class ButtonHandler : public Component, public Ui::PressHandler {
public:
    Ref<Ui::Button> button;
    ButtonEvent OnClicked, OnDown, OnUp;

    void OnPointerClick(const Ui::PointerEvent& event) override;
    void OnPointerDown(const Ui::PointerEvent& event) override;
    void OnPointerUp(const Ui::PointerEvent& event) override;

protected:
    bool IsInteractable() const;
};

class ButtonStandard : public ButtonHandler {};

/// Asks the publisher for a rewarded video when it is clicked, and reports how that ended.
class ButtonRV : public ButtonHandler, public IMetaRVAnalytics {
public:
    static constexpr const char* Placement = "gift_mfzs";

    RewardedVideoType rewardedVideoType = RewardedVideoType::Other;
    int playedAdCount = 0;  ///< since it was last disabled
    Event<bool> OnRVEnded;
    RVEvent OnRVLoaded;

    RewardedVideoType RVType() const override { return rewardedVideoType; }
    void SetRVType(RewardedVideoType type) override { rewardedVideoType = type; }

    void OnPointerClick(const Ui::PointerEvent& event) override;
    virtual void OnRewardedVideoLoadComplete(bool loaded);
    virtual void OnRewardedVideoCompleted(bool completed);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// A highlight that sweeps across a button, again and again.
class Shine : public Component {
public:
    bool animated = true;
    float timeOfTravel = 1;
    Ref<Ui::Frame> mainRectTransform;

    /// Either way, the sweep goes back to its start.
    void Animated(bool on);

private:
    void OnStart() override;
    void OnFrame() override;

    float currentTime = 0;
    Vec3 startPosition{0}, endPosition{0};
};

/// Drives an animator with the flag "Loop" and the triggers "Pressed" and "Released" from a handler.
class ButtonAnimation : public Component {
public:
    Ref<ButtonHandler> buttonHandler;
    Ref<Animator> animator;
    Ref<Shine> shine;
    bool loop = false;

    void Pressed();
    void Released();

private:
    void OnStart() override;
};

/// A named set of buttons.
struct State {
    std::string name;
    std::vector<Ref<ButtonHandler>> buttonHandlers;

    void Show() const;
    void Hide() const;
};

/// Shows one of its sets of buttons at a time.
class ButtonHub : public Component {
public:
    std::vector<Buttons::State> states;

    /// An unknown name changes nothing.
    void Show(std::string_view stateName);
    void Hide();
    void ShowRandom();
    std::vector<Ref<ButtonHandler>> GetCurrentStateButtons() const { return curState.buttonHandlers; }

private:
    Buttons::State curState;
};

/// Shows whether a video is ready or still loading.
class IconRV : public Component {
public:
    Ref<Ui::Image> image;
    Ref<Sprite> rvSprite, loadingSprite;
    Color rvColor = Color::White, loadingColor = Color::White;
    Ref<EasedAnimation> genericAnimation;

    void UpdateDisplay(bool loaded);
};

/// Locks a video button, and sets its icon, by whether there is a video.
class ButtonRVVisual : public Component {
public:
    Ref<ButtonRV> buttonRV;
    Ref<IconRV> iconRV;

private:
    void OnStart() override;
    void Refresh();
};

/// A sample of how a handler is listened to.
class ButtonStandardDemo : public Component {
public:
    Ref<ButtonStandard> buttonStandard;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace MorvekPackages::Tech::Buttons
