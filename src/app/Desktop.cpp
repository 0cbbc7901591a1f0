/*
 * Runs the game's main loop on a real window. Each pass waits for the frame's time, polls events,
 * advances the game and then draws and presents it. The loop ends on any of three requests to
 * stop, and the game is then told to leave.
 */
#include "app/Desktop.h"

#include "app/Game.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/storage/Files.h"
#include "platform/StopSignal.h"

namespace {

/// By now the loading bar is running, and the time that the shaders take comes off its wait.
constexpr int WarmUpFrame = 15;

int FrameRate() {
    // A target of 30 gives 30, 120 is cut to 60, and zero or less gives 60.
    const int wanted = Time::TargetFrameRate();
    return wanted > 0 ? std::min(wanted, Game::FrameRate) : Game::FrameRate;
}

}  // namespace

Desktop::Desktop(std::optional<glm::ivec2> windowSize)
    : window(Title, windowSize), graphics(Graphics::InCurrentContext()) {
    StopSignal::Catch();
    if (const std::optional<Bitmap> icon = Bitmap::Load(Files::AssetsFolder() / "icon.svg")) window.SetIcon(*icon);
    Mixer::Open();
}

Desktop::~Desktop() { Mixer::Close(); }

void Desktop::Play(Game& game) {
    const Subscription focus = window.focusChanged.Subscribe([&game](bool focused) { game.SetFocus(focused); });
    LocalPhone::Get().opensLinks = true;
    pacer = {};
    framesShown = 0;

    while (!ShouldLeave()) ShowFrame(game);
    // The handler holds a reference to `game`, so it mustn't outlive this call.
    window.focusChanged.Unsubscribe(focus);
    game.Leave();
}

void Desktop::ShowFrame(Game& game) {
    const double seconds = pacer.WaitForNextFrame(FrameRate());
    window.PollEvents();
    game.Frame(seconds);
    // A minimized game still advances, but its frames aren't drawn or counted towards the warm-up.
    if (window.IsMinimized()) return;
    game.Draw(*graphics);
    window.Present();
    if (++framesShown == WarmUpFrame) graphics->WarmUp();
}

bool Desktop::ShouldLeave() const {
    return window.IsCloseRequested() || StopSignal::Received() || Application::IsQuitRequested();
}
