/*
 * Raises an event for each touch by its phase, and remembers in swipingFingers which ones have
 * moved, so that a finger resting mid-swipe still reports.
 */
#include "engine/input/Gestures.h"

#include "engine/input/Input.h"

void Gestures::OnFrame() {
    const std::vector<Touch>& touches = Input::Touches();
    for (const Touch& touch : touches) {
        const Gesture gesture{touch.finger, static_cast<int>(touches.size()), touch.position, touch.delta};
        const bool swiping = std::ranges::count(swipingFingers, touch.finger) > 0;
        switch (touch.phase) {
            case Touch::Phase::Began:
                // Lifting leaves the index in the list, and a new touch may reuse it; uncleared,
                // it would swipe before moving.
                std::erase(swipingFingers, touch.finger);
                touchStart.Raise(gesture);
                break;
            case Touch::Phase::Moved:
                if (!swiping) swipingFingers.push_back(touch.finger);
                swipe.Raise(gesture);
                break;
            case Touch::Phase::Stationary:
                if (swiping) swipe.Raise(gesture);
                break;
            case Touch::Phase::Ended: touchUp.Raise(gesture); break;
        }
    }
}
