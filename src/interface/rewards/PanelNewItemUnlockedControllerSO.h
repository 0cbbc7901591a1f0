#pragma once

#include "course/level/PortionFeature.h"

/// Picks the kind of obstacle that the new-item panel introduces.
// TODO: the choice, and the panel.
class PanelNewItemUnlockedControllerSO : public QvMonoBehaviour {
public:
    static inline Ref<PanelNewItemUnlockedControllerSO> instance;

    void DONewItemPanelLogic(const std::vector<Ref<Quorvane::Tarnhollow::Item>>& /*allItems*/) {}
};
