/*
 * Checks the pooled effects, the flying coins and the nicknames without laying a track. Effects
 * come from one shared pool that hands out the same objects again, so the tests look for traces of
 * an earlier use: a stale timer, position or transparency. The fixture makes the pool manager when
 * it is first asked for.
 */
#include <set>

#include "content/Kit.h"
#include "content/race/RaceEffects.h"
#include "content/race/RaceExtras.h"
#include "engine/ui/Text.h"
#include "race/effects/QvPoolManager.h"
#include "race/effects/TextScoreInGame.h"
#include "race/extras/Nickname.h"
#include "race/extras/QvLocalizationManager.h"
#include "support/EngineTest.h"

using namespace Quorvane::Tarnhollow;
using namespace Quorvane::Internal::Localization;

namespace {

class Extras : public EngineTest {
protected:
    QvPoolManager& Pools() {
        if (!QvPoolManager::instance()) AddPoolManager(kit);
        return *QvPoolManager::instance();
    }

    Kit kit;
};

TEST_F(Extras, AnEffectReturnsAfterItsTimeOrAtTheReloadAndNeverOnAnOldTimer) {
    const Ref<Object> racer = Object::Create("Racer");
    const auto brief = Pools().SpawnDeathFX(racer, {1, 2, 3}, 0.5f);
    // With a time of -1 the effect stays until something else returns it, here the reload below.
    const auto lasting = Pools().SpawnBoostFX(racer, Vec3(0), -1);
    EXPECT_EQ(brief->Owner().Position(), Vec3(1, 2, 3));
    RunSeconds(0.6);
    EXPECT_FALSE(brief->Owner().IsActive());
    EXPECT_TRUE(lasting->Owner().IsActive());

    const auto cutShort = Pools().SpawnDeathFX(racer, Vec3(0), 0.5f);
    kit.channels.sceneWillReload->Raise();
    EXPECT_EQ(racer->ChildCount(), 0);
    // The same object comes back with 2 seconds to live while its earlier half-second timer had
    // not run out. Being active after 1 second shows that the old timer no longer counts.
    ASSERT_EQ(Pools().SpawnDeathFX(racer, Vec3(0), 2), cutShort);
    RunSeconds(1);
    EXPECT_TRUE(cutShort->Owner().IsActive());
}

TEST_F(Extras, TheCoinLeapsFromWhereItWasPutEachTimeItIsUsed) {
    const Ref<Object> button = Object::Create("Button");
    button->SetLocalScale(Vec3(0.5f));
    // The coin rises 2.5 above its start: from 41 to 43.5, then from -6 to -3.5. A start kept from
    // the first use would miss the second mark by far.
    for (const float height : {40.f, -7.f}) {
        button->SetPosition({3, height, 0});
        const auto coin = Pools().SpawnCoinCollectedFX(button, button->Position() + Math::Up, 1);
        RunSeconds(0.4);
        EXPECT_NEAR(coin->Owner().Position().y, height + 1 + 2.5f, 0.05f);
        EXPECT_NEAR(coin->Owner().WorldScale().x, 0.5f, 0.05f);
        RunSeconds(1);
    }
}

TEST_F(Extras, AFloatingTextIsReadableWhenItIsReused) {
    for (int use = 1; use <= 2; ++use) {
        const auto floating = Pools().SpawnTextInGame("+", use, {5, 5, 0}, {});
        RunSeconds(0.5);
        EXPECT_EQ(floating->text->text, "+" + std::to_string(use));
        // By the second use the text has faded out once, so full alpha shows that the fade was
        // undone.
        EXPECT_EQ(floating->text->color.a, 1);
        EXPECT_LT(glm::distance(floating->text->Owner().Position(), Vec3(5, 5, 0)), 0.3f);
        RunSeconds(1.5);
        EXPECT_FALSE(floating->Owner().IsActive());
    }
}

TEST_F(Extras, FlyingCoinsAllLandBeforeTheEndIsReported) {
    // CollectCoin is given no pool, so the manager has to exist beforehand.
    Pools();
    const Ref<Object> canvas = Object::Create("Canvas");
    int ends = 0;
    CollectCoinsEff::CollectCoin(canvas, Vec3(0), {300, 800, 0}, nullptr, [&] { ++ends; });
    RunSeconds(1);
    EXPECT_GT(canvas->ChildCount(), 0);
    EXPECT_EQ(ends, 0);
    RunSeconds(0.3);
    EXPECT_EQ(canvas->ChildCount(), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(Extras, NicknamesSuitTheLanguageAndComeRoundInOrder) {
    struct Case {
        const char *chosen, *device;
        // The first is the number of names before the order repeats, the second how many of them
        // differ: 263 names with 170 different ones contain 93 repeats.
        std::size_t round, different;
    };
    kit.Get<RaceExtras>();
    for (const Case& given : {Case{"", "Korean", 127, 127}, Case{"KO-kr", "Unknown", 127, 127},
                              Case{"ko", "English", 263, 170}, Case{"", "French", 263, 170}}) {
        SCOPED_TRACE(std::string(given.chosen) + " " + given.device);
        QvLocalizationManager::CheckIfEnglishOrChineseOrJapanese(given.chosen, given.device);
        AddNicknameManager(kit);
        RunFrames();

        std::vector<std::string> names(given.round);
        std::ranges::generate(names, Nickname::GetRandomName);
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), given.different);
        // One name past a full round must be the first again.
        EXPECT_EQ(Nickname::GetRandomName(), names.front());
    }
}

}  // namespace
