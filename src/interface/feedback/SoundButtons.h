#pragma once

#include "framework/components/GridTopLeftElement.h"

/// Makes the button on its object click.
class ButtonOnClickedSound : public Component {
private:
    void OnWake() override;
};

/// Switches the sound effects, and shows one picture while they are off.
class UIButtonSound : public Component {
public:
    Ref<Object> imageNO;

    void OnClicked();

private:
    void OnStart() override;
    void Refresh();
};

/// Switches the sound effects, with a picture for each state. It exists only where the game uses sounds.
class ButtonFX : public Component {
public:
    Ref<Object> imageYES;
    Ref<Object> imageNO;

    void OnClicked();

private:
    void OnWake() override;
    void OnStart() override { StartRoutine(RefreshWhenReady()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine RefreshWhenReady();
    void Refresh();
};

/// A remembered switch for the wrapper's sound flag. The effects don't follow it.
class ButtonSounds : public GridTopLeftElement {
public:
    bool isOn = false;
    Ref<Object> buttonIsOn;
    Ref<Object> buttonIsOff;

    void OnClicked();

private:
    void OnStart() override;
    void Apply();
};
