#include "playtest/Bot.h"

#include <array>

#include "engine/physics/Rigidbody.h"
#include "playtest/Session.h"
#include "playtest/Tactician.h"
#include "race/flow/GameManager.h"
#include "race/racer/Player.h"

using Quorvane::Tarnhollow::GameManager;

namespace Playtest {

namespace {

constexpr double MenuSeconds = 60;
constexpr double RaceSeconds = 180;
constexpr double SecondsBetweenTaps = 0.3;

constexpr std::string_view StartButton = "start";
/// The buttons that lead on without a video or a purchase, in the order they are looked for.
constexpr std::array WaysOn{"accept", "no thanks", "decline", "later", "close", "claim", "next", "retry", "continue"};

bool TapWayOn(Session& session) {
    for (const char* words : WaysOn) {
        if (const auto button = session.FindButton(words)) {
            session.Tap(button->point);
            return true;
        }
    }
    return false;
}

}  // namespace

void Bot::Home() {
    const double deadline = session.Seconds() + MenuSeconds;
    while (TapWayOn(session) || ReadPhase(session.Content()) != "home" || !session.FindButton(StartButton)) {
        if (session.Seconds() > deadline) throw Failure("the bot did not reach the home screen");
        session.Wait(SecondsBetweenTaps);
    }
}

void Bot::Start() {
    const double deadline = session.Seconds() + MenuSeconds;
    const auto takesStrokes = [&] {
        const std::string_view phase = ReadPhase(session.Content());
        return (phase == "ready" || phase == "racing") && ReadDrawingPanel();
    };
    while (!session.WaitFor(SecondsBetweenTaps, takesStrokes)) {
        if (session.Seconds() > deadline) throw Failure("the drawing panel did not open");
        if (TapWayOn(session) || ReadPhase(session.Content()) != "home") continue;
        if (const auto start = session.FindButton(StartButton)) session.Tap(start->point);
    }
}

RaceResult Bot::Race() {
    Start();
    const double began = session.Seconds();
    const auto player = GameManager::instance->player;
    Tactician tactician;
    RaceResult result;
    bool wasFree = false;

    for (;;) {
        const std::string_view phase = ReadPhase(session.Content());
        result.seconds = session.Seconds() - began;
        result.won = phase == "won";
        if (result.won || phase == "lost") return result;
        if (result.seconds > RaceSeconds) throw Failure("the race has no result");

        const bool free = !player->rigidBody->IsKinematic();
        if (std::exchange(wasFree, free) && !free && !player->isArmCreated) ++result.respawns;

        const Shape* stroke = ReadDrawingPanel() ? tactician.NextStroke(*player) : nullptr;
        if (stroke) {
            session.Stroke(Strokes::Trace(*stroke));
            ++result.strokes;
        } else {
            session.Step();
        }
    }
}

}  // namespace Playtest
