#pragma once

// Plain records of something that play can unlock.

#include <vector>

#include "engine/scene/Assets.h"

class Sprite;

class UnlockableSO : public Asset {
public:
    float progression = 0;
    bool isUnlocked = false;
    Ref<Sprite> icon;
};

class Unlockable : public Component {
public:
    Ref<Unlockable> data;
};

class UnlockableManagerBase : public Component {
public:
    std::vector<Ref<Unlockable>> list;
};
