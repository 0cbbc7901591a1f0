#pragma once

// The panel that introduces each kind of obstacle, the first time a level has one.

#include <vector>

#include "course/level/PortionFeature.h"
#include "race/flow/NewItemsPanel.h"

class PanelNewItemUnlocked;
namespace Ui {
class Image;
class Text;
}  // namespace Ui

/// Picks the kind to introduce, at most one a level, and remembers it for good.
class PanelNewItemUnlockedControllerSO : public NewItemsPanel {
public:
    static inline Ref<PanelNewItemUnlockedControllerSO> instance;

    // The panel sets these two.
    Ref<Object> myGameObject;
    Ref<PanelNewItemUnlocked> panelNewItemUnlocked;
    Ref<GlobalPlayerPrefsListString> _listItemsAlreadyUnlocked;

    void Set_listItemsAlreadyUnlocked(Ref<GlobalPlayerPrefsListString> list);
    void DONewItemPanelLogic(const Items& allItems) override { Show(allItems); }
    void Show(const Items& items);
    /// Waits for its turn while another popup is up.
    void Show(Ref<Quorvane::Tarnhollow::Item> itemToShow);
    void ActiveContainer();

private:
    int ExecutionOrder() const override { return -1; }
    void OnWake() override {
        instance = this;
        current = this;
    }
    Routine OpenInTurn(Ref<Quorvane::Tarnhollow::Item> itemToShow);
    void Open(Ref<Quorvane::Tarnhollow::Item> itemToShow);
};

/// Shows a model turning in front of rays, until it is closed.
class PanelNewItemUnlocked : public Component {
public:
    Ref<Ui::Text> text;
    Ref<Object> container;
    Ref<PanelNewItemUnlockedControllerSO> controller;
    Ref<Object> containerGO;
    std::vector<Ref<Ui::Image>> radialImages;
    Ref<Object> objectToShowParent;
    Ref<QvGameEvent> OnCloseUnlockPopup;
    Ref<Object> instantiateObjectToShow;

    /// Takes over `objectToShow`.
    void Show(Ref<Object> objectToShow, ITEM_TYPE itemType);
    void Close();

private:
    void OnWake() override { Register(); }
    void OnStart() override { Register(); }
    void Register();
};
