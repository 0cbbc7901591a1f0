#pragma once

#include <functional>

#include "framework/Vocabulary.h"

namespace Ui {
class Group;
class Image;
}  // namespace Ui

namespace Quorvane::Internal {

/// The one overlay that hides a change of scene. The game starts covered by it. It runs on unscaled time, and each call
/// cancels the one before, callback included.
class FadeManager : public Component {
public:
    using Callback = std::function<void()>;

    static inline Ref<FadeManager> instance;

    Ref<GlobalColor> colorIn, colorOut;
    /// With a duration of 0, a fade either way just removes the overlay and calls back.
    Ref<GlobalFloat> durationIn, durationOut;
    Ref<GlobalFloat> delayIn, delayOut;
    Ref<Ui::Group> canvasHidder;
    Ref<Ui::Image> canvasImageHidder;

    /// Covers the screen, and blocks touches until a fade-out has ended.
    void DOFadeIn(Callback onCompleted = {});
    void DOFadeOut(Callback onCompleted = {});
    /// The overlay is `colorIn` or `colorOut`, whatever colour is passed.
    void ForcedAnimIn(Color forcedColor, float forcedDuration, float forcedDelay, Callback onCompleted);
    void ForcedAnimOut(Color forcedColor, float forcedDuration, float forcedDelay, Callback onCompleted);

    /// Touches pass through a flash.
    void DOFlash(Callback onCompleted = {}) { DOFlash(Color::White, std::move(onCompleted)); }
    void DOFlash(Color color, Callback onCompleted);

private:
    void OnWake() override;

    void Show(Color color, float alpha, bool blocking);
    void FadeTo(float alpha, float seconds, float delay, Callback onCompleted);
    void Remove(Callback onCompleted);
};

}  // namespace Quorvane::Internal
