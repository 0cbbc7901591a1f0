#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Quorvane::Internal {

/// Keeps a sign's board whole on the screen, so that its words can be read in any window. Where the board would be
/// cut by a side of the screen, it slides along the top of its post towards the middle, so that it still rests on the
/// post; where even that isn't enough, as the climber leaves the sign behind or before the post has come into view, it
/// folds away rather than show cut.
class SignBoard : public Component {
public:
    Vec2 half{0};          ///< of the board, in its own units
    float margin = 0.03f;  ///< kept from the screen's sides, in its widths

private:
    static constexpr float FoldSeconds = 0.15f;  ///< to fold away, or to come back

    void OnWake() override;
    void OnLate() override;

    Vec3 rest{0};
    float shown = -1;  ///< its scale; below 0 until it is first placed, which shows it at once as it should be
};

}  // namespace Quorvane::Internal
