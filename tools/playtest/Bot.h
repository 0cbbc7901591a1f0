#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/Strokes.h"

namespace Playtest {

class Session;

struct RaceResult {
    bool won = false;
    bool gaveUp = false;  ///< its only stroke gained no ground for 15 s; the race is still on
    double seconds = 0;
    int strokes = 0;
    int respawns = 0;
    float chrono = 0;         ///< the race's own clock, which starts when the countdown ends
    float lead = 0;           ///< over the opponent, at the end
    float secondsBehind = 0;  ///< of that clock, spent behind the opponent
    /// The newcomer's: where it drew again after three seconds with no gain, and what it had drawn before.
    std::vector<std::string> stalls;
    /// The newcomer's too: the seconds it spent with a finger down, and the doors that it opened.
    std::optional<double> drawingSeconds;
    std::optional<int> doors;
};

/// Brings the race's clock and the lead over the opponent up to date, as a referee would. Only the report reads them.
void KeepScore(RaceResult& result);

/// Acts as a player would, only by touch and at a human pace, but decides from more than a player sees: the parts that
/// the game gives the buttons on screen (the start button's, the way back that the back key presses, a plain claim's,
/// a breathing button's, a chest's) and, for the few that have none, their labels and names (`WaysOn`); the phase of
/// the level from the race manager and the shared values, whether time stands still, where the drawing panel is; and
/// in the race the racers, whether its climber is frozen or armless, the shape that the drawing door waits for, and
/// what `Tactician` reads. Each errand throws `Failure` when its time runs out.
class Bot {
public:
    explicit Bot(Session& played) : session(played) {}

    /// Gets to the next home screen within 60 s: accepts the notice, takes plain rewards, opens chests, declines
    /// videos.
    void Home();
    /// Presses start, declines offers, and waits until the panel takes strokes, within 60 s.
    void Start();
    /// Plays the race to its end within 180 s, starting it if need be.
    /// Given an `onlyStroke`, it draws that at the start, and again only when a fall or a door has taken its arms.
    RaceResult Race(const Shape* onlyStroke = nullptr);

private:
    Session& session;
};

}  // namespace Playtest
