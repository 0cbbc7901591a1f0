#pragma once

namespace Playtest {

class Session;

/// Taps the first button that leads on without a video or a purchase: a notice's accept, a plain reward's claim, a
/// panel's close, the next level. False when there is none.
bool TapWayOn(Session& session);

}  // namespace Playtest
