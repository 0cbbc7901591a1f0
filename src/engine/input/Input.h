#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// One finger during one frame. Positions are in pixels from the bottom left of the screen.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int finger = 0;  ///< the lowest index that was free when it came down
    Vec2 position{0};
    Vec2 delta{0};  ///< since the previous frame
    Phase phase = Phase::Began;
    /// Ended by the system, as when the window loses focus, rather than lifted by the player.
    bool cancelled = false;
};

/// What the player is doing, held still for a whole frame.
///
/// A touch is always seen down for at least one frame, however quick the tap.
class Input {
public:
    // The pointer is finger 0, or the mouse.

    static bool PointerWentDown();
    /// True from the frame it goes down to the frame before it goes up.
    static bool PointerHeld();
    static bool PointerWentUp();
    /// It went up because the system took it away: what it held lets go, and nothing counts it as a tap.
    static bool PointerCancelled();
    /// Stays where it was last seen.
    static Vec2 PointerPosition();
    static Vec2 PointerDelta();

    /// The fingers that are down, and those lifted this frame.
    static const std::vector<Touch>& Touches();

    static bool BackPressed();
    /// UTF-8 typed this frame, with '\b' for backspace and '\n' for enter.
    static const std::string& TypedText();
    /// Turns of the mouse wheel this frame; positive is away from the player.
    static float Wheel();

    /// How a window or a driver feeds the input; it shows from the next frame. `contact` is the host's own name for a
    /// finger.
    struct Feed {
        static void Press(Vec2 position, long contact = 0);
        static void Move(Vec2 position, long contact = 0);
        static void Release(long contact = 0);
        /// Every finger is taken away by the system, not lifted.
        static void CancelAll();
        static void Back();
        static void Type(const std::string& text);
        static void Wheel(float turns);
    };

private:
    friend class Engine;
    static void BeginFrame();
    static void Reset();
};
