#pragma once

#include <functional>

namespace MorvekPackages::Tech::Items {

/// Runs `grant` exactly once: after real seconds, or sooner if the game is closed or put aside. It outlives its scene
/// and its caller, so it must not capture `this`.
void GrantAfter(float seconds, std::function<void()> grant);

/// The same for an amount of the main currency.
void GrantCoinsAfter(float seconds, int coins);

}  // namespace MorvekPackages::Tech::Items
