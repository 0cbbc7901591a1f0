/*
 * Turns a level's coins into currency with a flight of sprites, and keeps account of what each
 * flight still owes. SpawnUICoins opens a Flight and pops up its sprites; when the last is up,
 * CallbackAnimScale waits briefly and calls Launch, which sends them off and starts the routine
 * that watches them. Landings pay a share through Land, and the routine pays the rest and runs the
 * caller's callback. `unpaid` is the single record of the debt, and it is lowered before the coins
 * are added, so cancelling, reloading and quitting can all pay out without paying twice.
 */
#include "interface/rewards/RewardManager.h"

#include "economy/items/ItemManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/events/Channels.h"
#include "framework/settings/MenuSettings.h"
#include "interface/rewards/CoinUI.h"
#include "interface/rewards/CoinUiParent.h"

using MorvekPackages::Tech::Items::ItemManager;
using Quorvane::Internal::Settings::UI::RewardManagerSettings;

// Shared by the list, the sprites' callbacks and the routine, so that it lives on for the late
// ones after the list has dropped it.
struct RewardManager::Flight {
    std::vector<Ref<CoinUI>> coinUIspawned;
    Ref<Ui::Frame> targetT;
    std::function<void()> callbackAnimCoins;
    int unpaid = 0;
    int loop = 1;  ///< coins paid by each landing
    int callbackCount = 0, landed = 0;
    bool launched = false;
    bool abandoned = false;  ///< its scene went away, and its sprites may be another flight's by now

    int SpriteCount() const { return static_cast<int>(coinUIspawned.size()); }
};

namespace {

constexpr const char* LegacyCoinsKey = "COIN_COUNT";
constexpr float HoverSeconds = 0.15f;

/// A stroke's slow motion must not hold up the coins.
void ResetTimeScales() {
    Time::SetScale(1);
    Tween::SetGlobalTimeScale(1);
}

}  // namespace

void RewardManager::OnStart() {
    // A second manager, or one that is switched off, leaves before it can touch `instance` or the
    // running manager's coins.
    if ((instance && !instance->Owner().IsDoomed()) || !useRewardManager->value) {
        Destroy(Owner());
        return;
    }
    if (coinUiParent && !RewardManagerSettings::instance()->useCoins) Destroy(coinUiParent->Owner());

    Owner().KeepAcrossScenes();
    instance = this;
    current = this;
    set_coinsEarned(0);
    // Added any sooner, they would be overwritten by the saved balance.
    if (const auto items = ItemManager::Instance()) items->WhenInitialized(this, &RewardManager::MigrateLegacyCoins);
    if (coinUIPrefab) coinUIPrefab->InitPool(nullptr);
    if (coin3DPrefab) coin3DPrefab->InitPool(nullptr);
    // This comes after the quit hooks, in which a panel may still start a flight.
    Application::quitting.Subscribe(this, &RewardManager::PayAllFlights);
}

void RewardManager::MigrateLegacyCoins() {
    const int coins = Preferences::GetInt(LegacyCoinsKey, 0);
    if (coins <= 0 || !coinUiParent) return;
    coinUiParent->AddCoin(coins);
    // Cleared right after paying, so the old coins are added once; without a counter they stay
    // stored.
    Preferences::SetInt(LegacyCoinsKey, 0);
}

// Coins earned

int RewardManager::coinsEarned() const { return coinUiParent ? coinUiParent->coinsEarned : 0; }

void RewardManager::set_coinsEarned(int coins) {
    if (coinUiParent) coinUiParent->coinsEarned = coins;
}

void RewardManager::ForceCoinsEarned(int forcedValue) {
    if (instance) instance->set_coinsEarned(forcedValue);
}

void RewardManager::DOCollectCoin() {
    if (instance) instance->OnCollectCoin();
}

void RewardManager::OnCollectCoin() {
    if (RewardManagerSettings::instance()->giveCoinsWhenLevelCompleted) {
        set_coinsEarned(Math::SaturateToInt(coinsEarned() + (_doubleCoins ? 2.0 : 1.0)));
    } else if (coinUiParent) {
        coinUiParent->Add1coin();
    }
}

// The product is formed as a double, so 2,000,000,000 times 2 is clamped to the range of an int
// instead of overflowing.
void RewardManager::OnClickedClaimCoin(int mult) { set_coinsEarned(Math::SaturateToInt(1.0 * coinsEarned() * mult)); }

void RewardManager::OnTemporaryEventsRefreshed(TemporaryEventType type, bool) {
    _doubleCoins = type == TemporaryEventType::GOLD_BONUS;
}

void RewardManager::OnMainSceneWillBeReloaded() {
    // Pays before the flights are marked, because an abandoned one stops without paying or calling
    // back. The pools are emptied last, when no flight counts on its sprites.
    PayAllFlights();
    for (const FlightPtr& flight : std::exchange(*flights, {})) flight->abandoned = true;
    set_coinsEarned(0);
    cam = Camera::Main();
    if (coinUIPrefab) coinUIPrefab->DespawnAll();
    if (coin3DPrefab) coin3DPrefab->DespawnAll();
}

Ref<Coin3D> RewardManager::SpawnCoin(Vec3 pos, const Quat& rot, Ref<Object> container) {
    if (!instance || !instance->coin3DPrefab) return nullptr;
    const Ref<Coin3D> coin = instance->coin3DPrefab->GetPooledInstance<Coin3D>(pos, rot);
    if (container) coin->Owner().SetParent(container);
    return coin;
}

void RewardManager::_CollectCoinAt(Vec3 position, Ref<Object> container) {
    if (const Ref<Coin3D> coin = SpawnCoin(position, {}, container)) coin->OnCollect(0, nullptr);
}

// Flights

void RewardManager::SpawnUICoins(Ref<Ui::Frame> startT, Ref<Ui::Frame> targetT, Ref<Ui::Frame> parent,
                                 std::function<void()> callback, bool ForceStartPos, bool addToCurrency,
                                 int fakeAmount) {
    if (!instance) {
        // The caller goes on even when there is no manager to show the coins.
        if (callback) callback();
        return;
    }
    RewardManager& manager = *instance;
    if (manager.coinUiParent) manager.coinUiParent->ForceShow();
    ResetTimeScales();

    const int amount = std::max(addToCurrency ? manager.coinsEarned() : fakeAmount, 0);
    const FlightPtr flight = manager.flights->emplace_back(std::make_shared<Flight>());
    flight->targetT = targetT;
    flight->callbackAnimCoins = std::move(callback);
    flight->unpaid = addToCurrency ? amount : 0;
    // With 120 coins, 25 sprites pay 2 each and the remaining 70 come at the end. With 30, 15
    // sprites pay 1 each and leave 15.
    flight->loop = std::max(amount / loopCoinsEarnDivide, 1);

    const int sprites = manager.coinUIPrefab ? std::min(amount, loopCoinsEarnDivide) / 2 : 0;
    const auto poppedUp = [owner = instance, flight] {
        if (owner) owner->CallbackAnimScale(flight);
    };
    for (int i = 0; i < sprites; ++i) {
        const Ref<CoinUI> coin = manager.coinUIPrefab->GetPooledInstance<CoinUI>(Ref<Object>(parent->Owner()), false);
        flight->coinUIspawned.push_back(coin);
        coin->DOScale(startT, poppedUp, ForceStartPos);
    }
    // Without sprites no pop-up will report back, so the flight, for example of a single coin, is
    // launched at once.
    if (sprites == 0) manager.Launch(flight);
}

void RewardManager::CallbackAnimScale(const FlightPtr& flight) {
    if (++flight->callbackCount < flight->SpriteCount()) return;
    Tween::After(this, HoverSeconds, [this, flight] { Launch(flight); }).Unscaled();
}

void RewardManager::Launch(const FlightPtr& flight) {
    // Both the wait after popping up and CancelCurrentAnim can get here; the first one wins, and
    // the sprites leave only once.
    if (flight->abandoned || std::exchange(flight->launched, true)) return;
    const auto landed = [owner = Ref(this), flight] {
        if (owner) owner->Land(*flight);
    };
    for (int i = 0; i < flight->SpriteCount(); ++i) {
        const Ref<CoinUI> coin = flight->coinUIspawned[i];
        if (coin && flight->targetT) {
            coin->DOMove(flight->targetT, i, landed);
        } else {
            // A sprite that is gone, or has no target, counts as landed, since it will never
            // report.
            ++flight->landed;
        }
    }
    StartRoutine(COSpawnDiamondUI(flight));
}

void RewardManager::Land(Flight& flight) {
    ++flight.landed;
    const int coins = std::min(flight.loop, flight.unpaid);
    if (coins <= 0 || !coinUiParent) return;
    flight.unpaid -= coins;
    coinUiParent->AddCoin(coins);
}

Routine RewardManager::COSpawnDiamondUI(FlightPtr flight) {
    // Sprites die with their parent, and then never land.
    const auto isInTheAir = [&flight] {
        return flight->landed < flight->SpriteCount() &&
               std::ranges::any_of(flight->coinUIspawned,
                                   [](const Ref<CoinUI>& coin) { return coin && coin->IsRunning(); });
    };
    // At least one frame passes even without sprites, so the callback never runs inside the call
    // to SpawnUICoins.
    do {
        ResetTimeScales();
        co_await NextFrame();
        if (flight->abandoned) co_return;
    } while (isInTheAir());

    PayRest(*flight);
    // The debt is paid and the flight is off the list before the callback, which may start a new
    // flight.
    std::erase(*flights, flight);
    if (flight->callbackAnimCoins) flight->callbackAnimCoins();
}

void RewardManager::PayRest(Flight& flight) {
    const int coins = std::exchange(flight.unpaid, 0);
    if (coins > 0 && coinUiParent) coinUiParent->AddCoin(coins);
}

void RewardManager::PayAllFlights() {
    // Walks a copy, so that the loop stays valid if paying changes the list.
    for (const FlightPtr& flight : std::vector(*flights)) PayRest(*flight);
}

void RewardManager::CancelCurrentAnim() {
    // Paid first, so the hurried sprites carry no coins. Flights that are already in the air are
    // not launched again.
    PayAllFlights();
    for (const FlightPtr& flight : std::vector(*flights)) Launch(flight);
    set_coinsEarned(0);
}

// From one space to another

Vec3 RewardManager::worldToUISpace(Ref<Ui::Canvas> parentCanvas, Vec3 worldPos) {
    return parentCanvas->ScreenToWorld(Camera::Main()->WorldToScreen(worldPos));
}

Vec3 RewardManager::GetEndPosCoin(Ref<Object> t, float zDist) {
    const Ref<Camera> camera = instance->cam ? instance->cam : Camera::Main();
    // With `t` 10 units from the camera and a `zDist` of 2, the point lies at depth 12.
    const float depth = glm::distance(t->Position(), camera->Owner().Position()) + zDist;
    return camera->ScreenToWorld(Vec3(Ui::ScreenPosition(instance->coinDestination->Owner()), depth));
}
