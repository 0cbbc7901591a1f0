#pragma once

#include "framework/Vocabulary.h"

/// The panel on which the coins earned while away are claimed.
class UICollectOfflineEarningsContainer : public Component {
public:
    // TODO: the panel, and this hook of the test panel, which moves the last opening an hour back.
    static void Add1Hour() {}
};
