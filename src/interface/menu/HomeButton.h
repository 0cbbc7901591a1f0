#pragma once

#include "engine/scene/Component.h"

/// A button of the home screen that leads to a meta feature. `VirnelButtonsVisibility` tells it when to come and go.
class HomeButton : public Component {
public:
    /// Shows it if its own conditions allow, and hides it otherwise.
    virtual void ShowButton() = 0;
    virtual void HideButton() = 0;
    /// Shows it whatever those conditions say. Only the shop, the quests and the level selector are asked to.
    virtual void DOEnableCanvas() {}
};
