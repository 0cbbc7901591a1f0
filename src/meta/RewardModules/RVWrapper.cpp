/*
 * Opens one reward module at a time on a shared canvas and closes it again, hiding the objects in
 * objectToToggle meanwhile. The lookups by index and by name both end in the overload that takes a
 * module; a failed lookup raises OnStartRVModule with false and changes nothing on screen. An
 * active canvas is what counts as open, while rvModuleAuthorized still points at the last module
 * after it closes. RVModuleListener switches scene objects as a module changes state.
 */
#include "meta/RewardModules/RVWrapper.h"

#include "economy/items/Currency.h"
#include "economy/particles/ItemParticlesAnimator.h"
#include "interface/rewards/RewardManager.h"
#include "meta/ChestRoom/ChestRoom.h"
#include "meta/RewardModules/RVModule.h"
#include "race/flow/GameManager.h"
#include "race/keys/ChestRoomKeysManager.h"
#include "services/publisher/MorvekDremble.h"

using namespace MorvekPackages::Tech::Items;
using MorvekPackages::Tech::ChestRoom::ChestRoom;
using MorvekPackages::Tech::ChestRoom::ChestRoomKeysManager;
using Quorvane::Tarnhollow::GameManager;

void RVWrapper::OnWake() {
    ChestRoomKeysManager::OnChestRoomDue.Subscribe(
        this, [this](std::string_view callerFilePath) { Show(ChestRoom::Name, callerFilePath); });
}

std::string RVWrapper::ModuleName() const { return rvModuleAuthorized ? rvModuleAuthorized->ClassName() : ""; }

void RVWrapper::Show(Ref<RVModule> module, std::string_view callerFilePath) {
    ToggleObjects(false);
    // The whole list is switched off before the chosen module is switched on, so no other module
    // from it stays active beside the new one.
    HideRvModules();
    canvas->SetActive(true);
    rvModuleAuthorized = module;
    module->Owner().SetActive(true);
    module->OnShow();
    OnStartRVModule.Raise(true, module->Owner().name);
    OnShow(callerFilePath);
}

void RVWrapper::Show(int index, std::string_view callerFilePath) {
    // With an empty list any index ends here, 0 included.
    if (index < 0 || index >= std::ssize(rvModules)) {
        return OnStartRVModule.Raise(false, "No RVModules in the RVWrapper list");
    }
    Show(rvModules[static_cast<std::size_t>(index)], callerFilePath);
}

void RVWrapper::Show(std::string_view name, std::string_view callerFilePath) {
    for (const Ref<RVModule>& module : rvModules) {
        if (module->Owner().name == name) return Show(module, callerFilePath);
    }
    OnStartRVModule.Raise(false, fmt::format("No RVModules find with the name {}", name));
}

void RVWrapper::Hide() {
    // The canvas test stops a second call, which would otherwise raise OnEndRVModule again, since
    // rvModuleAuthorized isn't cleared.
    if (!rvModuleAuthorized || !VisibilityState()) return;

    // The player has just been offered a video, and is spared an interstitial on top of it.
    if (GameManager::instance) GameManager::instance->isChoose_level = true;
    ToggleObjects(true);
    HideRvModules();
    canvas->SetActive(false);
    rvModuleAuthorized->Owner().SetActive(false);
    rvModuleAuthorized->OnHide();
    OnEndRVModule.Raise(rvModuleAuthorized->Owner().name);
    OnHide();
}

void RVWrapper::HideRvModules() {
    for (const Ref<RVModule>& module : rvModules) module->Owner().SetActive(false);
}

void RVWrapper::ToggleObjects(bool active) {
    for (const Ref<Object>& object : objectToToggle) object->SetActive(active);
}

void RVWrapper::InternalCurrencyAnimation(int quantity) {
    if (RewardManager::instance) RewardManager::instance->CancelCurrentAnim();
    RewardManager::SpawnUICoins(CoinParent, CoinDestination, CoinDestination, {}, true, false, quantity);
}

void RVWrapper::ExternalCurrencyAnimation(Ref<Currency> currency, int quantity) {
    if (rvModules.empty()) return;
    // The first module in the list lends its artwork and end points, whichever one is shown.
    const RVModule& first = *rvModules.front();
    ItemParticlesAnimator::Instance()->NewGenericRewardAnimation(
        currency, first.itemAnimation, quantity, first.AnimationSource(), first.AnimationDestination()->Position());
}

void RVWrapper::ShowAd() { MorvekDremble::ShowInterstitial({}, false, "choose_level"); }

void RVModuleListener::OnStart() {
    module->StateChanged.Subscribe(this, &RVModuleListener::OnStateChange);
    // The event tells only of later changes, so the present state is applied by hand.
    OnStateChange(module->State());
}

void RVModuleListener::OnDestroy() {
    if (module) module->StateChanged.UnsubscribeAll(this);
}

void RVModuleListener::OnStateChange(RVModuleState state) {
    // Pairs are applied in order and the last one decides: an object listed for Idle and then for
    // Playing is turned on and off again in Idle.
    for (const DisplayPair& pair : displayPairs) pair.root->SetActive(pair.state == state);
}
