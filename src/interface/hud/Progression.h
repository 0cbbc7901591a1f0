#pragma once

#include <functional>

#include "framework/Vocabulary.h"

/// The bar of the distance covered over all levels.
// TODO: the bar itself.
class Progression : public Component {
public:
    void DOFill(const std::function<void()>& callback) {
        if (callback) callback();
    }
};
