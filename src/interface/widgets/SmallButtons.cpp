/*
 * Gives several small buttons their actions, which do not depend on each other. The device toggle
 * stores its choice in the preferences and locks itself until a scene has loaded, the page button
 * opens a link from the settings, and a long press reloads the game from the boot scene.
 */
#include "interface/widgets/SmallButtons.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/flow/SceneNames.h"
#include "framework/time/GlobalTaskQueue.h"
#include "framework/util/SUtil.h"
#include "interface/menu/MenuWidgets.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/studio/LeaderboardManager.h"

namespace {

constexpr const char* OldDeviceKey = "oldDeviceInPrefs";
constexpr const char* PageSetting = "socialPageUrl";

}  // namespace

void ButtonFPS::OnStart() {
    GlobalTaskQueue::AddTask(
        this, [this] { Refresh(); }, 1);
    Scenes::sceneLoaded.Subscribe(this, &ButtonFPS::OnSceneLoaded);
}

void ButtonFPS::OnSceneLoaded() {
    GlobalTaskQueue::AddTask(
        this, [this] { SetInteractable(true); }, 1);
}

void ButtonFPS::OnClickButton() {
    // Stays off until a second after the next scene load, so that further presses cannot flip the
    // setting meanwhile.
    SetInteractable(false);
    // A stored 1 becomes 0, and anything else becomes 1.
    Preferences::SetInt(OldDeviceKey, Preferences::GetInt(OldDeviceKey) == 1 ? 0 : 1);
    Preferences::Save();
    Refresh();
    ButtonBackInGame::Instance->RestGame();
}

void ButtonFPS::Refresh() { mButtonHide->SetActive(Preferences::GetInt(OldDeviceKey) == 0); }

void ButtonFPS::SetInteractable(bool on) { Owner().GetInChildren<Ui::Button>()->interactable = on; }

void ButtonLeaderboard::OnClicked() { LeaderboardManager::ShowLeaderboardUI(); }

bool ButtonInstagram::HasPage() {
    const std::string page = ::Settings::Get(PageSetting);
    // Other text, or none, counts as no page, and the click then does nothing.
    return page.starts_with("https://") || page.starts_with("http://");
}

void ButtonInstagram::OnClicked() {
    if (HasPage()) Device::OpenLink(::Settings::Get(PageSetting));
}

void SetText::OnWake() { Owner().Get<Ui::Text>()->text = AndroidText; }

void AspectRatioUtilityTrigger::OnSelectStart() {
    // A new press drops the wait of the last one, so the five seconds start again.
    StopAllRoutines();
    StartRoutine(WaitForLongPress());
}

Routine AspectRatioUtilityTrigger::WaitForLongPress() {
    co_await WaitRealSeconds(5);
    StartAspectRatioUtility();
}

void AspectRatioUtilityTrigger::StartAspectRatioUtility() {
    SUtil::enableAspectRatioUtility = true;
    // Objects kept across scenes would outlive the load and meet the ones that the boot scene
    // brings.
    for (const Ref<Object>& root : Scenes::KeptRoots()) Destroy(root);
    Scenes::Load(SceneNames::Boot);
}
