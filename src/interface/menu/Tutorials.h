#pragma once

#include <string>
#include <vector>

#include "interface/hud/UIElement.h"

namespace Ui {
class Image;
class Text;
}  // namespace Ui

/// A bubble with the next of a list of hints. It stays for two seconds, and then any touch dismisses it.
class UITutoContainer : public UIElement {
public:
    Ref<Ui::Text> text;
    Ref<GlobalListString> tutoTexts;  ///< at least one
    Ref<GlobalBool> useButtonToStart;
    /// Off, the bubble removes itself.
    Ref<GlobalBool> showTuto;
    Ref<Ui::Image> imageBack;
    int tutoIndex = 0;
    bool canBeDisabled = false;

    void Show() override;
    void Hide() override;
    void ForceHideTuto();
    void ForceHide() {}
    std::string GetTutoText();
    void SetText() { SetText(GetTutoText()); }
    void SetText(const std::string& s);

    void OnClickedStart();
    void GameHasStarted(bool isStarted);
    void OnLevelCompleted(int level, bool isSuccess, int score);
    void On_TouchDown() { Hide(); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    void KillTweens();
    Routine StayAwhile();

    bool touchEnabled = false;
};

/// Blinks between two pictures of a tapping hand.
class TutoContainer : public Component {
public:
    std::vector<Ref<Ui::Image>> images;

    void ShowTuto();

private:
    void OnDisable() override { StopAllRoutines(); }
    Routine Blink();
};

/// A marker of the finger for promotional recordings. In the shipped game it removes itself.
class CanvasHandTuto : public Component {
    void OnWake() override { Destroy(Owner()); }
};
