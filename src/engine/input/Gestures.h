#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// One finger's part in a notification. Positions are in pixels from the bottom left of the screen.
struct Gesture {
    int fingerIndex = 0;
    int touchCount = 0;  ///< the fingers down, a lifting one included
    Vec2 position{0};
    Vec2 delta{0};  ///< since the previous notification
};

/// Turns the touches into notifications. They are raised only while a scene holds this component.
class Gestures : public Component {
public:
    static inline Event<const Gesture&> touchStart;
    /// Every frame from a finger's first movement until it lifts.
    static inline Event<const Gesture&> swipe;
    static inline Event<const Gesture&> touchUp;

private:
    int ExecutionOrder() const override { return EngineOrder; }
    void OnFrame() override;

    std::vector<int> swipingFingers;
};
