/*
 * Turns one entry of a list of levels into a line of text: a heading, then the kinds of its items,
 * with a row of stars on both sides of a bonus level.
 */
#include "course/level/LevelInterfaceDrawer.h"

#include <fmt/format.h>

namespace {

std::vector<std::string> KindsOf(const Level::Items& items) {
    std::vector<std::string> kinds;
    for (const auto& item : items) kinds.emplace_back(NameOf(item->itemType));
    return kinds;
}

}  // namespace

// Members are set in the order the header declares them, so `portion` is ready for the other two.
PortionDrawer::PortionDrawer(Ref<LevelPortion> described)
    : portion(described), feature(portion->PORTION_FEATURE->value), items(KindsOf(portion->levelPortionItems)) {}

std::string LevelInterfaceDrawer::Heading() const {
    // The index is padded to three digits: 7 reads "Level 007".
    return fmt::format("Level {:03} ({}) [{} meters]{}", index, level->Owner().name,
                       Math::SaturateToInt(lengthByPortion), isBonusLevel ? " IS BONUS LEVEL" : "");
}

std::string LevelInterfaceDrawer::ItemList() const {
    return items.empty() ? "" : fmt::format(" - ITEMS{{{}}}", fmt::join(KindsOf(items), ","));
}

std::string LevelInterfaceDrawer::Name() const {
    if (!level) return "LEVEL NULL";
    const std::string label = Heading() + ItemList();
    return isBonusLevel ? fmt::format("{0} {1} {0}", std::string(40, '*'), label) : label;
}
