#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/Turns.h"

namespace {

TEST(TurnsTest, WorkGoesInTheOrderOfItsTurnsAndNeitherAThrowNorATurnNeverRunHoldsUpTheRest) {
    struct Shared {
        Turns turns;
        std::mutex guard;
        std::string order;
    };
    const auto shared = std::make_shared<Shared>();
    const std::uint64_t first = shared->turns.Take(), neverRun = shared->turns.Take(), third = shared->turns.Take(),
                        fourth = shared->turns.Take();
    // Given up before the turns ahead of it have run, as when its thread could not be started.
    shared->turns.Done(neverRun);
    std::vector<std::future<void>> finished;
    // Started last first, so that each must wait for the ones before it.
    for (const auto& [turn, name] : {std::pair{fourth, 'd'}, {third, 'c'}, {first, 'a'}}) {
        std::promise<void> done;
        finished.push_back(done.get_future());
        // Left to run on its own: should a turn never come, the test fails rather than waiting with it.
        std::thread([shared, turn = turn, name = name, done = std::move(done)]() mutable {
            try {
                shared->turns.Run(turn, [&] {
                    const std::scoped_lock lock(shared->guard);
                    shared->order += name;
                    if (name == 'a') throw std::runtime_error("no samples");
                });
            } catch (const std::runtime_error&) {
            }
            done.set_value();
        }).detach();
    }

    for (std::future<void>& one : finished) {
        ASSERT_EQ(one.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }
    const std::scoped_lock lock(shared->guard);
    EXPECT_EQ(shared->order, "acd");
}

}  // namespace
