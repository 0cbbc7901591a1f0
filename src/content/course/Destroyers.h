#pragma once

#include "engine/scene/Object.h"

class Kit;

/// Adds both destroyers to the race scene. Returns the one that the race puts under the course.
Ref<Object> AddDestroyers(const Kit& kit, Ref<Object> parent);
