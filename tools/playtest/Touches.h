#pragma once

namespace Playtest {

class Session;

/// What every player of the driver keeps to: `home` and `start` fail after a minute, `race` after three, and taps come
/// no faster than a person's.
constexpr double MenuSeconds = 60;
constexpr double RaceSeconds = 180;
constexpr double SecondsBetweenTaps = 0.3;

/// Taps the first button that leads on without a video or a purchase: the quit prompt's stay, a notice's accept, an
/// offer's decline, a screen's way back, a plain claim, the next level, a chest. False when there is none.
bool TapWayOn(Session& session);
/// The start button, by the part that the game gives it. False while a touch would not reach it.
bool SeesStart();
bool TapStart(Session& session);
/// The quit prompt's answer that goes back to the game. False while it is not up.
bool TapStay(Session& session);

}  // namespace Playtest
