#pragma once

#include "engine/scene/Component.h"

// Small decorative movements. They run on unscaled time, since menus stay alive while the game is paused.
namespace Widgets {

/// Turns its object in the plane of the screen.
class Spin : public Component {
public:
    float degreesPerSecond = -18;

private:
    void OnFrame() override;
};

/// Makes its object breathe, to ask for a tap. It owns the object's scale.
class Pulse : public Component {
public:
    float growth = 0.05f;
    float period = 1.1f;

private:
    void OnFrame() override;
};

/// Springs its object to full size each time it is activated.
class PopIn : public Component {
private:
    void OnEnable() override;
};

}  // namespace Widgets
