#pragma once

#include "framework/Vocabulary.h"

/// A row of icons for the shots that are left.
// TODO: the panel itself.
class PanelMunition : public Component {
public:
    bool canUseMunition() const { return false; }
    void Init(int /*count*/) {}
    void DOUseOneMunition() {}
};
