#pragma once

#include <vector>

#include "framework/Vocabulary.h"
#include "framework/util/SUtil.h"
#include "race/arms/ElementSkinUpgrade.h"

class ParticleSystem;

namespace Quorvane::Tarnhollow::Upgrade {

/// One look for each level of an upgrade, going round the list.
template <class Pack, class Look>
class LookPack : public SOSingleton<Pack> {
public:
    Ref<GlobalPlayerPrefsInt> level;
    std::vector<Look> list;

    /// Null without a level or a look.
    const Look* GetCurrent() const {
        return level && !list.empty() ? &SUtil::Get(list, std::max(level->value(), 0)) : nullptr;
    }
};

/// The looks of the drawn arms.
class ArmUpgradePack : public LookPack<ArmUpgradePack, ElementSkinUpgrade> {
public:
    Ref<ParticleSystem> particleWhenUpgrading;
};

/// The looks of the ground.
class SplineSkinPack : public LookPack<SplineSkinPack, SplineSkin> {};

}  // namespace Quorvane::Tarnhollow::Upgrade
