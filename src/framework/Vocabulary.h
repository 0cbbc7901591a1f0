#pragma once

// What nearly every piece of behaviour is written with: scene objects, channels, shared values and the base classes.

#include "engine/core/Event.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Object.h"
#include "framework/components/QvMonoBehaviour.h"
#include "framework/events/Channels.h"
#include "framework/settings/SOSingleton.h"
#include "framework/values/GlobalPlayerPrefs.h"
#include "framework/values/GlobalValues.h"

using namespace Quorvane::Internal;
using namespace Quorvane::Internal::SOEvent;
