#pragma once

#include <functional>

#include "framework/components/TickedByChannel.h"
#include "framework/settings/MenuSettings.h"
#include "interface/menu/UIPanelContainer.h"

namespace Ui {
class Button;
class Image;
class Text;
}  // namespace Ui

enum class FEVER_STATE { INCREMENT, DECREMENT, IN_FEVER, PAUSE, IDLE };

/// The button that sets off a fever. It stands outside the gauge's container, so that it stays when that fades.
class ButtonFever : public Component {
public:
    Ref<Ui::Group> feverButtonCanvasGroup;
    std::vector<Ref<Ui::Button>> triggerButtons;
    Ref<Object> imageParent, rayonFadeBack;
    Ref<Ui::Image> imageBorder, imageBack, imageRayon, iconFever;

    void Setup(const Quorvane::Internal::Settings::UI::FeverSettings& feverSettings);
    void Activate(const std::function<void()>& OnClickedTriggerButton);
    void Desactivate();

private:
    void OnStart() override;
    void OnDisable() override;
};

/// A gauge that each point runs up, and that drains when none follows. Full, it sets off a fever.
/// It removes its object unless `useFever` is on.
class UIPanelFever : public UIPanelInterface, public TickedByChannel {
public:
    using FeverSettings = Quorvane::Internal::Settings::UI::FeverSettings;

    Ref<GlobalBool> useFever;
    Ref<QvGameEvent> onFeverTriggered;
    Ref<Ui::Image> imageFill, imageBorder, imageBack;
    Ref<Ui::Text> text;
    Ref<ButtonFever> buttonFever;  ///< gone unless the settings ask for it

    float currentAmount = 0;  ///< what the bar runs up to
    bool isEnabled = false;
    bool isInFever = false;

    FEVER_STATE STATE() const { return _STATE; }
    static FeverSettings& feverSettings() { return *FeverSettings::instance(); }

    void Init();
    void Setup();
    void Add1Fever();
    void OnUpdate();
    void FeverTriggeredLogic();
    void OnClickedTriggerButton();
    void OnFeverDone();
    void OnGameStarted(bool isStarted);
    void OnLevelCompleted(int /*i*/, bool /*b*/, int /*j*/) { Init(); }
    void ResetFrameStamp() { frameStamp = 10; }

private:
    void OnWake() override;
    void OnStart() override { Init(); }

    void RunUp();
    void Hold();
    void Drain();
    void Enter(FEVER_STATE state);
    /// Counts a frame, and tells whether the wait between two states is over.
    bool HasLingered();
    void SetValue(float value);
    void FadeBy(float direction);
    void Empty();

    FEVER_STATE _STATE = FEVER_STATE::IDLE;
    Vec3 defaultScale{1};
    float currentAlpha = 0;
    float currentTimeStamp = 0;
    float currentDecrementSpeed = 0;
    int frameStamp = 30;
};
