#pragma once

#include "framework/Vocabulary.h"

class Kit;
struct MenuCanvas;
namespace Quorvane::Tarnhollow {
class GameManager;
}

/// The hidden panel's template, which its launcher loads by name.
struct TestTools {
    explicit TestTools(const Kit& kit);

    Ref<QvGameEvent> cohortValidated;
};

/// Eleven taps on the left of the home screen's logo reveal the panel's launcher; on its right, the cohort switcher.
void AddHiddenTestButtons(const Kit& kit, const MenuCanvas& menu);
void AddCreativeTestTarget(Quorvane::Tarnhollow::GameManager& race);
