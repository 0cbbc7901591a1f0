#pragma once

#include "framework/Vocabulary.h"

namespace Ui {
class Group;
class Text;
}  // namespace Ui

/// Each tap forces the next running experiment as the player's cohort.
class ButtonValidateABTest : public Component {
public:
    Ref<Ui::Group> canvasGroup;
    Ref<Ui::Text> text;
    Ref<GlobalString> COHORT;
    int indexAbTest = 0;

    void OnClicked() { UpdateText(); }
    void UpdateText();
    void InitTextWithCurrentABTest();

private:
    void OnEnable() override;
};

/// An invisible button. Enough taps arm it and bring up the picker; one more restarts the game in the picked cohort.
class ButtonABTest : public Component {
public:
    Ref<QvGameEvent> onClickedButtonAbTestEvent;
    Ref<Ui::Group> canvasGroup;
    Ref<ButtonValidateABTest> buttonValidateABTest;
    Ref<Ui::Text> text;

    /// Destroys every root but those of the boot scene's services, and goes through the start-up scenes again.
    static void DestroyEverythingAndReload();

    void OnClicked();
    void OnGameStarted(bool started);
    void OnGameManagerStarted() { Reset(); }
    void Reset();
    void EnableButtonValidate();

private:
    void OnWake() override;
    void Arm();
    void Validate();

    int countTap = 0;
    bool isEnabled = false;
};
