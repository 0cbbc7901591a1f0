#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>

/// Lets work from several threads run one at a time, in the order its turns were taken.
class Turns {
public:
    std::uint64_t Take() {
        const std::scoped_lock lock(guard);
        return next++;
    }

    /// Waits for `turn`, runs `work`, then lets the next one go, even if `work` throws.
    template <typename Work>
    auto Run(std::uint64_t turn, Work&& work) {
        {
            std::unique_lock lock(guard);
            changed.wait(lock, [&] { return serving == turn; });
        }
        struct Pass {
            Turns& turns;
            std::uint64_t turn;
            ~Pass() { turns.Done(turn); }
        } pass{*this, turn};
        return work();
    }

    /// For a turn that will never run, such as one whose thread could not be started: the turns after it go on.
    void Done(std::uint64_t turn) {
        {
            const std::scoped_lock lock(guard);
            done.insert(turn);
            while (done.erase(serving) > 0) ++serving;
        }
        changed.notify_all();
    }

private:
    std::mutex guard;
    std::condition_variable changed;
    std::uint64_t next = 0, serving = 0;
    std::set<std::uint64_t> done;  ///< ended out of order, to be passed over when their turn comes
};
