#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

struct Bitmap;
struct SDL_Window;
union SDL_Event;

/// The game's window, with its OpenGL ES 3 context current. It feeds `Input`, and keeps `Screen` at its own size.
class Window {
public:
    Event<bool> focusChanged;

    /// With no size, it is the largest portrait window up to 540 by 960 that the desktop has room for.
    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL.
    Window(const char* title, std::optional<glm::ivec2> size);
    Window(const Window&) = delete;
    ~Window();

    void SetIcon(const Bitmap& icon);

    /// Shows one sentence in a box of its own, with no window of the game's behind it, and waits until the player
    /// closes it. False where there is no display to show it on.
    static bool Tell(const char* title, const std::string& sentence);

    /// Hands on all that has happened since the last call.
    void PollEvents();
    bool IsCloseRequested() const { return closeRequested; }
    bool IsMinimized() const;

    /// Shows what has been drawn.
    void Present();

private:
    /// SDL's video subsystem, which has to outlast the window.
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void AdoptDisplay();
    void AdoptSize();
    Vec2 MouseToScreen(int x, int y) const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool closeRequested = false;
};
