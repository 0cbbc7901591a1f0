/*
 * Registers the named scenes as empty ones, steps from the first to the last, and compares the
 * names visited with the declared order. At the last scene the step returns false, logs one error
 * and leaves that scene active.
 */
#include <string>
#include <vector>

#include "framework/flow/QvSceneManager.h"
#include "support/EngineTest.h"

namespace {

using SceneLoads = EngineTest;

TEST_F(SceneLoads, EachSceneGoesOnToTheNextByNameAndTheLastToNone) {
    for (const std::string_view name : SceneNames::InOrder) Scenes::Add(std::string(name), [] {});
    QvSceneManager::LoadFirstScene();
    RunFrames(2);

    std::vector<std::string> visited{Scenes::ActiveName()};
    while (QvSceneManager::LoadNextScene()) {
        // The active name changes as frames run, so it is read after them.
        RunFrames(2);
        visited.push_back(Scenes::ActiveName());
    }
    EXPECT_THAT(visited, testing::ElementsAreArray(SceneNames::InOrder));
    EXPECT_EQ(TakeErrors(), 1);
    RunFrames(2);
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::InOrder.back());
}

}  // namespace
