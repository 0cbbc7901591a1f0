#pragma once

#include "framework/Vocabulary.h"

/// Holds a portion's alternative layouts of coins.
// TODO: the layouts. Until they exist nothing is spawned.
class Coin3DSpawnablManager : public QvMonoBehaviour {
public:
    void DOSPAWN(int /*currentLevel*/) {}
};
