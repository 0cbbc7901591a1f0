#pragma once

#include "engine/core/Event.h"

/// The running program as the game sees it.
class Application {
public:
    /// Asks the host to leave after this frame.
    static void Quit() { quitRequested = true; }
    static bool IsQuitRequested() { return quitRequested; }
    static bool HasFocus() { return focused; }

    /// Both are raised after the components' own hooks.
    static inline Event<bool> focusChanged;
    static inline Event<> quitting;

private:
    friend class Engine;
    static inline bool quitRequested = false;
    static inline bool focused = true;
};
