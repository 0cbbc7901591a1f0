#pragma once

#include "framework/Vocabulary.h"

/// One track of the tabbed upgrade panel.
class IncrementalPanelConfig : public Asset {
public:
    // TODO: the name, level, value and price.
    bool AVAILABLE_SOON = false;
};
