/*
 * Plays by reading the game's state over and over and answering it with taps and strokes. `Home`
 * and `Start` work through the menus, and `Race` calls `Start` itself before it loops until a
 * result, a standstill or the time limit. All limits are measured on the session's clock.
 */
#include "playtest/Bot.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "geometry/spline/Spline.h"
#include "playtest/Session.h"
#include "playtest/Tactician.h"
#include "playtest/Touches.h"
#include "race/door/PlayerSplineAnalyser.h"
#include "race/flow/GameManager.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"

using Quorvane::Tarnhollow::GameManager;

namespace Playtest {

namespace {

constexpr double SecondsToGiveUp = 15;
constexpr double SecondsToTakeInShape = 0.6;

/// False when no door is waiting.
bool CopyDoorShape(Session& session) {
    if (!PlayerSplineAnalyser::Awaited()) return false;
    session.Wait(SecondsToTakeInShape);
    // Time has passed since the first look, so the door and the panel are both asked for again. If
    // either is gone, nothing is drawn and `Race` goes on to its usual choice of stroke.
    const Ref<Spline> shown = PlayerSplineAnalyser::Awaited();
    if (!shown || !ReadDrawingPanel()) return false;
    session.Stroke(Strokes::TraceCarefully(Strokes::CopyOf(*shown)));
    session.Wait(SecondsBetweenTaps);
    return true;
}

}  // namespace

void KeepScore(RaceResult& result) {
    const GameManager& race = *GameManager::instance;
    // The exchange stores the new clock and hands back the last one. From 4.0 to 4.5 with a lead
    // of -2, `secondsBehind` grows by 0.5. Without an opponent the lead keeps its value, 0 in a
    // fresh result, and no time is added.
    const float before = std::exchange(result.chrono, race.CHRONO->value);
    if (race.opponent) result.lead = race.player->Owner().Position().x - race.opponent->Owner().Position().x;
    if (result.lead < 0) result.secondsBehind += result.chrono - before;
}

void Bot::Home() {
    const double deadline = session.Seconds() + MenuSeconds;
    // `TapWayOn` is tried first on every pass, so the home screen counts as reached only when
    // nothing was left to tap.
    while (TapWayOn(session) || ReadPhase(session.Content()) != "home" || !SeesStart()) {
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
    // A prompt or a screen may lie over a race that has already begun.
    while (takesStrokes() && session.Seconds() < deadline && TapWayOn(session)) session.Wait(2 * SecondsBetweenTaps);
    while (!session.WaitFor(SecondsBetweenTaps, takesStrokes)) {
        if (session.Seconds() > deadline) throw Failure("the drawing panel did not open");
        // Start is pressed only at home with nothing else to tap. In any other phase, such as
        // "loading", the loop just waits again.
        if (TapWayOn(session) || ReadPhase(session.Content()) != "home") continue;
        TapStart(session);
    }
}

RaceResult Bot::Race(const Shape* onlyStroke) {
    Start();
    const double began = session.Seconds();
    // Taken once and tested on each pass. When it is empty, `Race` starts over with a new result,
    // and the counts so far are dropped.
    const auto player = GameManager::instance->player;
    Tactician tactician(onlyStroke);
    RaceResult result;
    bool wasFree = false;
    float furthest = 0;
    double gainedAt = 0;

    for (;;) {
        // The level was already being left when the bot took over.
        if (!player) return Race(onlyStroke);
        const std::string_view phase = ReadPhase(session.Content());
        result.seconds = session.Seconds() - began;
        // Comes before the returns, so that the result includes the clock and the lead of the pass
        // that sees the end.
        KeepScore(result);
        result.won = phase == "won";
        if (result.won || phase == "lost") return result;
        if (result.seconds > RaceSeconds) throw Failure("the race has no result");

        // Only more than one unit beyond the furthest point is a gain: from 10, reaching 10.8
        // changes nothing, while 11.2 restarts the wait. A racer that rocks on the spot thus still
        // runs out of time.
        if (const float x = player->Owner().Position().x; x > furthest + 1) {
            furthest = x;
            gainedAt = result.seconds;
        }
        result.gaveUp = onlyStroke && result.seconds - gainedAt > SecondsToGiveUp;
        if (result.gaveUp) return result;

        const bool free = !player->rigidBody->IsKinematic();
        // A respawn is the change from free to frozen with no arms. `wasFree` begins as false, so
        // being frozen at the start is not counted, and the exchange stands first so that it is
        // updated on every pass.
        if (std::exchange(wasFree, free) && !free && !player->isArmCreated) ++result.respawns;

        // The quit prompt, which stops time, can open as a level loads: too late for the start to see it and close it.
        if (Time::Scale() == 0 && TapStay(session)) continue;
        if (ReadDrawingPanel() && CopyDoorShape(session)) {
            ++result.strokes;
            // The shape has become its arms.
            tactician = Tactician(onlyStroke);
            // The copied shape has replaced the arms of the only stroke, so that one is drawn
            // again at once if the panel is still open. Such a door adds 2 to `strokes`.
            if (onlyStroke && ReadDrawingPanel()) {
                session.Stroke(Strokes::Trace(*onlyStroke));
                ++result.strokes;
            }
            continue;
        }
        const Shape* stroke = ReadDrawingPanel() ? tactician.NextStroke(*player) : nullptr;
        if (stroke) {
            session.Stroke(Strokes::Trace(*stroke));
            ++result.strokes;
        } else {
            // A pass without a stroke must still move the game on, or the loop would keep seeing
            // the same state.
            session.Step();
        }
    }
}

}  // namespace Playtest
