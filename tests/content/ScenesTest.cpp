#include <set>
#include <string>

#include "engine/scene/Object.h"
#include "framework/components/TickedByChannel.h"
#include "framework/util/DebugUtils.h"
#include "support/PlayTest.h"

namespace {

using ShippedScenes = PlayTest;

/// The kinds of the parts that a tick channel moves, across every scene loaded, and those whose tick nothing bound.
struct Ticked {
    std::set<std::string> kinds, unbound;
};

/// Adds what the scenes hold now.
void FindTickedParts(Ticked& found) {
    for (const Ref<Component>& part : Object::FindAll<Component>(Search::All)) {
        const auto* moving = dynamic_cast<const TickedByChannel*>(part.Get());
        if (!moving) continue;
        std::string kind = DebugUtils::TypeName(typeid(*part));
        kind.erase(0, kind.rfind(':') + 1);
        found.kinds.insert(kind);
        if (!moving->TickIsBound()) found.unbound.insert(kind + " on " + part->Owner().name);
    }
}

TEST_F(ShippedScenes, EveryPartThatMovesOnATickChannelIsBoundToIt) {
    // Far enough in for an opponent, which the race creates when it starts, and with it the crown.
    StartAtLevel(12);
    Play([](Session& game) {
        Ticked ticked;
        Bot bot(game);
        bot.Home();
        FindTickedParts(ticked);
        bot.Race();
        FindTickedParts(ticked);
        EXPECT_THAT(ticked.unbound, testing::IsEmpty());
        // Seen at all, or the check would pass with nothing to check.
        EXPECT_THAT(ticked.kinds, testing::IsSupersetOf({"Player", "Opponent", "Crown", "UIButtonStartContainer",
                                                         "GameManager", "TimeManager", "UIRaceProgression"}));
    });
}

}  // namespace
