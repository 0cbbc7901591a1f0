#pragma once

#include <functional>

#include "framework/Vocabulary.h"

namespace Ui {
class Button;
class Image;
class Toggle;
}  // namespace Ui
namespace MorvekPackages::Tech::Items {
class Skin;
}
namespace MorvekPackages::Tool::Shop {
class SubCategoryData;
}

/// The offer of a skin for a video, which the start button passes through. Made or not, and however it ends, it runs
/// `CloseCallBack` once.
class PopupWindowPanel : public Component {
public:
    static constexpr const char* TemplatePath = "PopupWindowCanvas";

    static inline Ref<PopupWindowPanel> Instance;
    static inline std::function<void()> CloseCallBack;
    /// Start presses since the offer was last due. The start button counts them.
    static inline int ShowNum = 0;

    Ref<Ui::Toggle> mPlayAdToggle;
    Ref<Object> mWindow;
    Ref<Ui::Button> mAdButton;
    Ref<Object> mCloseButton;
    Ref<Ui::Image> mIcon;
    Ref<Object> tips;  ///< its first child is its text
    Ref<MorvekPackages::Tool::Shop::SubCategoryData> mRVSkinData;

    /// The first press of a run only makes the popup.
    static void Show();

    void OnClickCloseButton();
    void OnClickToggle(bool isOn);
    void OnClickPlayAd();

private:
    void OnStart() override { Owner().KeepAcrossScenes(); }

    /// Whether the offer is due. Asking uses it up.
    static bool GetShowBool();
    void SetData();
    void CallBack(bool isTrue);

    Ref<MorvekPackages::Tech::Items::Skin> currentSkin;
};
