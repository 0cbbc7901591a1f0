#pragma once

#include "framework/Vocabulary.h"
#include "framework/components/GridTopLeftElement.h"

/// The vibration switch. It remembers the player's choice, and removes itself from a device that cannot vibrate.
class ButtonVibrate : public GridTopLeftElement {
public:
    Ref<Object> phone;
    /// Both are shown while vibration is on.
    Ref<Object> vibrateLeft;
    Ref<Object> vibrateRight;
    Ref<GlobalPlayerPrefsBool> vibrationEnabled;
    /// What holds it in the grid, and goes with it.
    Ref<Object> parent;

    void OnClicked();

private:
    void OnWake() override;
    void OnStart() override;
    void OnLate() override;
    /// Shows the choice in force, which is the stored one once this has woken.
    void Refresh();
};
