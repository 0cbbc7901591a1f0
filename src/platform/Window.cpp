/*
 * Opens the SDL window with its OpenGL ES context and turns SDL's events into the game's input,
 * focus and screen changes. `Video` chooses a driver and starts SDL's video, which must be done
 * before a window is made. The constructor then publishes the density and size to `Screen`, and
 * polling keeps them up to date. Mouse and finger positions are both converted to screen pixels
 * counted from the bottom left.
 */
#include "platform/Window.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace {

constexpr glm::ivec2 UsualSize{540, 960};
constexpr glm::ivec2 SmallestSize{180, 320};
// Tells the mouse apart from the finger ids that go to the same input feed.
constexpr long MouseContact = -1;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

bool IsSet(const char* variable) {
    // A variable that is set but empty counts as unset.
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL settles for a driver that shows nothing, and the game would run unseen.
void ChooseVideoDrivers() {
    // A driver that the user has named is left alone.
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // With both present, X11 is tried first and Wayland second.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
}

glm::ivec2 SizeThatFitsTheDesktop() {
    constexpr float RoomForTitleBar = 0.92f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return UsualSize;
    // A usable height of 1040 gives 956 after the title bar's share, and a width of 956 * 540 /
    // 960 = 537. Multiplying first matters, as 540 / 960 is 0 in whole numbers.
    const int height = Math::Clamp(static_cast<int>(desktop.h * RoomForTitleBar), SmallestSize.y, UsualSize.y);
    return {height * UsualSize.x / UsualSize.y, height};
}

SDL_Window* OpenWindow(const char* title, std::optional<glm::ivec2> wanted) {
    // SDL reads these attributes when it creates the window and the context, so they are set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = wanted.value_or(SizeThatFitsTheDesktop());
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("no OpenGL ES 3 window");
    // A window asked for below the usual minimum lowers that minimum, or it could not keep its
    // size.
    SDL_SetWindowMinimumSize(window, std::min(size.x, SmallestSize.x), std::min(size.y, SmallestSize.y));
    return window;
}

// SDL gives fingers as fractions from 0 to 1 from the top left, hence the flipped y.
Vec2 FingerToScreen(const SDL_TouchFingerEvent& finger) { return Vec2(finger.x, 1 - finger.y) * Screen::Size(); }

void HandleKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Holding the key down goes back only once.
            if (!key.repeat) Input::Feed::Back();
            break;
        // SDL's text events don't carry backspace or enter, so they are typed as control
        // characters.
        case SDLK_BACKSPACE: Input::Feed::Type("\b"); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Input::Feed::Type("\n"); break;
        default: break;
    }
}

}  // namespace

Window::Video::Video() {
    ChooseVideoDrivers();
    // Otherwise SDL may turn SIGINT and SIGTERM into quit events itself. The hints come before the
    // video starts, since some are read only then.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A touch would otherwise arrive a second time as a mouse press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With no usable driver, GLX ends the process from inside Xlib; EGL reports it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The final 0 keeps a level that the user has already set.
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const char* title, std::optional<glm::ivec2> size)
    : window(OpenWindow(title, size), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("no OpenGL ES 3");
    // Events report only later changes, so the first values are fetched here.
    AdoptDisplay();
    AdoptSize();
}

Window::~Window() = default;

void Window::SetIcon(const Bitmap& icon) {
    std::vector<Pixel> topRowFirst;
    // The bitmap's rows run from the bottom up, and SDL expects the top one first.
    for (int y = icon.height - 1; y >= 0; --y) {
        for (int x = 0; x < icon.width; ++x) topRowFirst.push_back(icon.At(x, y));
    }
    // The surface borrows these pixels without copying them, so the vector has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topRowFirst.data(), icon.width, icon.height, 32,
                                                              icon.width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

// False when there is no display or the box could not be shown, so that the caller can tell that
// the player saw nothing.
bool Window::Tell(const char* title, const std::string& sentence) {
    try {
        ChooseVideoDrivers();
    } catch (const std::runtime_error&) {
        return false;
    }
    // Without SDL's video started, a stop signal still ends the process while the box waits.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, sentence.c_str(), nullptr) == 0;
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closeRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Input::Feed::Type(event.text.text); break;

        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::Feed::Press(MouseToScreen(event.button.x, event.button.y), MouseContact);
            break;
        case SDL_MOUSEMOTION: Input::Feed::Move(MouseToScreen(event.motion.x, event.motion.y), MouseContact); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Feed::Release(MouseContact);
            break;
        case SDL_MOUSEWHEEL: Input::Feed::Wheel(event.wheel.preciseY); break;

        case SDL_FINGERDOWN: Input::Feed::Press(FingerToScreen(event.tfinger), event.tfinger.fingerId); break;
        case SDL_FINGERMOTION: Input::Feed::Move(FingerToScreen(event.tfinger), event.tfinger.fingerId); break;
        case SDL_FINGERUP: Input::Feed::Release(event.tfinger.fingerId); break;
        default: break;
    }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: AdoptSize(); break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: AdoptDisplay(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focusChanged.Raise(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a finger or button may never arrive once focus is gone, which would
            // leave it pressed. Contacts are cancelled before the listeners hear of the change.
            Input::Feed::CancelAll();
            focusChanged.Raise(false);
            break;
        default: break;
    }
}

void Window::AdoptDisplay() {
    const int display = SDL_GetWindowDisplayIndex(window.get());
    float dpi = 0;
    // With no usable answer, the density stays as it was.
    if (SDL_GetDisplayDPI(display, nullptr, nullptr, &dpi) == 0 && dpi > 0) Screen::SetDpi(dpi);

    // Waiting for a display that keeps another beat than the game's 60 would make the frames uneven.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(display, &mode);
    // Accepts multiples of 60 give or take one: 59, 60, 61 and 119 to 121 pass, while 75 gives 76
    // % 60 = 16 and fails. The first test also rules out an unknown rate of 0, which the second
    // would let through.
    const bool inStep = mode.refresh_rate >= 59 && (mode.refresh_rate + 1) % 60 <= 2;
    SDL_GL_SetSwapInterval(inStep ? 1 : 0);
}

void Window::AdoptSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    // An empty drawable keeps the last real size, so nothing is later divided by zero on its
    // account.
    if (width > 0 && height > 0) Screen::SetSize(width, height);
}

Vec2 Window::MouseToScreen(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    // Mouse positions are in window units, which on a dense display are larger than pixels, so
    // they become fractions of the window first. The half aims at the middle of a unit: x = 0 in a
    // window 540 wide and 1080 pixels across gives pixel 1.
    return Vec2((x + 0.5f) / width, 1 - (y + 0.5f) / height) * Screen::Size();
}
