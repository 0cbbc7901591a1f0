#pragma once

#include "engine/core/Bounds.h"
#include "interface/menu/UIPanelContainer.h"

class Camera;
namespace Ui {
class Image;
class Text;
}  // namespace Ui

/// A title over a slowly turning model of a portion.
class UIFeatureElement : public Component {
public:
    Ref<GlobalPlayerPrefsListString> nextFeaturesUsed;
    /// It films `objectToShowParent` for `rawImage`.
    Ref<Camera> cam;
    Ref<Ui::Image> rawImage;
    Ref<Object> objectToShowParent;
    Ref<Ui::Text> title;

    /// The model is that many times as large as its template, in its parent's space.
    static constexpr float ModelScale = 600;

    /// Throws when `toSpawn` is no portion.
    void Show(Ref<Object> toSpawn, bool isNext);
    /// Around what is seen of it; with nothing, an empty box at the origin.
    static Bounds GetBounds(Ref<Object> obj);
    void CleanChildOfObjectToShowParent();
};

/// Presents a kind of portion that comes in the next level, or in a later one. Touches pass through it.
class UILevelFeaturePreviewPanel : public UIPanelContainer {
public:
    Ref<UIFeatureElement> nextFeature, laterFeature;  ///< either may be absent

    void DOOPENLevelFeaturePreviewPanel(Ref<Object> toSpawn) { Open(nextFeature, toSpawn, true); }
    void DOOPENLevelFeaturePreviewPanelLATER(Ref<Object> toSpawn) { Open(laterFeature, toSpawn, false); }
    void DOCLOSELevelFeaturePreviewPanel() { Hide(); }
    void Hide() override;

private:
    void OnWake() override { Hide(); }
    void Open(Ref<UIFeatureElement> slot, Ref<Object> toSpawn, bool isNext);
};
