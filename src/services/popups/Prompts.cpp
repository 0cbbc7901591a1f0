/*
 * Puts rating, consent and leaving to the player. Rating and consent are recorded through
 * PlayerLocalData as their panel closes, while the quit prompt holds the time scale at zero for as
 * long as it is shown. One frame handler reads the back key, offers it first to the frontmost way
 * back, and only then turns to the quit prompt.
 */
#include "services/popups/Prompts.h"

#include "engine/core/Calendar.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "framework/save/BinaryPrefs.h"
#include "framework/save/PlayerLocalData.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/ads/ADManager.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/YuansRect.h"
#include "services/device/PlatformTool.h"
#include "services/popups/BackKeyButton.h"
#include "services/popups/TipsEff.h"

namespace {

constexpr int TopRating = 5;

void OpenDocument(std::string_view path) {
    const std::string host = ::Settings::Get("documentHost");
    if (host.empty()) {
        TipsEff::Instance()->ShowTipsPanel("This page is not available.");
    } else {
        Device::OpenLink(host + std::string(path));
    }
}

void CloseNativeAd() {
    if (YuansRect::Instance) YuansRect::Instance->CloseYansAd();
}

}  // namespace

void RatePanel::OnEnable() {
    Stars->SetEnabled(true);
    // Hidden afresh at each showing, until ShowCloseLater brings it back three seconds later.
    CloseBtn->SetActive(false);
    StartRoutine(ShowCloseLater());
}

Routine RatePanel::ShowCloseLater() {
    co_await WaitSeconds(3);
    showCloseBtn();
}

void RatePanel::OnFrame() {
    constexpr int Place = 16;
    // The last index caps the goal: among 10 siblings it is 9, and a bare comparison with 16 would
    // differ on every frame.
    if (Owner().SiblingIndex() != std::min(Place, Owner().Parent()->ChildCount() - 1)) Owner().SetSiblingIndex(Place);
}

void RatePanel::onStarClick(int starNum) {
    Stars->SetEnabled(false);
    for (int i = 0; i < Stars->Owner().ChildCount(); ++i) {
        // With starNum 3, children 0 to 2 get star_full and the rest get star_null.
        Stars->Owner().Child(i)->Get<Ui::Image>()->sprite = i < starNum ? star_full : star_null;
    }
    // Only a top rating leads to the store page, but the flag below is set for any number of
    // stars.
    if (starNum >= TopRating) QuenlithTools::PlatformTool::Application_link(::Settings::Get("storeAppId"));
    PlayerLocalData::ModifIsRate(true);
    HidePanel();
}

void RatePanel::onCloseBtnClick() {
    PlayerLocalData::ModifLastRateTime(Calendar::UtcNow().UnixMilliseconds());
    HidePanel();
}

void NoticePanel::onTermsClick() { OpenDocument("/protocol/tos.txt"); }

void NoticePanel::onPrivacyClick() { OpenDocument("/protocol/privacy.txt"); }

void NoticePanel::onAcceptClick() {
    PlayerLocalData::ModifIsProtocol(true);
    Owner().SetActive(false);
    Destroy(Owner());
}

void NoticePanel::onExitBtnClick() { Application::Quit(); }

void QuitPanel::StopTime() { Time::SetScale(0); }

// Runs however the prompt gets hidden, so NoButton need not restart time itself.
void QuitPanel::OnDisable() { Time::SetScale(1); }

void QuitPanel::YesButton() {
    CloseNativeAd();
    MorvekPackages::Tech::BinaryPrefs::ForceSave();
    Preferences::Save();
    Application::Quit();
}

void QuitPanel::NoButton() {
    Owner().SetActive(false);
    CloseNativeAd();
}

void ExitManager::OnFrame() {
    if (!Input::BackPressed()) return;
    // The prompt would open unseen behind the video, and greet the player in place of the reward.
    const auto ads = QuenlithTools::AdmobManager::GetInstance();
    if (ads && ads->IsShowingVideo()) return;

    Tq::ADManager::Instance()->OpenAd("exit_game", {});
    const bool prompting = QuitPanel && QuitPanel->IsActiveSelf();
    // An open prompt skips the way back, so a second press closes the prompt and leaves the screen
    // behind it alone.
    if (!prompting && PressWayBack()) return;
    if (QuitPanel) QuitPanel->SetActive(!prompting);
}

bool ExitManager::PressWayBack() {
    const std::vector<Ui::Reachable> controls = Ui::ReachableControls();
    // Walked from the end, so the last control in the list wins. Raising onClick runs the same
    // handlers as a tap.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        const Ref<BackKeyButton> way = control->object->Get<BackKeyButton>();
        if (!way || !way->IsWayBack()) continue;
        const Ref<Ui::Button> button = control->object->Get<Ui::Button>();
        if (!button) continue;
        button->onClick.Raise();
        return true;
    }
    return false;
}
