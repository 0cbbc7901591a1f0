#pragma once

#include "engine/ui/Button.h"

namespace Ui {

class ToggleGroup;

/// A control that a click switches on or off.
class Toggle : public Control {
public:
    Event<bool> onValueChanged;
    /// Active while it is on.
    Ref<Object> checkmark;

    bool IsOn() const { return on; }
    /// In a group, the one that was on reports its off before this one reports its on. The last one on of a group that
    /// must have one stays on, and reports that again.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> newGroup);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool report);
    bool IsGrouped() const;

    bool on = false;
    Ref<ToggleGroup> group;
};

/// Keeps at most one of its toggles on. It has no say over those that are inactive.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    /// The one that is on, or none.
    Ref<Toggle> Current() const;

private:
    friend class Toggle;
    bool Governs(const Ref<Toggle>& toggle) const;
    void SwitchOffOthers(const Toggle& chosen, bool report);

    std::vector<Ref<Toggle>> members;
};

}  // namespace Ui
