#pragma once

#include "engine/scene/Component.h"

/// Markers with no behaviour of their own.
class AspectUtility : public Component {};
class AspectUtility45 : public Component {};
