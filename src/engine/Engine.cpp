#include "engine/Engine.h"

#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ticks.h"

Engine::Engine() {
    Time::Detail::Reset();
    Random::Seed(1);
    Input::Reset();
    Ui::Ticks::Reset();
    Application::quitRequested = false;
    Application::focused = true;
}

Engine::~Engine() {
    World::DestroyLiveObjects();
    Routines::Reset();
    Tweens::Reset();
    Http::Reset();
    MainThread::DropPosted();
    Scenes::Reset();
    World::Reset();
    Physics::Detail::Reset();
    Screen::Reset();
    Application::focusChanged.Clear();
    Application::quitting.Clear();
    Preferences::Unload();
}

void Engine::Frame(double realSeconds) {
    Time::Detail::BeginFrame(realSeconds);
    Input::BeginFrame();
    Scenes::RunPendingLoad();
    Http::Poll();
    MainThread::RunPosted();

    Physics::Detail::BeginFrame();
    RunSteps();

    Ui::Ticks::HandlePointer();
    World::TickFrame();
    Routines::ResumeAfterFrame();
    Tweens::AdvanceFrame();
    {
        // Cameras follow in the late hooks, and must follow what will be drawn.
        const Physics::SmoothPoses smooth;
        World::TickLate();
    }

    Routines::ResumeAtEndOfFrame();
    World::DestroyDoomed();
    Ui::Ticks::LayOut();
}

void Engine::RunSteps() {
    World::StartNewComponents();
    while (Time::Detail::NextStep()) {
        World::TickStep();
        Tweens::AdvanceStep();
        Physics::Detail::Step();
        Routines::ResumeAfterStep();
    }
}

void Engine::SetFocus(bool focused) {
    if (Application::focused == focused) return;
    Application::focused = focused;
    World::BroadcastFocus(focused);
    Application::focusChanged.Raise(focused);
    if (focused) return;
    // Coins have just been saved. Were the game killed now, what they bought must not be lost.
    Preferences::Save();
    // A game that has lost focus may be killed at any moment, and nobody is playing while it waits for the disk.
    Files::Flush();
}

void Engine::Leave() {
    if (std::exchange(left, true)) return;
    World::BroadcastPause(true);
    World::BroadcastQuit();
    Application::quitting.Raise();
    // Even a window that had no focus loses it once more: the hooks above may have paid something.
    Application::focused = true;
    // This also waits for the disk: the process may end as soon as it returns.
    SetFocus(false);
    // A save that failed goes once more before the process ends; the next start would have nothing to finish it from.
    Files::Commit(Files::Batch(Files::DataFolder()));
    Files::Flush();
}
