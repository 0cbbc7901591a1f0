#pragma once

// The two video buttons of the race scene.

#include "framework/Vocabulary.h"

namespace Quorvane::Internal::Settings {
class CurrentLevel;
}
namespace Ui {
class Group;
}

/// Offers wheels for the coming race.
class StartRVButton : public Component {
public:
    Ref<GlobalBool> GameHasStarted, StartRVTaken;
    Ref<GlobalInt> FS_INTERSTITIAL_SHOWN_COUNT;
    Ref<Object> Root;  ///< what is seen of it
    Ref<QvGameEvent> OnStartRVTaken;
    Ref<Quorvane::Internal::Settings::CurrentLevel> CurrentLevel;
    int MinlevelToShow = 2;

    void OnRvClicked();
    void OnRvShown(bool success);
    void Hide() { Root->SetActive(false); }
    void Refresh();
    void OnGameManagerStarted();
    void OnABTesstInitialized();

private:
    void OnWake() override { LeaveUnlessOffered(); }
    void OnEnable() override { LeaveUnlessOffered(); }
    void LeaveUnlessOffered();
};

/// Offers to skip the level.
class SkipLevelRVButton : public Component {
public:
    Ref<Ui::Group> canvasGroup;

    void DoSkip();
    void OnRVDone(bool success);
    void Show();
    void Hide() { TweenTo(false); }

private:
    void OnEnable() override;
    void Vanish();
    void TweenTo(bool shown);
};
