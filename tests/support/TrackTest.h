#pragma once

#include <functional>

#include "content/Kit.h"
#include "course/level/Level.h"
#include "engine/physics/Rigidbody.h"
#include "playtest/Strokes.h"
#include "race/drawing/DrawingManager.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"
#include "support/EngineTest.h"

/// The shipped racers and drawing card on a course of the test's own, with no menus and no countdown.
class TrackTest : public EngineTest {
protected:
    using Shape = Playtest::Shape;

    TrackTest();

    /// Clears the track and lays these portions, given as in the table of levels. The race is on when it returns.
    void Lay(const std::string& portions, bool withOpponent = false);
    /// One touch, a point a frame, in fractions of the card.
    void Touch(const std::vector<Vec2>& points, bool lift = true);
    void Draw(const Shape& shape) { Touch(Playtest::Strokes::Trace(shape)); }
    /// False when the time ran out first.
    bool RunUntil(double seconds, const std::function<bool()>& done);

    static float X(const Ref<Quorvane::Tarnhollow::PlayerBase>& racer) { return racer->Owner().Position().x; }
    /// Where that portion of the player's course ends; the start is portion 0.
    float EndOf(int portion) const;

    Kit kit;
    Ref<Quorvane::Tarnhollow::DrawingManager> drawing;
    Ref<Quorvane::Tarnhollow::Player> player;
    Ref<Quorvane::Tarnhollow::Opponent> opponent;
};
