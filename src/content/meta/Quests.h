#pragma once

#include "engine/core/Ref.h"

class Kit;
struct MenuCanvas;
struct QuestsConfig;
namespace Ui {
class Frame;
}

/// The quests of assets/data/quests.json. A save names them by their place in the list, so new ones go at its end.
struct QuestCatalogue {
    Ref<QuestsConfig> config;

    explicit QuestCatalogue(const Kit& kit);
};

/// The manager, the screen and its home button. `coinTarget` is where the rewards fly to.
void AddQuests(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget);
