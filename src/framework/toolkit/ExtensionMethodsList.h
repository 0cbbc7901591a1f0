#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace MorvekPackages::Tech {

struct ExtensionMethodsList {
    /// Any entry, each as likely as the next; an empty value for an empty list.
    template <class T>
    static T GetRandomValue(const std::vector<T>& list) {
        return list.empty() ? T{} : list[Random::Range(0, static_cast<int>(list.size()))];
    }
};

}  // namespace MorvekPackages::Tech
