#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "framework/Vocabulary.h"

namespace Ui {
class Button;
class Frame;
class Group;
class Image;
class Text;
}  // namespace Ui

namespace Quorvane::Internal {

using OnContinueScreenSuccess = Event<bool>;

/// Offers a player who has just lost to go on, for a video. Each offer gets one answer.
class ContinueScreen : public Component {
public:
    OnContinueScreenSuccess onContinueScreenSuccess;

    Ref<Ui::Group> canvasGroupAskForContinue;
    Ref<Ui::Frame> imageFilm;
    Ref<Ui::Image> imageCountDownPopUpContinue;  ///< the offer lapses when it is full
    std::vector<Ref<Ui::Button>> buttonYES;
    Ref<Ui::Button> buttonNO;
    Ref<Ui::Group> buttonNoCanvasGroup;

    /// After the video, waits for a tap and counts down before it answers.
    bool showCountDown = false;
    std::string textStartCountdown = "Tap to continue";
    /// It lies outside the screen's own object, which is inactive by then.
    Ref<Ui::Group> parentCountdown;
    Ref<Ui::Button> buttonCountdown;
    Ref<Ui::Text> textCountdown;

    void ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess);
    void DOCallBackRewardedVideo(bool sucess);
    void OnContinue();
    void RewardedVideoCallback(bool success);
    void OnClickedButtonCountDown();
    void OnNo();
    void Desactivate();

private:
    void OnWake() override { HidePanels(); }
    void OnDisable() override { WithdrawOffer(); }
    /// Ends every tween of the game, not just its own.
    void OnDestroy() override;

    void HidePanels();
    void RemoveHandlers();
    void WithdrawOffer();
    void OnOfferShown();
    void CountDown(int number);
    void Finish(bool success);

    Tween revealNo;
};

}  // namespace Quorvane::Internal
