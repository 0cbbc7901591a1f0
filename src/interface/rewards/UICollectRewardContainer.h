#pragma once

#include "interface/menu/UIPanelContainer.h"

/// The panel on which a level's coins are claimed.
// TODO: the panel itself.
class UICollectRewardContainer : public UIPanelContainer {
public:
    static inline bool isPlayClaimX5Ad = false;
};
