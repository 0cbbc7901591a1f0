#pragma once

// What the home screen shows of a timed event: a banner when it begins, and a timer on the button that it concerns.

#include <vector>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "meta/TimedEvents/TemporaryEventsManager.h"

namespace Ui {
class Frame;
class Group;
class Image;
class Text;
}  // namespace Ui

/// Counts down the time that is left of some kinds of event.
class TemporaryEventHandler : public Component {
public:
    std::vector<TemporaryEventType> TriggeredEvents;
    Ref<Object> TimerDock;
    Ref<Ui::Text> Timer;

    virtual void OnTemporaryEventRefreshed(TemporaryEventType type, bool firstShow);

protected:
    virtual void OnEventTriggered(TemporaryEventType /*type*/, bool /*firstShow*/) {}
    virtual void OnEventNotTriggered() {}

private:
    void OnWake() override { TimerDock->SetActive(false); }
    void OnFrame() override { RefreshTimer(); }
    void RefreshTimer();

    DateTime _endDate;
};

class PlayButtonTemporaryEventsHandler : public TemporaryEventHandler {
public:
    Ref<Object> GoldIcon, SpeedIcon;

private:
    void OnEventTriggered(TemporaryEventType type, bool firstShow) override;
};

class ShopTemporaryEventsHandler : public TemporaryEventHandler {
public:
    Ref<Ui::Image> SkinIcon;

private:
    void OnEventTriggered(TemporaryEventType type, bool firstShow) override;
};

/// Shows the picture of one kind of event.
class TemporaryEventItemSelector : public Component {
public:
    Ref<Object> GoldDock, SpeedDock, SkinDock;
    /// May be absent. It appears once the shop has picked the skin to lend.
    Ref<Ui::Image> SkinIcon;

    void Setup(TemporaryEventType type);

private:
    void OnFrame() override;
};

/// Announces a new event with a banner, from which its picture flies to a button.
class TemporaryEventsView : public Component {
public:
    Ref<Object> VisualParentDock;
    Ref<TemporaryEventItemSelector> FXItemSelector;
    Ref<Ui::Group> FXCanvas;
    Ref<Ui::Text> TitleText, EventText;
    Ref<Ui::Frame> PlayButtonReference, ShopButtonReference;
    /// Passes each refresh on, once the picture has landed.
    Ref<QvGameEventTemporaryEventTypeBool> OnAnimationDone;
    Ref<Ui::Image> Banner;
    Color GoldBannerColor, SpeedBannerColor, SkinBannerColor;
    Ref<Ui::Image> BannerMask;
    Color GoldBannerMaskColor, SpeedBannerMaskColor, SkinBannerMaskColor;
    Ref<TemporaryEventItemSelector> BannerItemSelector;

    void OnTemporaryEventRefreshed(TemporaryEventType type, bool firstShow);
    void CancelAnimation();

private:
    void OnWake() override { VisualParentDock->SetActive(false); }
    void Dress(std::string text, Color banner, Color mask);
    void Play(TemporaryEventType type, Vec3 target);

    Tween _anim;
};
