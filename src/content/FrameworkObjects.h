#pragma once

// The framework's own share of the scenes.

#include "framework/Vocabulary.h"

class Kit;
namespace Quorvane::Internal {
class IGameManager;
}

/// The sorting order of the fade's canvas: over every screen, and under the loading page.
inline constexpr int FadeSortingOrder = 500;

void AddBootObject(const Kit& kit);
/// `keeper` is a root that outlives scenes.
void AddFadeOverlay(const Kit& kit, Ref<Object> keeper);
void AddTaskQueue();

/// It stays only on an old device, and there it outlives scenes.
void AddDynamicResolution(const Kit& kit);
/// Counts a session as it wakes, and outlives scenes.
void AddTimeManager(const Kit& kit);
void AddTickManagers(const Kit& kit);

/// Gives a manager that hasn't woken yet its event handler, the values of its base, and its listeners: both ticks, the
/// start and next buttons, full progress, fever and upgrades.
void WireGameManager(const Kit& kit, Ref<IGameManager> manager);
