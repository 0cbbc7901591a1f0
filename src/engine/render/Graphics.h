#pragma once

#include <memory>

#include "engine/render/Texture.h"

/// Draws the world with OpenGL ES 3. At most one exists, and the game runs just the same with none.
class Graphics {
    struct Parts;

public:
    /// Draws into the window whose context is current; the host swaps. The window needs no depth or samples of its own.
    /// Both throw `std::runtime_error`, with one line for the player, when there is no usable OpenGL.
    static std::unique_ptr<Graphics> InCurrentContext();
    /// Makes a context of its own, with no display.
    static std::unique_ptr<Graphics> OffScreen();
    /// Null when there is none.
    static Graphics* Current();

    explicit Graphics(std::unique_ptr<Parts> made);
    Graphics(const Graphics&) = delete;
    ~Graphics();

    /// Every camera by depth, then the overlay, at the size of `Screen`.
    void DrawFrame();
    /// The last frame drawn, at the size of `Screen`.
    Bitmap ReadPixels();
    /// Of the last frame drawn.
    int DrawCalls() const;
    /// Waits until the frame is really drawn, for timing.
    void Finish();
    /// Uses every shader once. Drivers compile on first use, which would otherwise stall a race.
    void WarmUp();

private:
    std::unique_ptr<Parts> parts;
};
