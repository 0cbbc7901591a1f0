#pragma once

#include <string>

#include "framework/components/GridTopLeftElement.h"

/// Switches the lighter picture for old devices on or off, and restarts the level for it to take effect.
class ButtonFPS : public Component {
public:
    Ref<Object> mButtonHide;  ///< shown while the full picture is in use

    void OnClickButton();

private:
    void OnStart() override;
    void OnSceneLoaded();
    void Refresh();
    void SetInteractable(bool on);
};

class ButtonLeaderboard : public GridTopLeftElement {
public:
    void OnClicked();
};

/// Opens the studio's page, if the setting "socialPageUrl" is a web address.
class ButtonInstagram : public GridTopLeftElement {
public:
    static bool HasPage();

    void OnClicked();
};

/// Gives the text on its object the wording for this platform.
class SetText : public Component {
public:
    std::string iOSText = "Open Leaderboard";
    std::string AndroidText = "Open Leaderboard";

private:
    void OnWake() override;
};

/// Restarts the whole game when its control is held for five seconds.
class AspectRatioUtilityTrigger : public Component {
public:
    void OnSelectStart();
    void OnSelectionEnd() { StopAllRoutines(); }
    void OnClickedStart() { StopAllRoutines(); }
    void StartAspectRatioUtility();

private:
    Routine WaitForLongPress();
};
