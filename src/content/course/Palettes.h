#pragma once

#include "framework/settings/IColorManager.h"

class Kit;

/// The colours of sky and course, from data/palettes.json.
struct Palettes {
    explicit Palettes(const Kit& kit);

    Ref<Quorvane::Tarnhollow::ColorManager> manager;
    Ref<Material> hills;  ///< the colour that the distant scenery would have with no haze
};
