/*
 * Checks the small helpers for random numbers, list access, scale and fade tweens and debug text.
 * The tests are independent of one another; those with tweens let engine time run past the end and
 * then look at the final state.
 */
#include <set>

#include "engine/ui/Canvas.h"
#include "framework/util/DebugUtils.h"
#include "framework/util/QvRandom.h"
#include "framework/util/SUtil.h"
#include "support/EngineTest.h"

namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, ABagGivesEveryNumberOnceAndThenRepeats) {
    std::vector<int> drawn;
    for (int i = 0; i <= 100; ++i) {
        drawn.push_back(QvRandom::GetRandom100("bag"));
        // Draws from another name in between must not disturb this bag.
        QvRandom::GetRandom100("another");
    }
    EXPECT_EQ(QvRandom::GetRandom100("bag"), drawn.front());
    // Leaving out the last draw also catches an ascending run with just its last number out of
    // place.
    EXPECT_FALSE(std::is_sorted(drawn.begin(), drawn.end() - 1));

    std::ranges::sort(drawn);
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(drawn[i], i);
}

TEST_F(UtilitiesTest, RandomTenthsLieBetweenTheTruncatedBounds) {
    std::set<int> tenths;
    // In tenths the bounds are 5.5, cut to 5, and 8, which is itself excluded. A hundred draws
    // make it all but certain that each of the three values turns up.
    for (int i = 0; i < 100; ++i) tenths.insert(Math::RoundToInt(SUtil::GetRandom(0.55f, 0.8f) * 10));
    EXPECT_THAT(tenths, testing::ElementsAre(5, 6, 7));
}

TEST_F(UtilitiesTest, AListPickWrapsAndRefusesWhatHasNoAnswer) {
    const std::vector<int> list{4, 5, 6}, empty;
    // 7 % 3 is 1, the second entry. A negative index doesn't wrap, and an empty list has no size
    // to divide by.
    EXPECT_EQ(SUtil::Get(list, 7), 5);
    EXPECT_THROW(SUtil::Get(list, -1), std::out_of_range);
    EXPECT_THROW(SUtil::Get(empty, 0), std::out_of_range);
}

TEST_F(UtilitiesTest, AScaleTweenReplacesTheOneBefore) {
    const Ref<Object> object = Object::Create("Badge");
    std::string done;
    SUtil::SetAndDoScale(object, 2, 9, 1, [&] { done += "first"; });
    SUtil::SetAndDoScaleY(object, 0, 5, 0.5f, [&] { done += "second"; });
    // The second call sets y at once and leaves x and z at the first call's start of 2. They stay
    // there because the first tween is dropped, along with its callback.
    EXPECT_EQ(object->LocalScale(), Vec3(2, 0, 2));
    RunSeconds(2);
    EXPECT_EQ(object->LocalScale(), Vec3(2, 5, 2));
    EXPECT_EQ(done, "second");
}

TEST_F(UtilitiesTest, AGroupFadedInEndsOpaqueAndOneFadedOutInactive) {
    const Ref<Ui::Group> group = Spawn<Ui::Group>();
    SUtil::DisableCGWithAnim(group, 0.2f);
    RunSeconds(0.3);
    EXPECT_FALSE(group->Owner().IsActive());

    // The same group is used again, so fading in must also undo the inactive state left by the
    // fade out.
    SUtil::EnableCGWithAnim(group, 0.2f, {}, 0.5f);
    RunSeconds(0.3);
    EXPECT_TRUE(group->Owner().IsActive() && group->interactable);
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(UtilitiesTest, CollectionsReadAsText) {
    const std::map<std::string, std::vector<int>> lists{{"a", {1, 2}}, {"b", {}}};
    EXPECT_EQ(DebugUtils::ToString(lists), "{a:{1, 2}, b:{}}");
    EXPECT_EQ(DebugUtils::ToString(std::vector<Ref<Object>>{Object::Create("Arm"), nullptr}), "{Arm, null}");
}

}  // namespace
