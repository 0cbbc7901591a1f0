#pragma once

#include "framework/Vocabulary.h"

class UICollectRewardContainer;
class UIPanelSuccess;

/// Keeps the success panel from opening by itself when an ending has to play first.
class UIPAnelSuccessABTestHelper : public Component {
public:
    /// The claim panel after a plain finish, and the one after an ending. One panel may serve as both.
    Ref<UICollectRewardContainer> DefaultContainer, ABTestContainer;
    Ref<::UIPanelSuccess> UIPanelSuccess;

private:
    void OnWake() override;
};
