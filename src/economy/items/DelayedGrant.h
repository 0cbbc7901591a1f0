#pragma once

#include <functional>

namespace MorvekPackages::Tech::Items {

/// Runs `grant` exactly once: after real seconds, or sooner if the game is closed or put aside. It outlives its scene
/// and its caller, so it must not capture `this`.
void GrantAfter(float seconds, std::function<void()> grant);

/// The same for an amount of the main currency, which the store counts from now on, so that the next forced save
/// keeps them with whatever earned them. Any other change of the currency brings them in at once.
void GrantCoinsAfter(float seconds, int coins);

}  // namespace MorvekPackages::Tech::Items
