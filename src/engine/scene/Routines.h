#pragma once

#include "engine/scene/Component.h"

/// Runs the started routines. Only the engine uses it.
class Routines {
public:
    /// With no owner, the routine belongs to the application.
    static RoutineHandle Start(Component* owner, Routine routine);
    static void StopAllOf(Component& owner);

    static void ResumeAfterFrame();
    static void ResumeAfterStep();
    static void ResumeAtEndOfFrame();
    static void Reset();
};
