#pragma once

#include "engine/scene/Object.h"

class Kit;

/// The loading page's canvas, as a template: the cohort switcher loads it by name to show it again.
struct LoadingScreen {
    explicit LoadingScreen(const Kit& kit);

    Ref<Object> canvas;
};

/// Plain sky behind the loading page, for the frames before that is up.
void AddStartupCover(const Kit& kit);
