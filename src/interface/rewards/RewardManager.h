#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Transient.h"
#include "framework/Vocabulary.h"
#include "framework/components/LevelCoins.h"

class Camera;
class Coin3D;
class CoinUI;
class CoinUiParent;
namespace Ui {
class Canvas;
class Frame;
}  // namespace Ui

/// Keeps the coins earned in a level, and flies them into the main currency. One lives for the whole run.
///
/// A paying flight owes its coins from the moment it starts, and pays them exactly once however it ends: by landing,
/// by being cancelled, with its scene, or with the game.
class RewardManager : public LevelCoins {
public:
    static inline Ref<RewardManager> instance;
    /// A flight shows at most this many coins, a sprite for every two.
    static constexpr int loopCoinsEarnDivide = 50;

    Ref<CoinUiParent> coinUiParent;
    Ref<GlobalBool> useRewardManager;
    Ref<Camera> cam;
    Ref<CoinUI> coinUIPrefab;
    /// On the counter's icon, and in front of every screen.
    Ref<Ui::Frame> coinDestination;
    Ref<Coin3D> coin3DPrefab;

    int coinsEarned() const override;
    void set_coinsEarned(int coins) override;
    static void ForceCoinsEarned(int forcedValue);
    static void DOCollectCoin();

    /// With `addToCurrency` it pays the coins earned; without, it only shows `fakeAmount`. The callback may be empty.
    static void SpawnUICoins(Ref<Ui::Frame> startT, Ref<Ui::Frame> targetT, Ref<Ui::Frame> parent,
                             std::function<void()> callback, bool ForceStartPos, bool addToCurrency, int fakeAmount);
    /// Pays what is owed, hurries the sprites home, and forgets the coins earned.
    void CancelCurrentAnim();

    /// None while there is no manager.
    static Ref<Coin3D> SpawnCoin(Vec3 pos, const Quat& rot, Ref<Object> container);

    // Listeners
    void OnCollectCoin();
    void OnClickedClaimCoin(int mult);
    void OnMainSceneWillBeReloaded();
    void OnTemporaryEventsRefreshed(TemporaryEventType type, bool firstShow);

    /// The point of the canvas that covers `worldPos` as the main camera sees it.
    static Vec3 worldToUISpace(Ref<Ui::Canvas> parentCanvas, Vec3 worldPos);
    /// The point of the world that lies under the counter, `zDist` further away than `t`.
    static Vec3 GetEndPosCoin(Ref<Object> t, float zDist);

private:
    struct Flight;
    using FlightPtr = std::shared_ptr<Flight>;

    void OnStart() override;
    void _CollectCoinAt(Vec3 position, Ref<Object> container) override;
    void MigrateLegacyCoins();

    void CallbackAnimScale(const FlightPtr& flight);
    void Launch(const FlightPtr& flight);
    void Land(Flight& flight);
    Routine COSpawnDiamondUI(FlightPtr flight);
    void PayRest(Flight& flight);
    void PayAllFlights();

    bool _doubleCoins = false;
    Transient<std::vector<FlightPtr>> flights;
};
