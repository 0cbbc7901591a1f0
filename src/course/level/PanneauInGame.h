#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace Quorvane::Internal {

/// A sign on the course. Once the player reaches it, time runs slowly until a stroke has been drawn.
class PanneauInGame : public Component {
public:
    Ref<Collider> collider;
    bool isEntered = false;
    std::vector<Ref<Component>> toDisableWhenStopSlowDown;

    void StartSlowDown();
    void StopSlowDown();
    void OnStopDrawing() { StopSlowDown(); }

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Quorvane::Internal
