#pragma once

#include "meta/Upgrades/UpgradeTrack.h"

namespace Quorvane::Tarnhollow {

/// One track of the tabbed upgrade panel.
class IncrementalPanelConfig : public Asset, public UpgradeTrack {
public:
    float GetValuePourcentForLevel(int atLevel) const { return ValueAt(atLevel); }
};

}  // namespace Quorvane::Tarnhollow
