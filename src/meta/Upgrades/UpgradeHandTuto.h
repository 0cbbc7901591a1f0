#pragma once

#include "framework/Vocabulary.h"

namespace Quorvane::Internal {
class UpgradeButton;
}

/// The hand that points at an upgrade, for as long as that is affordable and the player is new.
class UpgradeHandTuto : public Component {
public:
    Ref<GlobalBool> isShowingUpgradeHandTuto;
    Ref<UpgradeButton> myUpgradeButton;

private:
    void OnEnable() override { isShowingUpgradeHandTuto->value = true; }
    void OnDisable() override { isShowingUpgradeHandTuto->value = false; }
    void OnFrame() override;
};
