#pragma once

/// Runs the world. One exists at a time; when it goes, so does every object, asset, routine and tween.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Advances everything by one frame. Drawing is the host's business, and comes after.
    void Frame(double realSeconds);

    /// Losing it saves the preferences, after the hooks, and returns once every save is on the disk.
    void SetFocus(bool focused);

    /// The one way out: pause and quit hooks with everything alive, then loss of focus, then the preferences are saved.
    /// Coins reach the disk on loss of focus, so this order is what keeps them.
    void Leave();

private:
    void RunSteps();

    bool left = false;
};
