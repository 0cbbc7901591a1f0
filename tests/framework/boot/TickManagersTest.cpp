/*
 * Checks the tick order over three frames and a scene reload, with one letter written per tick and
 * capitals while the game has started.
 */
#include "content/FrameworkObjects.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/boot/TickManagers.h"
#include "support/EngineTest.h"

namespace {

using TickManagersTest = EngineTest;

TEST_F(TickManagersTest, OneManagerOfEachKindTicksAndEverySceneStartsWithTheGameStopped) {
    const Kit kit;
    std::string ticks;
    Scenes::Add("Race", [&] {
        // Added twice on purpose: a second set that stayed alive would double the letters.
        AddTickManagers(kit);
        AddTickManagers(kit);
        const Ref<Object> host = Object::Create("Listeners");
        AddListener(host, kit.channels.stepTick).Bind([&](bool started) { ticks += started ? 'S' : 's'; });
        AddListener(host, kit.channels.frameTick).Bind([&](bool started) { ticks += started ? 'F' : 'f'; });
        AddListener(host, kit.channels.lateTick).Bind([&](bool started) { ticks += started ? 'L' : 'l'; });
    });
    // Short enough for two steps in each frame, hence "ss" before the "f" and "l".
    Time::SetFixedStep(0.008f);

    Scenes::Load(0);
    RunFrames();
    kit.values.gameHasStarted->value = true;
    RunFrames();
    Scenes::Load(0);
    RunFrames();

    // The last group is in small letters again because loading the scene resets gameHasStarted.
    EXPECT_EQ(ticks, "ssflSSFLssfl");
    EXPECT_EQ(Object::FindAll<UpdateManager>().size(), 1u);
}

}  // namespace
