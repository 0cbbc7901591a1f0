#pragma once

#include "framework/Vocabulary.h"

/// A flag that stays hidden until it is shown, and then swings up.
class Flag : public QvMonoBehaviour {
public:
    Ref<Object> transformToAnimate;
    float rotationHidded = 0, rotationShowned = 0;  ///< about z
    bool isShowned = false;

    void SHOW();

private:
    void OnWake() override;
};
