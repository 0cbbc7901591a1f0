#pragma once

#include "framework/Vocabulary.h"

/// A portion's coins as its level sees them: the level switches them on or off, and has them laid out for its number.
/// The coins themselves belong to the rewards, which rank above the course.
class CoinLayouts : public QvMonoBehaviour {
public:
    virtual void DOSPAWN(int currentLevel) = 0;
};
