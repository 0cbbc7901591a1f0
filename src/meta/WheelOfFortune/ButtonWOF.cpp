/*
 * Shows the wheel's button when its flag is on and the cooldown is over. A click opens the wheel,
 * restarts the cooldown and hides the button until a later enabling finds the time up.
 */
#include "meta/WheelOfFortune/ButtonWOF.h"

#include "engine/ui/Button.h"
#include "meta/RewardModules/Cooldown.h"
#include "meta/RewardModules/RVWrapper.h"
#include "services/abtest/ABTestHandler.h"

void ButtonWOF::OnWake() { _lastOpenedTime = Cooldown::LastOpened(SaveTimeWOF); }

void ButtonWOF::OnEnable() {
    if (!ABTestHandler::instance->testingMeta()) return HideButton();
    m_Button->Owner().SetActive(Cooldown::IsOver(_lastOpenedTime, m_HoursDelay));
}

void ButtonWOF::OnClick() {
    RVWrapper::Instance()->ShowFromIGButton(m_IGButtonIndex);
    _lastOpenedTime = Cooldown::Restart(SaveTimeWOF);
    m_Button->Owner().SetActive(false);
}

void WOFButton::DisplayWOF() { RVWrapper::Instance()->Show(module, "WOFButton"); }
