#pragma once

#include "framework/Vocabulary.h"

/// The panel on which a level's coins are claimed.
// TODO: the panel itself.
class UICollectRewardContainer : public Component {
public:
    static inline bool isPlayClaimX5Ad = false;
};
