/*
 * Checks what can be seen and felt around the race: skins and shoes, upgrade effects, the card's
 * colour after a verdict, and the haptics of footsteps. Apart from the skin calls and strokes, the
 * tests raise a channel and then look at the player or the card.
 */
#include "content/race/Climber.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "platform/Journal.h"
#include "race/extras/SkinScale.h"
#include "support/TrackTest.h"

using namespace Quorvane::Tarnhollow;

namespace {

class LooksTest : public TrackTest {
protected:
    LooksTest() { Lay(R"("flat")"); }
};

TEST_F(LooksTest, ASkinReplacesTheBodyAndItsShoeGoesOnTheNextArms) {
    const Climber& climber = kit.Get<Climber>();
    const Ref<Object> skin = climber.BuildBody("Skin", Climber::Head());
    skin->Get<SkinScale>()->scale = 1.1f;
    player->DOUpdateSkin(skin, nullptr);
    EXPECT_EQ(player->playerBody->LocalScale(), Vec3(1.1f));
    EXPECT_FALSE(player->usingBigSkin);
    // A second collider here would mean that the replaced body still takes part in the physics.
    EXPECT_EQ(player->Owner().GetAllInChildren<Collider>().size(), 1u);

    player->DOUpdateSkin(nullptr, Object::CreateTemplate("Boot"));
    EXPECT_TRUE(player->usingBigSkin);
    Draw(Playtest::Strokes::Bow);
    // A new shoe is worn from the next arms on, so a stroke has to be drawn and given its frames
    // first.
    RunFrames(2);
    EXPECT_EQ(player->LeftHand()->name, "Boot");

    // Both racers' losses come over this channel, and the flag is true for the player's own arm.
    kit.channels.leftArmPartsDestroyed->Raise(false);
    EXPECT_TRUE(player->LeftHand()) << "that was the opponent's arm";
    kit.channels.leftArmPartsDestroyed->Raise(true);
    EXPECT_FALSE(player->LeftHand());
}

TEST_F(LooksTest, AnUpgradeShowsOnlyItsOwnEffect) {
    // The match ignores case, and speed wins although the name mentions arms as well.
    kit.channels.upgradeBought->Raise("Arms and SPEED");
    EXPECT_TRUE(player->particleSpeedUpgrade->IsRunning());
    EXPECT_FALSE(player->particleArmsUpgrade->IsRunning());
    kit.channels.upgradeBought->Raise("Strength");
    EXPECT_FALSE(player->particleSpeedUpgrade->IsRunning());
    EXPECT_TRUE(player->particleArmsUpgrade->IsRunning());
}

TEST_F(LooksTest, TheCardEndsWhiteAndWholeHoweverQuicklyVerdictsFollow) {
    const Object& card = *drawing->lineDrawingExtrusion->drawingPlane;
    const Vec3 size = card.LocalScale();
    const auto color = [&] { return card.Get<Renderer>()->material->color; };

    kit.channels.comparisonDone->Raise(nullptr, false);
    RunSeconds(0.2);
    EXPECT_GT(color().r, color().g + 0.5f);
    // This verdict lands while the card is still red from the last one. An animation that took its
    // current colour or size as the one to return to would leave the card tinted or misshapen.
    kit.channels.comparisonDone->Raise(nullptr, true);
    RunSeconds(0.2);
    EXPECT_GT(color().g, color().r + 0.5f);
    RunSeconds(0.5);
    EXPECT_EQ(color(), Color::White);
    EXPECT_EQ(card.LocalScale(), size);
}

TEST_F(LooksTest, FootstepsKeepTimeWithTheArms) {
    Draw(Playtest::Strokes::Bow);
    RunSeconds(1);
    // Taking the entries empties the journal, so haptics from the first second are not counted.
    Journal::Take();
    RunSeconds(3);
    // A turn takes about a second, and the two kinds of spoke land in turn.
    EXPECT_THAT(Journal::Take(Journal::Kind::Haptic).size(), testing::AllOf(testing::Ge(5u), testing::Le(20u)));
}

}  // namespace
