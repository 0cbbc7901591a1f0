#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "platform/FramePacer.h"
#include "platform/Window.h"

class Game;
class Graphics;

/// What the game is played on: a window, its graphics, and the audio device if there is one.
class Desktop {
public:
    static constexpr const char* Title = "Tarnhollow";

    /// Throws `std::runtime_error` when there is no display or no OpenGL.
    explicit Desktop(std::optional<glm::ivec2> windowSize);
    ~Desktop();

    /// Runs until the window is closed, a stop signal arrives or the game quits, and then has the game leave.
    void Play(Game& game);
    /// Waits for the frame's time, and runs and shows one frame.
    void ShowFrame(Game& game);
    bool ShouldLeave() const;

private:
    Window window;
    std::unique_ptr<Graphics> graphics;
    FramePacer pacer;
    std::int64_t framesShown = 0;
};
