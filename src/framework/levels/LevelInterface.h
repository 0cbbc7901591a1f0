#pragma once

#include "framework/Vocabulary.h"

namespace Quorvane::Internal {

class LevelDatasSOBase;

/// The root of a level's template.
class LevelInterface : public PrefabMonoBehavior {
public:
    Ref<LevelDatasSOBase> levelDatas;
    bool isBonusLevel = false;
};

}  // namespace Quorvane::Internal
