#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

/// What lights a scene. The defaults are a clear day on which a face turned up shows its material's own colour.
struct Daylight {
    Color sunlight{0.29f, 0.27f, 0.19f};
    Color skyLight{0.77f, 0.79f, 0.86f};     ///< reaches what faces up, in shadow too
    Color groundLight{0.76f, 0.70f, 0.72f};  ///< reaches what faces down
    Vec3 direction{-0.1f, -0.86f, 0.5f};     ///< the way the sunlight travels
    float shadowStrength = 1;
};

/// Replaces the default daylight while it runs, and shines along its object's forward.
class Sun : public Component {
public:
    Daylight light;

    /// That of the sun enabled last, or the default when none is running.
    static Daylight Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};
