#pragma once

#include <vector>

#include "framework/Vocabulary.h"

namespace Quorvane::Tarnhollow {
class Item;
}

/// The panel that introduces the items a level brings, as the race set-up sees it: the set-up ranks below the
/// interface, and only hands the level's items over. None while no panel is awake.
class NewItemsPanel : public QvMonoBehaviour {
public:
    using Items = std::vector<Ref<Quorvane::Tarnhollow::Item>>;

    static inline Ref<NewItemsPanel> current;

    virtual void DONewItemPanelLogic(const Items& allItems) = 0;
};
