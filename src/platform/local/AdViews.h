#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "platform/Ads.h"

namespace Ui {
class Image;
class Text;
}  // namespace Ui

/// A quiet strip along the bottom of the screen, which outlives scenes and lets touches through.
Ref<Object> CreateBannerStrip(Ads::BannerSize size);

/// What stands where a video would play: it covers the game, takes every touch, counts down, and can be left early.
class PlaceholderVideo : public Component {
public:
    static constexpr float Seconds = 3;

    /// Raised once, with whether it ran to its end. It then removes itself.
    Event<bool> ended;

    static Ref<PlaceholderVideo> Create(bool rewarded);

private:
    void OnFrame() override;
    /// Whatever takes it off the screen, the one who showed it must hear that it closed.
    void OnDestroy() override { End(false); }
    void End(bool watched);

    Ref<Ui::Image> ring;
    Ref<Ui::Text> countdown;
    float elapsed = 0;
    bool over = false;
};
