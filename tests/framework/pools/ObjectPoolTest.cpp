/*
 * Exercises pools of scene objects and a separate pool of plain objects. InitPool gives the prefab
 * its pool, on which Take, Made and Free then work. Instances go back through ReturnToPool,
 * through DespawnAll, or by themselves once an effect has stopped playing. Comparing the number
 * made with the number free tells reuse from creation.
 */
#include "engine/scene/Scenes.h"
#include "framework/pools/PooledEffects.h"
#include "framework/pools/StackObjectPool.h"
#include "support/EngineTest.h"

namespace {

struct Spark : SelfReturningInstance {
    bool playing = true;

    // The 8 is the number of frames between two looks at whether the effect still plays.
    Spark() : SelfReturningInstance(8) {}
    bool IsPlaying() const override { return playing; }
};

class ObjectPoolTest : public EngineTest {
protected:
    Ref<Spark> Take() { return prefab->GetPooledInstance<Spark>(); }
    int Made() const { return prefab->poolInstanceForPrefab->allObjectCount(); }
    int Free() const { return static_cast<int>(prefab->poolInstanceForPrefab->availableObjects.size()); }

    Ref<Spark> prefab = Object::CreateTemplate("Spark")->Add<Spark>();
};

TEST_F(ObjectPoolTest, HandsOutWhatWasReturnedLastAndNeverTheSameTwice) {
    prefab->InitPool(nullptr);
    const Ref<Spark> first = Take(), second = Take();
    second->ReturnToPool();
    first->ReturnToPool();
    // A second return must be ignored, or the same instance would be free twice and go to two
    // users. The first spark came back last, so it is handed out before the second; the third
    // request then finds the pool empty and makes a new one.
    first->ReturnToPool();
    EXPECT_FALSE(first->Owner().IsActive());

    EXPECT_EQ(prefab->GetPooledInstance<Spark>(Vec3(1, 2, 3)), first);
    EXPECT_TRUE(first->Owner().IsActive());
    EXPECT_EQ(first->Owner().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(Take(), second);
    Take();
    EXPECT_EQ(Made(), 3);
    EXPECT_THROW(prefab->GetPooledInstance<QvAudioSource>(), std::bad_cast);
}

TEST_F(ObjectPoolTest, FillsOnceAndInsideTheCallWhenNotSpread) {
    prefab->prepoolTotal = 4;
    prefab->InitPool(nullptr);
    const Ref<ObjectPool> pool = prefab->poolInstanceForPrefab;
    // A repeated call keeps the pool and adds nothing, so 4 instances remain, not 8.
    prefab->InitPool(nullptr);
    EXPECT_EQ(prefab->poolInstanceForPrefab, pool);
    EXPECT_EQ(Made(), 4);
    EXPECT_EQ(Free(), 4);
}

TEST_F(ObjectPoolTest, SpreadsItsFillingOverFrames) {
    prefab->prepoolTotal = 10;
    prefab->frameBetweenSpawn = 2;
    prefab->numOfInstanceWithNoWait = 3;
    prefab->InitPool(nullptr);

    // Five exist when InitPool returns, then one more comes every second frame, which makes ten
    // after ten frames. None is free while the filling lasts, so the free count goes from 0 to 10
    // at once, after the twelfth frame.
    for (const int made : {5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10}) {
        EXPECT_EQ(Made(), made);
        EXPECT_EQ(Free(), 0);
        RunFrames();
    }
    EXPECT_EQ(Free(), 10);
}

TEST_F(ObjectPoolTest, AnEffectReturnsItselfOnceItHasPlayedOut) {
    prefab->InitPool(nullptr);
    const Ref<Spark> spark = Take();
    RunFrames(30);
    EXPECT_EQ(Free(), 0);
    spark->playing = false;
    // The looks fall on frames 8, 16, 24 and 32. The effect stops after frame 30, so four more
    // frames are enough to include the one at 32.
    RunFrames(4);
    EXPECT_EQ(Free(), 1);

    Take();
    // Taking the instance starts the count afresh: after 7 frames it is still out, and the eighth
    // brings it home.
    RunFrames(7);
    EXPECT_EQ(Free(), 0);
    RunFrames();
    EXPECT_EQ(Free(), 1);
}

TEST_F(ObjectPoolTest, OnlyInstancesCalledHomeOutliveTheirScene) {
    Scenes::Add("Empty", [] {});
    Scenes::Load(0);
    RunFrames();
    prefab->InitPool(nullptr);
    const Ref<Object> course = Object::Create("Course");

    const Ref<Spark> home = prefab->GetPooledInstance<Spark>(course, false);
    const Ref<Spark> stray = Take();
    // Both instances come home here, and one is then taken out again. The reload destroys that one
    // with the scene, while the one at rest survives, and the pool no longer lists the lost one.
    prefab->DespawnAll();
    EXPECT_EQ(prefab->GetPooledInstance<Spark>(course, false), stray);
    Scenes::Load(0);
    RunFrames();

    EXPECT_FALSE(stray);
    EXPECT_THAT(prefab->GetAllObjects(), testing::ElementsAre(home));
}

TEST_F(ObjectPoolTest, AnInstanceWithoutAPoolIsDestroyed) {
    // Instantiating the prefab directly bypasses the pool, so there is nowhere to return to. The
    // object is gone once a frame has run.
    const Ref<Spark> spark = Instantiate(prefab);
    spark->ReturnToPool();
    RunFrames();
    EXPECT_FALSE(spark);
}

TEST(StackObjectPoolTest, ReusesPlainObjectsAndTellsThem) {
    // The pool is chosen by type, so a type local to this test has a pool that no other test
    // touches.
    struct Diary : IStackObjectInterface {
        std::string calls;
        void OnInit() override { calls += "init "; }
        void OnPop() override { calls += "pop "; }
        void OnPush() override { calls += "push "; }
    };
    StackObjectPool<Diary>::PutObject(StackObjectPool<Diary>::GetObject());
    // One "init" with two "pop" calls proves that the same object came back; a new one would read
    // "init pop ". It is out again, so the count is 0.
    EXPECT_EQ(StackObjectPool<Diary>::GetObject()->calls, "init pop push pop ");
    EXPECT_EQ(StackObjectPool<Diary>::GetCount(), 0);
}

}  // namespace
