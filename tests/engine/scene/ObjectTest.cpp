/*
 * Checks the life of objects, components and scenes by writing down each hook as it runs and
 * comparing the order. Probe and its subclasses append to one global list, and TakeCalls() hands
 * that list over and empties it, so each check sees only what happened since the last. Much of the
 * work, such as starting, destroying and loading a scene, waits for a frame, so tests look both
 * before and after RunFrames(). SceneTest builds on the same log with three small scenes.
 */
#include "engine/core/Time.h"
#include "engine/core/Transient.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

struct Probe : Component {
    // An entry reads as owner and hook, such as "b.wake", so the objects' names tell the
    // components apart.
    void Note(const std::string& hook) const { calls.push_back(Owner().name + "." + hook); }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnPause(bool) override { Note("pause"); }
    void OnQuit() override { Note("quit"); }
};

struct Ticker : Probe {
    void OnFrame() override { Note("frame"); }
    void OnLate() override { Note("late"); }
};

struct EarlyTicker : Ticker {
    // Lower than the order Ticker keeps, so these hooks come first even on a child that was added
    // later.
    int ExecutionOrder() const override { return -10; }
};

class ObjectTest : public EngineTest {
protected:
    // The list is global and outlives a test, so entries left by the one before have to go.
    ObjectTest() { calls.clear(); }
};

TEST_F(ObjectTest, HooksRunByExecutionOrderAndEverythingWakesBeforeAnythingStarts) {
    const Ref<Object> root = Object::Create("a");
    root->SetActive(false);
    root->Add<Ticker>();
    root->AddChild("b")->Add<EarlyTicker>();
    RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    root->SetActive(true);
    // Waking happens within SetActive itself, and each component is enabled right after it wakes.
    // Starting is left to the next frame.
    EXPECT_THAT(TakeCalls(), ElementsAre("b.wake", "b.enable", "a.wake", "a.enable"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("b.start", "a.start", "b.frame", "a.frame", "b.late", "a.late"));

    root->Find("b")->SetActive(false);
    root->Find("b")->SetActive(true);
    root->Get<Ticker>()->SetEnabled(false);
    RunFrames();
    // Switching off and on again neither wakes nor starts b a second time, and the disabled a gets
    // no frame.
    EXPECT_THAT(TakeCalls(), ElementsAre("b.disable", "b.enable", "a.disable", "b.frame", "b.late"));
}

TEST_F(ObjectTest, DestructionWaitsForTheEndOfTheFrameAndHandlesGoEmpty) {
    const Ref<Object> root = Object::Create("a");
    const Ref<Probe> probe = root->AddChild("b")->Add<Probe>();
    RunFrames();
    TakeCalls();

    // The child is asked for on its own, then through its root, and the root twice; its hooks must
    // still run once.
    Destroy(probe->Owner());
    Destroy(root);
    Destroy(root);
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("b.disable", "b.destroy"));

    // A new component may take the place in memory that the destroyed one left, and the old handle
    // must not mistake it for its own.
    Spawn<Probe>();
    EXPECT_FALSE(root || probe) << "a reused slot must not revive old handles";
    EXPECT_EQ(probe, nullptr);
    // Using an empty handle throws, where a bare pointer would give undefined behaviour.
    EXPECT_THROW(probe->Note("used"), std::logic_error);
}

TEST_F(ObjectTest, AnExceptionEndsOnlyItsOwnCallback) {
    struct Thrower : Component {
        void OnFrame() override { throw std::runtime_error("oops"); }
    };
    // Added before the Ticker, so the exception comes while another component still waits for its
    // frame. Two frames give two errors: the thrower stays enabled.
    Spawn<Thrower>();
    Spawn<Ticker>();
    RunFrames(2);
    EXPECT_EQ(std::ranges::count(TakeCalls(), "Test.frame"), 2);
    EXPECT_EQ(TakeErrors(), 2);
}

TEST_F(ObjectTest, SearchesFindSubclassesInHierarchyOrder) {
    const Ref<Object> root = Object::Create("root");
    const Ref<Probe> hidden = root->AddChild("hidden")->Add<Probe>();
    // By default a search skips inactive objects, so `hidden` turns up only with Search::All.
    hidden->Owner().SetActive(false);
    const Ref<Probe> deep = root->AddChild("middle")->AddChild("deep")->Add<Ticker>();
    const Ref<Probe> last = root->AddChild("last")->Add<Probe>();

    EXPECT_THAT(root->GetAllInChildren<Probe>(), ElementsAre(deep, last));
    EXPECT_EQ(root->GetInChildren<Probe>(Search::All), hidden);
    EXPECT_EQ(Object::FindFirst<Probe>(), deep);
    // The leaf has no Probe, so the search climbs and meets `deep` first.
    EXPECT_EQ(root->Find("middle/deep")->AddChild("leaf")->GetInParent<Probe>(), deep);
    // Get looks at the object alone, not at its children.
    EXPECT_FALSE(root->Get<Probe>());
}

TEST_F(ObjectTest, ReparentingKeepsEitherWorldOrLocalValues) {
    const Ref<Object> parent = Object::Create("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetLocalEuler({0, 0, 90});
    parent->SetLocalScale(Vec3(2));
    const Ref<Object> stays = Object::Create("stays"), follows = Object::Create("follows");
    stays->SetPosition({1, 0, 0});
    follows->SetPosition({1, 0, 0});

    stays->SetParent(parent);
    follows->SetParent(parent, Keep::Local);
    EXPECT_LT(glm::distance(stays->Position(), Vec3(1, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(stays->WorldScale(), Vec3(1)), 1e-4f);
    EXPECT_LT(glm::distance(stays->Right(), Math::Right), 1e-4f);
    // Its local (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by
    // 10 along x.
    EXPECT_LT(glm::distance(follows->Position(), Vec3(10, 2, 0)), 1e-4f);
    // An object put below its own child would close a loop in the hierarchy.
    EXPECT_THROW(parent->SetParent(stays), std::logic_error);
}

// Has one field for each kind of thing a copy must treat differently: handles into the tree and
// out of it, an asset, an event, and work in progress that belongs to the original alone.
struct Wired : Component {
    Ref<Wired> peer;
    std::vector<Ref<Object>> others;
    Ref<Mesh> mesh;
    Event<> fired;
    Tween tween;
    RoutineHandle routine;
    Transient<std::unique_ptr<int>> scratch;
    Ref<Object> parentAtWake;
    int pokes = 0;

    void Poke() { ++pokes; }
    void OnWake() override { parentAtWake = Owner().Parent(); }
    // Waits long enough to be still running when the copy is made.
    static Routine Idle() { co_await WaitSeconds(100); }
};

TEST_F(ObjectTest, ADeepCopyPointsIntoItselfAndLeavesRunningStateBehind) {
    const Ref<Object> outsider = Object::Create("outsider");
    const Ref<Wired> original = Spawn<Wired>();
    original->peer = original->Owner().AddChild("child")->Add<Wired>();
    original->others = {original->peer->Owner(), outsider};
    original->mesh = Assets::Make<Mesh>();
    original->fired.Bind(original->peer, &Wired::Poke);
    // The captured handle is redirected too: raising the copy's event adds 10 to the copy's peer
    // and nothing to the original's.
    original->fired.Bind([peer = original->peer] { peer->pokes += 10; });
    // Unlike a binding, a subscription is not copied, which is why neither the copy nor the
    // original is poked below.
    original->fired.Subscribe(original, &Wired::Poke);
    original->tween = Tween::After(original, 100, {});
    original->routine = original->StartRoutine(Wired::Idle());
    *original->scratch = std::make_unique<int>(1);

    const Ref<Wired> copy = Instantiate(original, outsider);
    // The parent is set before the copy wakes, so OnWake can already rely on it.
    EXPECT_EQ(copy->parentAtWake, outsider);
    // A handle into the copied tree now points at the copy's child; one that leads outside is kept
    // as it is.
    EXPECT_THAT(copy->others, ElementsAre(copy->Owner().Find("child"), outsider));
    EXPECT_EQ(copy->mesh, original->mesh);
    EXPECT_FALSE(copy->tween.IsAlive() || copy->routine.IsRunning() || *copy->scratch);

    copy->fired.Raise();
    // One from the bound method and ten from the bound lambda.
    EXPECT_EQ(copy->peer->pokes, 11);
    EXPECT_EQ(copy->pokes + original->pokes + original->peer->pokes, 0);
}

TEST_F(ObjectTest, ATemplateNeverWakesAndLoadsByPathAsAnyOfItsComponents) {
    const Ref<Probe> original = Object::CreateTemplate("a")->Add<Ticker>();
    Assets::Register("Data/Pages/First", original->Owner());
    // Case does not count in paths, so "DATA" finds both of these, at whatever depth. "Database"
    // merely begins with the same letters and is no match.
    const Ref<Mesh> second = Assets::Create<Mesh>("data/Second"), third = Assets::Create<Mesh>("Data/Deep/Third");
    Assets::Create<Mesh>("Database/Other");
    RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_FALSE(Object::FindFirst<Probe>(Search::All));
    EXPECT_THAT(Assets::LoadAll<Mesh>("DATA"), ElementsAre(second, third));

    // Loaded as a Probe although the template holds a Ticker; the hooks run only for the instance.
    Instantiate(Assets::Load<Probe>("data/pages/First"));
    EXPECT_THAT(TakeCalls(), ElementsAre("a.wake", "a.enable"));
}

class SceneTest : public ObjectTest {
protected:
    SceneTest() {
        for (const std::string name : {"zero", "one", "two"}) {
            // The name is captured by value because the builder runs later, when the loop's
            // variable is gone.
            Scenes::Add(name, [name] {
                Object::Create(name)->Add<Probe>();
                calls.push_back("built");
            });
        }
        // A load is carried out by the next frame, so one is run here and its hooks are thrown
        // away. Each test then begins inside scene "zero".
        Scenes::Load(0);
        RunFrames();
        TakeCalls();
    }
};

TEST_F(SceneTest, TheOldSceneGoesBeforeTheNewWakesAndKeptRootsStay) {
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Scenes::activeSceneChanged.Subscribe([](int from, int to) { calls.push_back(fmt::format("{}>{}", from, to)); });
    Scenes::sceneLoaded.Subscribe([] { calls.push_back("loaded"); });
    Scenes::Load(1);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    RunFrames();
    // The new probe wakes only after "built", so a scene's builder can finish its objects before a
    // hook sees them. Both events come after waking but before the first start.
    EXPECT_THAT(TakeCalls(), ElementsAre("zero.disable", "zero.destroy", "built", "one.wake", "one.enable", "0>1",
                                         "loaded", "one.start"));
    EXPECT_THAT(Scenes::KeptRoots(), ElementsAre(kept));
}

TEST_F(SceneTest, AHeldLoadWakesNothingAndANewerLoadReplacesIt) {
    SceneLoad first = Scenes::LoadAsync(1);
    first.Hold(true);
    RunFrames(5);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    // A held load stops here, and the rest is left for its activation.
    EXPECT_EQ(first.Progress(), 0.9f);

    SceneLoad second = Scenes::LoadAsync(2);
    second.Hold(true);
    // Letting go of the first does nothing now, as the second has taken its place and is itself
    // held.
    first.Hold(false);
    RunFrames(5);
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
    second.Hold(false);
    RunFrames();
    EXPECT_EQ(Scenes::ActiveIndex(), 2);
    EXPECT_TRUE(second.IsDone());
}

TEST_F(SceneTest, AScenesNameLoadsItAndANameThatNoneHasLoadsNothing) {
    Scenes::Load("two");
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), "two");

    Scenes::Load("three");
    RunFrames();
    EXPECT_EQ(TakeErrors(), 1);
    // An unknown name costs one error, and the current scene stays.
    EXPECT_EQ(Scenes::ActiveName(), "two");
    EXPECT_EQ(Scenes::IndexOf("one"), 1);
}

TEST_F(SceneTest, ALoadRestartsTheScenesClockAndLeavesOnlyItsOwnRoots) {
    struct Litterer : Component {
        // Makes an object while the old scene is being torn down; it must not turn up among the
        // new scene's roots.
        void OnDestroy() override { Object::Create("litter"); }
    };
    Spawn<Litterer>();
    RunSeconds(2);
    Scenes::Load(1);
    RunFrames();
    RunSeconds(1);
    // The two seconds in the old scene are not counted.
    EXPECT_NEAR(Time::SinceSceneLoad(), 1, 1e-3f);
    EXPECT_THAT(Scenes::SceneRoots(), ElementsAre(Object::FindByName("one")));
}

TEST_F(SceneTest, LeavingLosesFocusLastEvenWhenTheWindowHadNone) {
    // The first "blur" comes from this line. Leaving blurs once more after quitting, and the
    // second Leave() adds nothing.
    engine.SetFocus(false);
    engine.Leave();
    engine.Leave();
    EXPECT_THAT(TakeCalls(), ElementsAre("zero.blur", "zero.pause", "zero.quit", "zero.blur"));
}

}  // namespace
