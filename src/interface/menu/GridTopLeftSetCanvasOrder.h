#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "framework/components/GridTopLeftElement.h"

namespace Ui {
class GridLayout;
class Image;
}  // namespace Ui

/// A column of buttons that folds out from under a gear, by the spacing of the grid that holds them.
class FoldingGrid : public Component {
public:
    Ref<Ui::GridLayout> grid;
    float openValue = 8.54f, closeValue = -50.6f;
    bool isOpen = false;
    Ref<Ui::Image> imageEngrenage;

    void DOGridSpacing(float f);

protected:
    using Groups = std::vector<Ref<Ui::Group>>;

    void Toggle(const Groups& groups, float foldSeconds);
    void Shut(const Groups& groups);

private:
    Tween floatTweener;
};

namespace Quorvane::Internal {

/// The column whose buttons are the `GridTopLeftElement`s below it.
class GridTopLeftSetCanvasOrder : public FoldingGrid {
public:
    void OnClicked() { Toggle(FindGroups(), 0.3f); }
    void ForceClose() { Shut(FindGroups()); }

private:
    void OnStart() override { ForceClose(); }
    Groups FindGroups() const;
};

namespace UI {

/// The column whose buttons are listed. Open, it lifts them over everything else; during a race it is gone.
class GridTopLeftSetCanvasOrder : public FoldingGrid {
public:
    std::vector<Ref<Ui::Group>> canvaGroups;
    std::vector<Ref<Ui::Canvas>> canvases;

    void OnClicked();
    void ForceClose();
    void OnGameManagerStarted();
    void OnGameHasStarted(bool isStarted);
    void SetButtonCanvasSortingOrders(int toAdd);

private:
    void OnStart() override { OnGameManagerStarted(); }
};

}  // namespace UI
}  // namespace Quorvane::Internal
