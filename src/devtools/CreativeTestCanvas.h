#pragma once

#include "devtools/CreativeTest.h"

namespace Quorvane::Internal::Settings {
class CurrentLevel;
}
namespace Ui {
class Group;
class Slider;
class Text;
class TextInput;
}  // namespace Ui

/// The hidden panel with which a race can be staged in any look. It is made once, outlives scenes, and gives its values
/// to each new race. With no `CreativeTest` active, its sliders, toggles and colours store nothing and do nothing.
class CreativeTestCanvas : public Component {
public:
    static constexpr std::string_view TemplateName = "Canvas Creative Test App";
    static inline Ref<CreativeTestCanvas> Instance;

    Ref<GlobalColor> _colorBackgroundTop, _colorBackgroundBottom;
    Ref<Ui::Slider> drawingPlaneXScale, drawingPlaneYScale, drawingPlaneXPos, drawingPlaneYPos;
    Ref<Ui::TextInput> topColorField, bottomColorField;
    Ref<Quorvane::Internal::Settings::CurrentLevel> _currentLevel;
    Ref<Ui::Text> textLevel;
    /// For the controls that `Reset` doesn't move itself.
    Event<> onReset;

    void Show();
    void Exit();
    /// Applies every stored value again.
    void Init();
    void Reset();
    void ShowUIs();
    void HideUIs();
    void OnGameManagerStarted();

    void OnClickedPreviousLevel() { ShowLevel(currentLevel - 1.0); }
    void OnClickedNextLevel() { ShowLevel(currentLevel + 1.0); }
    /// The level in hand ends as lost, and the chosen one comes next.
    void OnClickedApplyLevel();
    void OnUnlockAllSkinsClicked();
    void OnLockAllSkinsClicked();
    void OnClickedAdd1Hour();
    void ActiavteAllABTests();
    void OnClickedButtonHideUI() { HideUIs(); }

    void OnDrawingPlaneChangeXScale(float value) { Apply(planeScaleX, value, &CreativeTest::ChangePlaneScaleX); }
    void OnDrawingPlaneChangeYScale(float value) { Apply(planeScaleY, value, &CreativeTest::ChangePlaneScaleZ); }
    void OnDrawingPlaneChangeXPos(float value) { Apply(planePosX, value, &CreativeTest::ChangePlanePosX); }
    void OnDrawingPlaneChangeYPos(float value) { Apply(planePosY, value, &CreativeTest::ChangePlanePosY); }
    void ShowPlayerTrackPoint(bool show) { Apply(showPlayerTrackPoint, show, &CreativeTest::ShowPlayerTracking); }
    void ShowThumbTrackPoint(bool show) { Apply(showThumTrackPoint, show, &CreativeTest::ShowThumbTracking); }
    void HideFog(bool hide) { Apply(hideFog, hide, &CreativeTest::HideFog); }
    void ChangeTopColorGradient(const std::string& text) { ChangeColor(topColor, text); }
    void ChangeBottomColorGradient(const std::string& text) { ChangeColor(bottomColor, text); }

private:
    void OnWake() override;
    void OnEnable() override;

    bool CheckCreativeTest();
    template <class T>
    void Apply(T& stored, T value, void (CreativeTest::*change)(T)) {
        if (CheckCreativeTest()) (*creativeTest.*change)(stored = value);
    }
    void ChangeColor(Color& stored, std::string text);
    void ApplyValues();
    void ShowLevel(double level);

    Ref<CreativeTest> creativeTest;
    Ref<Ui::Group> canvasGroup;
    Color topColor, bottomColor, topColorSaved, bottomColorSaved;
    float planeScaleX = 0.5f, planeScaleY = 0.5f, planePosX = 0.5f, planePosY = 0.5f;
    int currentLevel = 1;
    bool showPlayerTrackPoint = false, showThumTrackPoint = false, hideFog = false;
};

/// Opens the hidden panel.
class ButtonTestAppUAMorvek : public Component {
public:
    void OnClickedButtonTestAppMorvek() { ActivateTestAppObjects(); }
    void ActivateTestAppObjects();
};

/// Counts taps on an invisible button, and reveals the launcher when there have been enough without an interruption.
class ButtonEventHandler : public Component {
public:
    Ref<ButtonTestAppUAMorvek> buttonTestAppUAMorvek;

    void OnClicked();
    void ResetCounter() { touchCount = 0; }

private:
    void OnWake() override;
    void OnDisable() override { ResetCounter(); }
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override { OnPause(!focused); }

    int touchCount = 0;
};
