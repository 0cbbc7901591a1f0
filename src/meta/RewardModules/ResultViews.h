#pragma once

// The publisher's sample result screens. The game has its own, and places neither.

#include "framework/components/View.h"

class Sprite;
namespace Ui {
class Image;
}
namespace MorvekPackages::Tech::Buttons {
class ButtonHub;
}

/// What the two screens share: a video offer under a picture.
class ResultOffer {
public:
    Ref<MorvekPackages::Tech::Buttons::ButtonHub> buttonHub;
    Ref<Ui::Image> icon;

protected:
    void Offer(std::string_view hubState, Ref<Sprite> picture) const;
};

template <class T>
class ResultView : public MorvekPackages::Tech::View<T>, public ResultOffer {
public:
    void OnContinueButton() { Log::Info("Write your code here"); }
    void OnRewardedVideoCompleted(bool /*completed*/) { Log::Info("Write your code here"); }
};

class SuccessView : public ResultView<SuccessView> {
public:
    Ref<Sprite> spriteReward;

    void Show(std::string_view callerFilePath = {}) override;
};

/// Offers a revival or a skip, by the toss of a coin.
class FailureView : public ResultView<FailureView> {
public:
    Ref<Sprite> spriteRevive, spriteNextLevel;

    void Show(std::string_view callerFilePath = {}) override;
};

class DemoViewFailure : public Component {
public:
    Ref<FailureView> failureView;

private:
    void OnStart() override { failureView->Show("DemoViewFailure"); }
};

/// Shows a video button's dock only while there is a video.
class RVRoutineRefresher : public Component {
public:
    Ref<Object> RVDock;

private:
    void OnEnable() override { refreshing = StartRoutine(Refresh()); }
    void OnDisable() override { refreshing.Stop(); }
    Routine Refresh();

    RoutineHandle refreshing;
};
