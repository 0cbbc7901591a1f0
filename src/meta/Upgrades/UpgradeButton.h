#pragma once

#include "framework/Vocabulary.h"

/// Buys the next level of one upgrade.
// TODO: the button itself.
class UpgradeButton : public Component {
public:
    /// The player can pay for it.
    bool buttonActivated() const { return false; }
};
