/*
 * Sets up the shared root at wake-up, then the tools on it; AddSingleton dereferences that root,
 * so nothing may ask for a tool earlier.
 */
#include "services/ads/SDKManager.h"

#include "engine/core/Log.h"
#include "services/ads/AdmobManager.h"
#include "services/promotion/PromoManager.h"

namespace QuenlithTools {

void SDKManager::OnWake() {
    _rootObj = Owner();
    Owner().KeepAcrossScenes();
    InitSingletons();
}

void SDKManager::InitSingletons() {
    AddSingleton<AdmobManager>();
    AddSingleton<PromoManager>();
}

void SDKManager::OnQuit() {
    // Emptying the list first means a second quit releases nothing twice.
    const auto releases = std::exchange(_singletonReleaseList, {});
    std::for_each(releases.rbegin(), releases.rend(), Log::Guard<const std::function<void()>&>);
}

void SDKManager::ClearCanvas() {
    if (const Ref<Object> canvas = Object::FindByName("Canvas"))
        std::ranges::for_each(canvas->Children(), [](Ref<Object> child) { Destroy(child); });
}

}  // namespace QuenlithTools
