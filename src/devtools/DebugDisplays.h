#pragma once

#include <string>

#include "engine/ui/Overlay.h"
#include "services/device/Console.h"

/// A hidden tool appears at the tap after this many.
inline constexpr int HiddenTaps = 10;

/// Shows the frame rate, and sets the one to aim for.
class ShowFPS : public Ui::OverlayDrawer {
public:
    float fpsMeasuringDelta = 2;  ///< seconds
    int TargetFrame = 30;

    float FramesPerSecond() const { return m_FPS; }
    void OnOverlay(Ui::Overlay& overlay) override;

private:
    void OnStart() override;
    void OnFrame() override;

    float timePassed = 0;
    int m_FrameCount = 0;
    float m_FPS = 0;
};

/// A console along the bottom of the screen. Its text only grows.
class ScrollingTextArea : public Console {
public:
    std::string text;
    int height = 300, xPadding = 0, yPadding = 0;  ///< pixels

    /// Stamps the text with the time, and scrolls to it.
    void Append(const std::string& append, bool newline) override;
    void OnOverlay(Ui::Overlay& overlay) override;

private:
    float scrollPosition = 0;
};

/// Two buttons' worth of cheating.
class SkinCheatButton : public Component {
public:
    static void OnUnlockAllSkinsClicked();
    static void OnLockAllSkinsClicked();
};
