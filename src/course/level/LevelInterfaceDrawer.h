#pragma once

#include <string>
#include <vector>

#include "course/level/Level.h"

/// What one portion brings to its level, for whoever reviews a list of levels.
struct PortionDrawer {
    explicit PortionDrawer(Ref<LevelPortion> described);

    Ref<LevelPortion> portion;
    std::string feature;
    std::vector<std::string> items;
    int portionUsedCountSoFar = 0;
    int featureUsedCountSoFar = 0;

    bool itemsIsNull() const { return items.empty(); }
};

/// One entry of a list of levels, as it is shown to its designers.
struct LevelInterfaceDrawer {
    Ref<LevelInterface> level;
    int index = 0;
    bool isBonusLevel = false;
    float lengthByPortion = 0;
    std::vector<PortionDrawer> portionDrawers;
    std::vector<std::string> features;
    Level::Items items;

    bool featuresIsNull() const { return features.empty(); }
    bool itemsIsNull() const { return items.empty(); }
    Color color() const { return isBonusLevel ? Color::Yellow : Color::Grey; }
    std::string Name() const;

protected:
    std::string Heading() const;
    std::string ItemList() const;
};
