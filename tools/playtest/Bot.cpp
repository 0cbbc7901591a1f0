#include "playtest/Bot.h"

#include "playtest/Session.h"

namespace Playtest {

// TODO: all three errands, once there is a race to play.

void Bot::Home() { throw Failure("the bot cannot find the home screen yet"); }

void Bot::Start() { throw Failure("the bot cannot start a race yet"); }

RaceResult Bot::Race() { throw Failure("the bot cannot race yet"); }

}  // namespace Playtest
