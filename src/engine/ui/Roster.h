#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace Ui {

/// The running components of one kind, so that a frame costs no walk of the scene. They join when they are enabled,
/// and drop out by themselves.
template <class T>
class Roster {
public:
    static void Join(T& component) {
        if (std::ranges::count(members, Ref<T>(component)) == 0) members.emplace_back(component);
    }

    /// A snapshot.
    static std::vector<Ref<T>> Running() {
        std::erase_if(members, [](const Ref<T>& member) { return !member || !member->IsRunning(); });
        return members;
    }

private:
    static inline std::vector<Ref<T>> members;
};

}  // namespace Ui
