/*
 * Plays the game against small local HTTP servers to check how a remote currency record reaches
 * the coin balance, and then follows coins through the claim popup and the reward particles. A
 * server's address is set inside the session, before the item manager has finished loading. Saved
 * data carries over from one `Play` to the next within a test, so an early session can fill the
 * cache that a later one depends on.
 */
#include <future>

#include "content/Kit.h"
#include "content/screens/MenuCanvas.h"
#include "content/shop/Economy.h"
#include "content/shop/ItemScreens.h"
#include "economy/items/CurrencyCounter.h"
#include "economy/items/ItemClaimer.h"
#include "economy/items/ItemManager.h"
#include "economy/particles/ItemParticlesAnimator.h"
#include "engine/render/Screen.h"
#include "framework/save/BinaryPrefs.h"
#include "platform/Settings.h"
#include "support/LocalServer.h"
#include "support/PlayTest.h"

namespace {

using namespace MorvekPackages::Tech::Items;
using MorvekPackages::Tech::BinaryPrefs;

// The tests compare the cached text with this string exactly, so its spaces and line break count
// too. The default of 300 and the cap of 500 are the numbers behind the balances expected below.
constexpr const char* RicherStart = R"({"MorvekPackages.Tech.Items.CurrencyServer": [
    {"id": 1, "itemName": "Doubloons", "image": "coin", "defaultAmount": 300, "maxAmount": 500}]})";

class Wallet : public PlayTest {
protected:
    static Ref<Currency> Coins(Session& game) { return game.Content().Get<Economy>().coins; }
    // The manager does not exist during the first frames, so its instance is tested before it is
    // asked anything.
    static bool ItemsAreLoaded() { return ItemManager::Instance() && ItemManager::Instance()->IsInitialized(); }

    // Runs `script` once the items have loaded, with a server that gives the same answer to every
    // request and lives until the script returns. If loading takes over 6 seconds, the assertion
    // leaves the lambda and the script is skipped.
    void PlayAgainst(const std::string& answer, const std::function<void(Session&)>& script) {
        Play([&](Session& game) {
            const LocalServer server([&](const LocalServer::Request&) { return LocalServer::Answer{answer}; });
            Settings::Set("remoteSettingsUrl", server.Url("/api/settings?"));
            ASSERT_TRUE(game.WaitFor(6, ItemsAreLoaded));
            script(game);
        });
    }
};

TEST_F(Wallet, ARemoteRecordChangesTheCoinsAndOutlastsItsServer) {
    PlayAgainst(RicherStart, [](Session& game) { EXPECT_EQ(game.State().coins, 300); });
    // A page of HTML is no record, so the one cached by the first session must stay in force.
    PlayAgainst("<html>Sign in to this network</html>", [](Session& game) {
        EXPECT_EQ(Coins(game)->itemName, "Doubloons");
        EXPECT_EQ(game.State().coins, 300);
        Bot(game).Home();
    });
    Play([](Session& game) {
        Bot(game).Home();
        // 300 + 1000 is over the cap of 500, so the balance stops there. That shows the remote
        // limit still applies without the server.
        Coins(game)->Add(1000);
        EXPECT_EQ(game.State().coins, 500);
        EXPECT_EQ(BinaryPrefs::GetString("ConfigPlayerPrefs"), RicherStart);
    });
}

TEST_F(Wallet, AHungServerCostsNeitherTheGameNorTheCacheNorCoinsEarnedMeanwhile) {
    PlayAgainst(RicherStart, [](Session&) {});
    Play([](Session& game) {
        // Declared before the server so that it is destroyed after it. The shared future lets
        // several requests wait at once, and the 20 second limit frees them even if an assertion
        // ends the test before `set_value`.
        std::promise<void> release;
        const LocalServer server([released = release.get_future().share()](const LocalServer::Request&) {
            released.wait_for(std::chrono::seconds(20));
            return LocalServer::Answer{"{}"};
        });
        Settings::Set("remoteSettingsUrl", server.Url("/api/settings?"));

        ASSERT_TRUE(game.WaitFor(3, [] { return static_cast<bool>(ItemManager::Instance()); }));
        game.Wait(0.1);
        EXPECT_FALSE(ItemsAreLoaded());
        // Earned while the request still hangs; loading must add to these coins, not overwrite
        // them.
        Coins(game)->Add(5);

        // The server is released only after this wait, so loading has to finish without its
        // answer.
        EXPECT_TRUE(game.WaitFor(5, ItemsAreLoaded));
        release.set_value();
        EXPECT_EQ(game.State().coins, 305);
        EXPECT_EQ(BinaryPrefs::GetString("ConfigPlayerPrefs"), RicherStart);
        Bot(game).Home();
        Bot(game).Start();
    });
}

TEST_F(Wallet, TheClaimPopupCoversTheScreenAndOnePressIsOneClaim) {
    Play([](Session& game) {
        Bot(game).Home();
        const Ref<Object> canvas =
            ItemParticlesAnimator::FindRootCanvasTransform(ItemParticlesAnimator::Instance()->Owner());
        const Ref<ItemClaimer> claimer = AddItemClaimer({.popups = canvas});
        int claims = 0;
        claimer->OnClicked.Subscribe([&] { ++claims; });

        for (int showing = 1; showing <= 2; ++showing) {
            claimer->ShowItem(Coins(game));
            // Showing the item a second time must not queue another popup or count as another
            // claim.
            claimer->ShowItem(Coins(game));
            game.Wait(1.2);
            // Only the popup's own button is left to press, which shows that it covers the menu
            // behind it.
            EXPECT_EQ(game.State().buttons.size(), 1);
            game.Tap("Claim item");
            EXPECT_EQ(claims, showing);
            EXPECT_FALSE(game.Sees("NEW ITEM!"));
        }
    });
}

TEST_F(Wallet, ARewardBurstsAroundItsSourceAndLandsOnTheCounter) {
    Play([](Session& game) {
        Bot(game).Home();
        const Ref<ItemParticlesAnimator> animator = ItemParticlesAnimator::Instance();
        const Ref<Object> middle = animator->Owner();
        const Ref<CurrencyCounter> wallet = Object::FindFirst<CurrencyCounter>();
        const Ref<Object> counter = wallet->icon->Owner();
        int scattered = 0;
        animator->ItemAppearing.Subscribe([&](Ref<ItemParticlesAnimation> particle) {
            ++scattered;
            EXPECT_LT(glm::distance(Ui::ScreenPosition(particle->Owner()), Screen::Size() / 2.f), Screen::Size().x / 4);
        });
        animator->ItemGrouped.Subscribe([&](Ref<ItemParticlesAnimation> particle) {
            EXPECT_LT(glm::distance(Ui::ScreenPosition(particle->Owner()), Ui::ScreenPosition(*counter)), 1);
            // The coins are paid here, as each particle lands. Twelve particles at 7 coins make
            // the 84 that the counter must show, so a particle that lands twice or not at all
            // changes the total.
            Coins(game)->Add(7);
        });

        animator->NewGenericRewardAnimation(Coins(game), game.Content().Get<RewardParticles>().burst, 12, middle,
                                            counter->Position());
        game.Wait(3);
        EXPECT_EQ(scattered, 12);
        EXPECT_EQ(wallet->amount->text, "84");
    });
}

}  // namespace
