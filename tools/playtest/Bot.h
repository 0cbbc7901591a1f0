#pragma once

namespace Playtest {

class Session;

struct RaceResult {
    bool won = false;
    double seconds = 0;
    int strokes = 0;
    int respawns = 0;
};

/// Plays as a player would: it looks at the screen and the course ahead, and acts only by touch, at a human pace.
/// Each errand throws `Failure` when its time runs out.
class Bot {
public:
    explicit Bot(Session& played) : session(played) {}

    /// Gets to the next home screen within 60 s: accepts the notice, takes plain rewards, opens chests, declines
    /// videos.
    void Home();
    /// Presses start, declines offers, and waits until the panel takes strokes, within 60 s.
    void Start();
    /// Plays the race to its end within 180 s, starting it if need be.
    RaceResult Race();

private:
    Session& session;
};

}  // namespace Playtest
