#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Random.h"
#include "playtest/Bot.h"

namespace Playtest {

/// What the newcomer takes in at one look.
struct Sight {
    double seconds = 0;              ///< on the session's clock, which is the only time a player has
    std::vector<std::string> texts;  ///< as `state` reports them
    std::optional<Rect> card;        ///< where the drawing card is on the screen, while it is open
    /// How far along the progress bar the player's fill has come, 0 to 1, read from the picture's pixels.
    std::optional<float> progress;
    /// A door's shape card in view: the line as it is drawn on the screen, in pixels.
    std::vector<Vec2> shapeCard;
    /// That card's rim has turned green, as it does once the door opens.
    bool doorOpen = false;
    /// The shape that the drawing card shows after a miss, in pixels too.
    std::vector<Vec2> hint;

    bool Reads(std::string_view words) const;
};

/// A player in their first hour, who has learnt nothing but what the screen says. It plays the race to its end with
/// strokes that a person draws: a loop, a zigzag, a line, a curl or a small dash, at a natural size and with a
/// hand's noise, and a copy of a door's shape card.
///
/// It decides from a `Sight` alone, and a look takes in only this: the picture as it is drawn, from which it reads the
/// progress bar's fill; the visible texts and the reachable buttons, as `state` reports them; where the open drawing
/// card is on the screen; and the line of a shape that a camera shows, on a door's card or on the drawing card, with
/// the colour of a door card's rim. Nothing of the game's own state, no body, no casts and no portion under the climber
/// reaches it. The race's result, its clock, and the portion where it stalled are read by the referee, for the report
/// only.
///
/// Its habits: it starts with the line that the first hint asks for, and watches the bar from "START!" on. When the bar
/// has not moved forward for three seconds, after a fall too, it draws another stroke: a short one if a long one has
/// failed, and a long one if a short one has, as another hint teaches. When a sign names a stroke, it draws that one as
/// soon as it can read the sign, each sign once; stuck with it under the sign's obstacle, it tries another of that kind
/// once. The first door that it meets it takes for an obstacle, and draws its own stroke at it; once the door has
/// turned it down and the drawing card shows the shape, it copies that, and at every door after it copies the shape
/// card as soon as the door calls for a drawing ("DRAW!" beside the card) or stops it, again if the door stays shut.
/// Past the door or the sign's obstacle, it draws again its own stroke, and not what an earlier sign asked for.
///
/// It goes at a person's pace: about a second to take in anything new (a sign's words, a door, the shape after a miss,
/// a stall) before the finger goes down, about a second for a long stroke, and five for a copy, as the eye goes back
/// and forth between the shape and the finger.
class Newcomer {
public:
    enum class Stroke { Loop, Zigzag, Line, Curl, Dash, Copy };

    explicit Newcomer(Session& played);

    /// Taps the ways on as the bot does, until a button reads "start", within 60 s.
    void Home();
    /// Presses start, declines offers, and waits until the card is open, within 60 s.
    void Start();
    /// Plays the race to its end within 180 s, starting it if need be.
    RaceResult Race();

private:
    RaceResult PlayToTheEnd();
    Sight Look();
    /// What to draw now, if anything. It may only read the sight and what it has seen before.
    std::optional<Stroke> Decide(const Sight& sight);
    std::optional<Stroke> FollowSign(const Sight& sight, float progress);
    std::optional<Stroke> FaceDoor(const Sight& sight, double standing, float progress);
    /// The next stroke of the other kind, long or short.
    Stroke Swap();
    void Draw(Stroke stroke, const Sight& sight);
    Shape Hand(Shape shape, float sizeNoise, float turnNoise);

    Session& session;
    RandomSource random;

    /// What it remembers of the present race.
    struct Memory {
        std::optional<Stroke> holding;    ///< the last stroke drawn
        std::optional<double> startedAt;  ///< when it read the word that starts the race
        double drawnAt = -1e9;
        std::optional<float> furthest;  ///< on the bar
        double gainedAt = 0;
        std::optional<Stroke> advice;                 ///< what the last sign asked for
        float adviceAt = 0;                           ///< on the bar, where it was read
        bool signInView = false;                      ///< a sign's words were in the last look, and have been read
        double copiedAt = -1e9;                       ///< or drew its own stroke at a door
        bool hintInView = false, drawInView = false;  ///< in the last look
        bool doorCalled = false;                      ///< since the door's card was last out of sight
        bool atDoor = false;                          ///< called, with the card in sight
        /// Its own stroke, from before a sign or a short stroke took over, and where on the bar to draw it again.
        std::optional<std::pair<Stroke, float>> resume;
        /// What it held at a door, and where on the bar to draw it again.
        std::optional<std::pair<Stroke, float>> throughDoor;
    };
    Memory memory;
    std::size_t longTurn = 0, shortTurn = 0;
    /// It has seen what a door wants, and remembers it from race to race.
    bool knowsDoors = false;
};

}  // namespace Playtest
