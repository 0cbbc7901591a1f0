#pragma once

#include <fmt/core.h>

#include "content/Kit.h"
#include "content/course/Campaign.h"
#include "course/level/Level.h"
#include "engine/storage/Table.h"
#include "support/PlayTest.h"

/// Plays the whole game on a course of the test's own, so that it doesn't depend on how the levels are designed.
class OneCourseTest : public PlayTest {
protected:
    static constexpr const char* Flats = R"("flat", "flat", "flat")";

    OneCourseTest() { options.flags["DRAWING_DOOR_2"] = false; }

    /// Before a run's first frame: makes every list `count` levels of these portions, with no bonus level.
    static void UseCourse(Session& game, std::string_view portions, int count = 1, float referenceTime = 10) {
        std::vector<Ref<LevelInterface>> levels;
        for (int i = 1; i <= count; ++i) {
            const std::string entry =
                fmt::format(R"({{"name": "Course {}", "time": {}, "portions": [{}]}})", i, referenceTime, portions);
            levels.emplace_back(BuildLevel(game.Content(), Table::Parse(entry, "course")));
        }
        for (auto& [name, list] : game.Content().Get<Campaign>().manager->dicLevels) list = {.levels = levels};
    }
};
