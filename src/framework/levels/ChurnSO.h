#pragma once

// Records for studying where players give up. The game itself never reads them.

#include <string>
#include <vector>

#include "framework/levels/LevelInterface.h"

namespace Quorvane::Internal {

struct LevelChurn {
    int levelNum = 0;
    Ref<LevelInterface> level;
    float churn = 0;
    int maxAcceptable = 95;
    bool updated = false;

    Color GetCol() const { return churn <= static_cast<float>(maxAcceptable) ? Color::Red : Color::Green; }
};

class ChurnSO : public Asset {
public:
    std::vector<std::string> churnStringList;
    std::vector<Ref<LevelInterface>> levels, levelOrdererdByChurn;
    std::vector<LevelChurn> levelChurnList;
};

/// Marks the canvas on which levels are picked.
class CanvasLevelSelection : public Component {};

}  // namespace Quorvane::Internal
