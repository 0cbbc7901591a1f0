#pragma once

namespace Playtest {

class Session;

/// What every player of the driver keeps to: `home` and `start` fail after a minute, `race` after three, and taps come
/// no faster than a person's.
constexpr double MenuSeconds = 60;
constexpr double RaceSeconds = 180;
constexpr double SecondsBetweenTaps = 0.3;

/// Taps the first button that leads on without a video or a purchase: a notice's accept, a plain reward's claim, a
/// panel's close, the next level. False when there is none.
bool TapWayOn(Session& session);

}  // namespace Playtest
