#pragma once

#include "engine/scene/Component.h"

class Mesh;

namespace Quorvane::Tarnhollow {

class Crown;

/// Seats the crown's model on the head of whoever wears it, whatever the skin: on the top of the head near its middle,
/// between any ears or antennae. The crown itself still glides from leader to leader.
class CrownSeat : public Component {
public:
    Ref<Crown> crown;
    float crownBase = 0;       ///< how far above this object the model meets a head, in its units
    float crownRadius = 0.3f;  ///< of the rim, in the units of a skin's body
    float lerp = 0.3f;         ///< share of the way that it settles in a frame

private:
    void OnLate() override;
    float HeadTop(const Ref<Mesh>& body);

    Ref<Mesh> lastBody;
    float lastTop = 0;
    bool seated = false;
};

}  // namespace Quorvane::Tarnhollow
