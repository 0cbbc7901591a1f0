/*
 * Keeps a toggle's state, its checkmark and its group in step. Both setters and the click end in
 * Set, which settles the group's rule first, then updates the checkmark, then reports. Switching
 * the others off runs Set on them in turn, and that relies on the chosen toggle already being on.
 */
#include "engine/ui/Toggle.h"

namespace Ui {

void Toggle::SetOn(bool value) { Set(value, true); }

void Toggle::SetOnSilently(bool value) { Set(value, false); }

void Toggle::SetGroup(Ref<ToggleGroup> newGroup) {
    group = newGroup;
    if (!group) return;
    // Changing groups leaves the entry in the old list, where Governs then skips it.
    if (std::ranges::count(group->members, Ref(this)) == 0) group->members.emplace_back(this);
    if (on && IsGrouped()) group->SwitchOffOthers(*this, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!on);
}

void Toggle::OnEnable() {
    // A copy has its original's group, but the group has not heard of the copy.
    SetGroup(group);
    if (checkmark) checkmark->SetActive(on);
}

void Toggle::Set(bool value, bool report) {
    if (on == value) return;
    on = value;
    // This toggle is already off here, so Current finds none when it was the last one on.
    if (IsGrouped() && (on || (!group->allowSwitchOff && !group->Current()))) {
        on = true;
        group->SwitchOffOthers(*this, report);
    }
    if (checkmark) checkmark->SetActive(on);
    if (report) onValueChanged.Raise(on);
}

bool Toggle::IsGrouped() const { return IsRunning() && group && group->IsRunning(); }

Ref<Toggle> ToggleGroup::Current() const {
    for (const Ref<Toggle>& member : members) {
        if (Governs(member) && member->on) return member;
    }
    return nullptr;
}

bool ToggleGroup::Governs(const Ref<Toggle>& toggle) const {
    return toggle && toggle->IsRunning() && toggle->group.Get() == this;
}

void ToggleGroup::SwitchOffOthers(const Toggle& chosen, bool report) {
    // Loops over a copy, since a listener raised by Set may add a member.
    for (const Ref<Toggle>& member : std::vector(members)) {
        if (Governs(member) && member.Get() != &chosen) member->Set(false, report);
    }
}

}  // namespace Ui
