#pragma once

#include "engine/scene/Component.h"

/// Applies the test panel's values to the race scene.
// TODO: the values, and its place in the scene as `GameManager::_creativeTest`.
class CreativeTest : public Component {};
