#pragma once

#include "engine/core/Calendar.h"
#include "framework/Vocabulary.h"
#include "interface/menu/HomeButton.h"

class RVModule;
namespace Ui {
class Button;
}

/// The home screen's way to the wheel. It looks at the clock only when it is enabled.
class ButtonWOF : public HomeButton {
public:
    static constexpr const char* SaveTimeWOF = "WOF_LAST_TIME";

    Ref<GlobalBool> gameHasStarted;
    Ref<Ui::Button> m_Button;
    int m_IGButtonIndex = 0;  ///< of the wheel among the wrapper's modules
    float m_HoursDelay = 0;

    void OnClick();
    void ShowButton() override { Owner().SetActive(!gameHasStarted->value); }
    void HideButton() override { Owner().SetActive(false); }

private:
    void OnWake() override;
    void OnEnable() override;

    DateTime _lastOpenedTime;
};

/// A sample of how the wheel is opened.
class WOFButton : public Component {
public:
    Ref<RVModule> module;

    void DisplayWOF();
};
