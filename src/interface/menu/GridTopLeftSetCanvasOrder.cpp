/*
 * Folds columns of buttons by tweening a grid's vertical spacing, while the buttons fade and the
 * gear turns. Toggle animates the change and Shut applies the closed state at once; the two
 * columns differ in whether they search for their groups on each call or use a list.
 */
#include "interface/menu/GridTopLeftSetCanvasOrder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tweens.h"

void FoldingGrid::DOGridSpacing(float f) { grid->spacing = {0, f}; }

void FoldingGrid::Toggle(const Groups& groups, float foldSeconds) {
    isOpen = !isOpen;
    floatTweener.Kill();
    floatTweener = Tween::Float(this, grid->spacing.y, isOpen ? openValue : closeValue, foldSeconds,
                                [this](float spacing) { DOGridSpacing(spacing); });

    const Ref<Object> gear = imageEngrenage->Owner();
    // Completed rather than killed, since a killed turn would leave the gear at a crooked angle.
    Tween::Complete(gear);
    Tween::LocalRotate(gear, {0, 0, isOpen ? 360 : -360}, 0.3f, Turn::Beyond360);

    for (const Ref<Ui::Group>& group : groups) {
        if (!group) continue;
        Tween::Kill(group);
        Ui::Fade(group, isOpen ? 1 : 0, 0.3f);
        // Takes effect at once, so closing buttons stop reacting before they have faded.
        group->interactable = isOpen;
    }
}

void FoldingGrid::Shut(const Groups& groups) {
    isOpen = false;
    // A running tween would overwrite the closed spacing.
    floatTweener.Kill();
    DOGridSpacing(closeValue);
    for (const Ref<Ui::Group>& group : groups) {
        if (!group) continue;
        Tween::Kill(group);
        group->alpha = 0;
        group->interactable = false;
    }
}

namespace Quorvane::Internal {

FoldingGrid::Groups GridTopLeftSetCanvasOrder::FindGroups() const {
    Groups groups;
    for (const auto& element : Owner().GetAllInChildren<GridTopLeftElement>()) groups.push_back(element->canvasGroup);
    return groups;
}

namespace UI {

void GridTopLeftSetCanvasOrder::OnClicked() {
    constexpr int OverEverything = 30000;
    Toggle(canvaGroups, 0.2f);
    SetButtonCanvasSortingOrders(isOpen ? OverEverything : 0);
}

void GridTopLeftSetCanvasOrder::ForceClose() {
    // With 5 children the canvases get 5, 4, 3 and so on. An absent canvas still uses up its
    // number.
    int order = Owner().ChildCount();
    for (const Ref<Ui::Canvas>& canvas : canvases) {
        if (canvas) canvas->sortingOrder = order;
        --order;
    }
    Shut(canvaGroups);
}

// Gives the canvases one shared order, unlike ForceClose.
void GridTopLeftSetCanvasOrder::SetButtonCanvasSortingOrders(int toAdd) {
    for (const Ref<Ui::Canvas>& canvas : canvases) {
        if (canvas) canvas->sortingOrder = toAdd + Owner().ChildCount();
    }
}

void GridTopLeftSetCanvasOrder::OnGameManagerStarted() {
    grid->Owner().SetActive(true);
    ForceClose();
}

void GridTopLeftSetCanvasOrder::OnGameHasStarted(bool isStarted) {
    if (!isStarted) return;
    ForceClose();
    grid->Owner().SetActive(false);
}

}  // namespace UI
}  // namespace Quorvane::Internal
