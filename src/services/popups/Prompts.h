#pragma once

// The three questions that the game puts to the player.

#include "services/popups/UIManager.h"

class Animator;
class Sprite;

/// Asks for one to five stars. Any answer ends the asking for good; closing it only puts it off.
class RatePanel : public UIBase {
public:
    Ref<Animator> Stars;  ///< its children are the stars' images, in order
    Ref<Sprite> star_null, star_full;
    Ref<Object> CloseBtn;

    void onStarClick(int starNum);
    void onCloseBtnClick();
    void showCloseBtn() { CloseBtn->SetActive(true); }
    void HidePanel() { Owner().SetActive(false); }

private:
    void OnEnable() override;
    void OnFrame() override;
    Routine ShowCloseLater();
};

/// The terms and the privacy notice, shown at every start until they are accepted.
class NoticePanel : public UIBase {
public:
    void onTermsClick();
    void onPrivacyClick();
    void onAcceptClick();
    void onExitBtnClick();
};

/// Asks whether to leave, and stops the game meanwhile.
class QuitPanel : public Component {
public:
    static inline Ref<QuitPanel> Instance;

    void YesButton();
    void NoButton();

private:
    void OnStart() override { Instance = this; }
    void OnEnable() override { StopTime(); }
    /// The end of a stroke or a change of scene sets time running, prompt or no prompt.
    void OnLate() override { StopTime(); }
    void OnDisable() override;
    static void StopTime();
};

/// Watches the back key. It leaves the screen in front by its own way back, and elsewhere opens and closes the quit
/// prompt.
class ExitManager : public Component {
public:
    Ref<Object> QuitPanel;

private:
    void OnStart() override { Owner().KeepAcrossScenes(); }
    void OnFrame() override;
    /// Tells whether there was one to press.
    static bool PressWayBack();
};
