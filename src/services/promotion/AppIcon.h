#pragma once

#include <optional>

#include "engine/core/Transient.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "services/promotion/PromoManager.h"

class Sprite;
namespace Ui {
class Image;
class Text;
}  // namespace Ui

/// Plays an animated GIF, round and round, on the image of its object. The image is hidden while there is none.
class GifImage : public Component {
public:
    /// False when the file is no GIF.
    bool Play(const std::string& file);
    void Clear();

private:
    void OnFrame() override;

    Transient<std::vector<GifFrame>> frames;
    Owned<Texture> texture;
    std::size_t shown = 0;
    float secondsShown = 0;
};

/// Shows one app of the promotion list, and opens its store page when tapped. It is invisible until it has a picture.
class AppIcon : public Component {
public:
    enum class AppType { TYPE_ICON, TYPE_BANNER, TYPE_PICTURE };

    Ref<Object> nameText, adImage, newIconImage;
    Ref<GifImage> gifImage;
    Ref<Ui::Image> iconImage;  ///< lies over the GIF
    /// Takes the next app of the rotation, and not the one at `index`.
    bool isDefault = true;
    /// Fills its parent's image, and the parent's children "title", "Info" and "touchArea".
    bool isBanner = false;
    bool isShowName = true, isShowGif = true, isShowAD = true, isShowNewIcon = true;
    bool isInitData = true;
    int index = 0;

    void RereshData();
    void RefreshIcon();
    void RefreshGif();
    void RefreshBanner();
    void IconAction();
    void LinkToAppStore();
    const std::optional<QuenlithTools::AppData>& GetCurApp() const { return curApp; }

private:
    void OnStart() override;

    void ClearPictures();
    bool SelectApp();
    bool ShowName();
    void SetVisible(bool visible) const;
    void LoadPicture(const std::string& file, Owned<Sprite>& holder, Ref<Ui::Image> image);

    std::optional<QuenlithTools::AppData> curApp;
    Owned<Sprite> lastLoadIcon, lastLoadBanner;
    Tween nextIconAction;
    bool fadeIn = false;
};

/// A row of a list: an app's icon, with its name and description.
class AdItem : public Component {
public:
    Ref<Ui::Text> nameText, descripText;
    Ref<AppIcon> appIcon;

    void RereshData();
    void LinkToAppStore() { appIcon->LinkToAppStore(); }
};

/// Shows two reward buttons only while the publisher has a video for them.
class AdHideButton : public Component {
public:
    Ref<Object> AddCoinButton, RvButton;

private:
    void OnEnable() override;
};

/// Sweeps a shine across an image, again and again.
class UIShiny : public Component {
public:
    enum class MoveMethod { Horizontal, Vertical };

    Ref<Ui::Image> rootImage, rightImage;
    MoveMethod moveMethod = MoveMethod::Horizontal;
    float speed = 5;  ///< hundreds of canvas units a second

private:
    void OnStart() override;
    void OnFrame() override;
    void PlaceShine() const;

    float reach = 0;
    float offset = 0;
};
