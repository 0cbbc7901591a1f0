/*
 * Runs reward bursts through an ItemParticlesAnimator with engine time moved on by hand, and
 * checks what its events report, where the particles go and what is left behind. The fixture
 * listens to four events, each adding its letter to a string kept under the burst's guid, so a
 * test reads a burst's whole history as one word. The curves are checked without an engine,
 * through a static function.
 */
#include <map>

#include "economy/items/Currency.h"
#include "economy/particles/ItemParticlesAnimator.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using namespace MorvekPackages::Tech::Items;
using Particle = Ref<ItemParticlesAnimation>;

class RewardBurst : public EngineTest {
protected:
    static constexpr Vec3 Counter{500, 900, 0};

    RewardBurst() {
        const Ref<Object> particle = Object::CreateTemplate("Particle");
        const Ref<Ui::Image> image = particle->Add<Ui::Image>();
        particle->Add<ItemParticlesAnimation>()->image = image;
        animator->itemToAnimateTemplate = particle;
        animator->particleParent = animator->Owner();

        Note(animator->ItemAppearing, 'a');
        Note(animator->OnAppearingCompleted, 'A');
        Note(animator->ItemGrouped, 'g');
        Note(animator->OnGroupedCompleted, 'G');
    }

    void Note(ItemParticlesAnimator::ItemAnimationCallback& event, char letter) {
        // Filed under the particle's own guid, not under what Start returned, so a burst started
        // inside a callback still gets its own string.
        event.Bind([this, letter](Particle particle) { heard[particle->itemAnimationData->guid] += letter; });
    }
    Guid Start(int quantity) { return animator->NewGenericRewardAnimation(coin, look, quantity, Vec3(0), Counter); }

    Ref<ItemParticlesAnimator> animator = Spawn<ItemParticlesAnimator>();
    Ref<Currency> coin = Assets::Make<Currency>();
    Ref<ItemAnimationData> look = Assets::Make<ItemAnimationData>();
    std::map<Guid, std::string> heard;
};

TEST_F(RewardBurst, EveryParticleAndEveryBurstReportsOnceWhateverTheTiming) {
    for (const float scatter : {0.f, 0.1f, 0.25f}) {
        for (const float flight : {0.f, 0.2f}) {
            for (const bool together : {false, true}) {
                look->delayAppearing = scatter;
                look->delayGrouping = flight;
                look->allTogether = together;
                const Guid first = Start(3);
                RunFrames(2);
                const Guid second = Start(1);
                RunSeconds(1);
                EXPECT_EQ(heard[first], "aaaAgggG") << scatter << " " << flight << " " << together;
                EXPECT_EQ(heard[second], "aAgG");
            }
        }
    }
    // Twelve rounds of 3 + 1 particles make 48, yet only 4 children remain: finished particles are
    // used again by later bursts.
    EXPECT_EQ(animator->Owner().ChildCount(), 4);
    EXPECT_EQ(Start(0), Guid());
}

TEST_F(RewardBurst, ItScattersOverItsRingInCanvasUnitsAndLandsOnTheCounter) {
    // At a scale of 0.01, the 0.999 to 1.201 accepted below is a ring of about 100 to 120 canvas
    // units.
    animator->Owner().SetLocalScale(Vec3(0.01f));
    std::vector<float> reach;
    animator->ItemAppearing.Bind([&](Particle each) { reach.push_back(glm::length(each->Owner().Position())); });
    animator->ItemGrouped.Bind(
        [](Particle each) { EXPECT_LT(glm::distance(each->Owner().Position(), Counter), 0.01f); });
    Start(12);
    RunSeconds(3);

    ASSERT_EQ(reach.size(), 12);
    EXPECT_LE(reach.front(), 1.2f);
    for (std::size_t i = 1; i < reach.size(); ++i) EXPECT_NEAR(reach[i], 1.1f, 0.101f);
}

TEST_F(RewardBurst, OneStartedByALandingDoesNotStealTheEndOfTheLast) {
    Guid second;
    const Guid first = Start(1);
    // Runs inside the first burst's landing, before its G is reported. Later landings find second
    // already set and start nothing.
    animator->ItemGrouped.Bind([&] { second = second == Guid() ? Start(1) : second; });
    RunSeconds(5);
    EXPECT_EQ(heard[first], "aAgG");
    EXPECT_EQ(heard[second], "aAgG");
}

TEST_F(RewardBurst, ClearingMidwayLeavesNothingBehind) {
    Start(5);
    RunSeconds(0.5);
    animator->Clear();
    RunSeconds(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(animator->Owner().ChildCount(), 0);
}

TEST(RewardCurves, AreChosenByIndexAndNeverOvershoot) {
    const auto at = [](int easing, float t, bool reversed = false) {
        return ItemParticlesAnimation::CalculateVectorInterpolation(easing, reversed, Vec3(0), Vec3(1), t).x;
    };
    EXPECT_FLOAT_EQ(at(1, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(at(1, 0.5f, true), 0.75f);
    EXPECT_FLOAT_EQ(at(22, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(at(99, 0.3f), 0.3f);
    // A back-out curve passes its end before settling: the usual one gives about 1.08 at 0.7, so 1
    // shows the result is capped.
    EXPECT_FLOAT_EQ(at(Curve::BackOut, 0.7f), 1);
}

}  // namespace
