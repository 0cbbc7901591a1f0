#pragma once

#include "engine/core/Calendar.h"
#include "framework/Vocabulary.h"
#include "interface/menu/HomeButton.h"

namespace Ui {
class Group;
}

/// The home screen's way to the free chest. It looks at the clock only when it is enabled.
class FreeChestButton : public HomeButton {
public:
    static constexpr const char* LAST_OPEN_TIME = "FreeChest_Last_Open_Time";

    /// It is written here, so it must be the button's own.
    Ref<GlobalBool> gameHasStarted;
    float HoursToReset = 4;
    Ref<Ui::Group> canvasGroup;
    Ref<Object> buttonDock;

    void DisplayChest();
    /// Called twice running, it hides the button.
    void ShowButton() override { SetShown(!gameHasStarted->value); }
    void HideButton() override { SetShown(false); }

private:
    void OnWake() override;
    void OnEnable() override;
    void SetShown(bool shown);

    DateTime _lastOpenedTime;
};
