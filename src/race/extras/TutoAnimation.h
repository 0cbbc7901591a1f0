#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Quorvane::Tarnhollow {

/// The hand that traces a stroke on the drawing plane.
// TODO: the hand and its tracing.
class TutoAnimation : public Component {
public:
    void Init() {}
    void ShowAnimation() {}
    void HideAnimation(const std::function<void()>& callback) { callback(); }
};

}  // namespace Quorvane::Tarnhollow
