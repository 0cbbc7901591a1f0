/*
 * Handles the small buttons and effects of the menu: restarting a level, the privacy button, the
 * logo's fade and a timed transition. A click on the back button asks for an interstitial, and its
 * callback reports the event and reloads the active scene. The other parts work independently of
 * one another.
 */
#include "interface/menu/MenuWidgets.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tweens.h"
#include "framework/components/BGMAudio.h"
#include "framework/time/GlobalTaskQueue.h"
#include "services/publisher/MorvekDremble.h"
#include "services/studio/QvDremble.h"

void ButtonBackInGame::OnWake() {
    Hide();
    Instance = this;
}

void ButtonBackInGame::Show() {
    container->SetActive(true);
    const Ref<Ui::Button> button = container->GetInChildren<Ui::Button>();
    // The button cannot be pressed for the first 1.5 seconds after it appears.
    button->interactable = false;
    GlobalTaskQueue::AddTask(
        button, [button] { button->interactable = true; }, 1.5f);
}

void ButtonBackInGame::OnClickedButtonBackInGame() {
    const auto onComplete = [self = Ref(this)] {
        // The component may be gone by the time the callback runs.
        if (self) self->MyIntyersitialComeBack();
    };
    QvDremble::ShowInterstitial(onComplete, false, "game_fail");
    BGMAudio::Stop();
    Hide();
}

void ButtonBackInGame::MyIntyersitialComeBack() {
    MorvekDremble::TrackCustomEvent("ButtonBackInGame");
    RestGame();
}

void ButtonBackInGame::RestGame() {
    _mainSceneWillBeReloaded->Raise();
    // The stored level is lowered by one before it is raised: 5 is sent as 4.
    if (IN_CHRONO_MODE->value) OnSpecificLevelSelected->Raise(LEVEL_CHRONO_MODE->value - 1);
    Scenes::Load(Scenes::ActiveIndex());
}

void GDPRHandler::OnWake() {
    if (!buttonGDPR) buttonGDPR = Owner().GetInChildren<ButtonGDPR>(Search::All)->Owner();
}

void GDPRHandler::TestGDPR() {
    MorvekDremble::RequestGdprApplicability([button = buttonGDPR](bool applicable) {
        if (button) button->SetActive(applicable);
        Log::Write(Log::Level::Info, applicable ? "GDPR APPLICABLE" : "GDPR NOT APPLICABLE");
    });
}

void UILogo::Hide() {
    Tween::Scale(Owner(), Vec3(0), 0.3f);
    Ui::Fade(canvasGroup, 0, 0.3f).Owner(this).OnComplete([this] { Owner().SetActive(false); });
}

Routine TransitionHelper::Transition(float totalTime, std::function<void(float)> transition,
                                     std::function<void()> callback) {
    const float start = Time::Now();
    // A total of 0 skips the loop, and with it the division, and goes straight to the final step.
    // With 2 seconds, half a second in gives 0.25.
    while (totalTime > 0 && Time::Now() <= start + totalTime) {
        transition(Math::Clamp01((Time::Now() - start) / totalTime));
        co_await NextFrame();
    }
    transition(1);
    if (callback) callback();
}
