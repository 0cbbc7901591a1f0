#pragma once

#include "engine/scene/Component.h"

/// The crowd at the finish.
// TODO: the stands and the spectators.
class EndGameStadiumManager : public Component {
public:
    static inline Ref<EndGameStadiumManager> Instance;

    void RefreshPosition() {}
};
