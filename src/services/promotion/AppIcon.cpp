/*
 * Displays promoted apps and the small effects around them. RereshData picks an app, hides what
 * was shown and asks PromoManager for the pictures; each one that arrives calls back into its own
 * refresh method, which makes the icon visible again. Once a GIF plays, the still icon above it
 * fades out and in on a timer. Tapping leads to the store page through LinkToAppStore.
 */
#include "services/promotion/AppIcon.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "services/device/PlatformTool.h"
#include "services/promotion/FileTool.h"
#include "services/publisher/MorvekDremble.h"

using namespace QuenlithTools;

bool GifImage::Play(const std::string& file) {
    // Cleared before decoding, so a file without frames leaves the image hidden.
    Clear();
    *frames = DecodeGif(Files::Read(file).value_or(""));
    if (frames->empty()) return false;

    texture.Reset(Assets::Make<Texture>(frames->front().bitmap));
    const Ref<Ui::Image> image = Owner().Get<Ui::Image>();
    image->texture = texture.Get();
    image->SetEnabled(true);
    return true;
}

void GifImage::Clear() {
    frames->clear();
    texture.Reset();
    shown = 0;
    secondsShown = 0;
    Owner().Get<Ui::Image>()->SetEnabled(false);
}

void GifImage::OnFrame() {
    // A single frame is already on the texture and needs no stepping.
    if (frames->size() < 2) return;
    // Unscaled time keeps the GIF moving while the game's time is stopped.
    secondsShown += Time::UnscaledDelta();
    if (secondsShown < (*frames)[shown].seconds) return;
    secondsShown = 0;
    // After the last of three frames, (2 + 1) % 3 leads back to frame 0.
    shown = (shown + 1) % frames->size();
    texture->SetPixels((*frames)[shown].bitmap);
}

void AppIcon::OnStart() {
    SetVisible(false);
    Owner().Get<Ui::Button>()->onClick.Subscribe(this, &AppIcon::LinkToAppStore);
    nameText->SetActive(isShowName);
    if (adImage) adImage->SetActive(isShowAD);
    if (newIconImage) newIconImage->SetActive(isShowNewIcon);
    if (isInitData) RereshData();
}

void AppIcon::SetVisible(bool visible) const {
    // Hiding works through the group and leaves the object active, which ShowName requires before
    // it lets a picture in.
    const Ref<Ui::Group> group = Owner().Get<Ui::Group>();
    group->alpha = visible ? 1 : 0;
    group->blocksRaycasts = visible;
}

void AppIcon::RereshData() {
    const Ref<PromoManager> list = PromoManager::GetInstance();
    if (!list) return;
    if (isDefault) index = list->GetAppIndex();
    if (!SelectApp()) return;
    ClearPictures();

    list->DownloadAppData(index, [self = Ref(this), asked = index](bool icon, bool gif, bool) {
        // The answer may come after the icon has moved on. If app 3 was asked for and index is now
        // 4, the late picture is dropped.
        if (!self || self->index != asked) return;
        icon ? self->RefreshIcon() : gif ? self->RefreshGif() : self->RefreshBanner();
    });
}

/// The new app's pictures may never come, and the last one's must not stand in for them.
void AppIcon::ClearPictures() {
    SetVisible(false);
    if (gifImage) gifImage->Clear();
    nextIconAction.Kill();
    // The next IconAction must begin by fading the icon out, from the full alpha set below.
    fadeIn = false;
    Tween::Kill(iconImage);
    iconImage->color.a = 1;
}

bool AppIcon::SelectApp() {
    const Ref<PromoManager> list = PromoManager::GetInstance();
    // An index outside the list leaves curApp as it was.
    if (!list || index < 0 || index >= std::ssize(list->appList)) return false;
    curApp = list->appList[index];
    return true;
}

bool AppIcon::ShowName() {
    if (!Owner().IsActive() || !SelectApp()) return false;
    nameText->Get<Ui::Text>()->text = curApp->name;
    return true;
}

// `holder` is used after this method has returned, so it must be a member and not a local. The
// callback runs only for a picture that decoded; after a failed load the icon stays as it is.
void AppIcon::LoadPicture(const std::string& file, Owned<Sprite>& holder, Ref<Ui::Image> image) {
    StartRoutine(FileTool::IEGetSprite2dFromUrl(file, [this, &holder, image](Ref<Sprite> sprite) {
        holder.Reset(sprite);
        image->sprite = sprite;
        SetVisible(true);
    }));
}

void AppIcon::RefreshIcon() {
    if (!ShowName()) return;
    Log::Info("RefreshIcon:{}", index);
    if (newIconImage && isShowNewIcon) newIconImage->SetActive(PromoManager::IsNewApp(curApp->packageName));
    LoadPicture(curApp->iconPath, lastLoadIcon, iconImage);
}

void AppIcon::RefreshGif() {
    if (!isShowGif || !ShowName() || !gifImage->Play(curApp->gifPath)) return;
    SetVisible(true);
    // A second GIF answer must not start a second timer beside the running one.
    if (!nextIconAction.IsAlive()) IconAction();
}

void AppIcon::IconAction() {
    // The first call finds fadeIn false: the icon fades out over 1 second and the GIF has 5
    // seconds, fade included. The next call fades the icon in over 0.5 seconds and waits 2, and so
    // on.
    const bool showIcon = std::exchange(fadeIn, !fadeIn);
    Ui::Fade(iconImage, showIcon ? 1 : 0, showIcon ? 0.5f : 1).Unscaled();
    nextIconAction = Tween::After(this, showIcon ? 2 : 5, [this] { IconAction(); }).Unscaled();
}

void AppIcon::RefreshBanner() {
    if (!isShowGif || !ShowName() || !isBanner) return;
    const Ref<Object> banner = Owner().Parent();
    const Ref<Object> title = banner->Find("title"), info = banner->Find("Info"), touchArea = banner->Find("touchArea");
    if (!title || !info || !touchArea) return;

    SetVisible(false);
    title->Get<Ui::Text>()->text = curApp->name;
    info->Get<Ui::Text>()->text = curApp->description;
    Event<>& onClick = touchArea->Get<Ui::Button>()->onClick;
    // Without this, each refresh would add a subscription and one tap would open the store page
    // several times.
    onClick.UnsubscribeAll(this);
    onClick.Subscribe(this, &AppIcon::LinkToAppStore);
    LoadPicture(curApp->bannerPath, lastLoadBanner, banner->Get<Ui::Image>());
}

void AppIcon::LinkToAppStore() {
    // A name of up to three characters counts as no package, so such an app cannot be opened.
    if (!curApp || curApp->packageName.size() <= 3) return;
    if (PromoManager::IsNewApp(curApp->packageName)) {
        PromoManager::SetIsNewFasle(curApp->packageName);
        if (newIconImage) newIconImage->SetActive(false);
    }
    PlatformTool::Application_link(curApp->packageName);
}

void AdItem::RereshData() {
    appIcon->RereshData();
    // The app is chosen before RereshData returns, so the texts can be filled now while the
    // pictures are still on their way.
    if (const std::optional<AppData>& app = appIcon->GetCurApp()) {
        nameText->text = app->name;
        descripText->text = app->description;
    }
}

void AdHideButton::OnEnable() {
    // Asked only on enabling; a video that becomes available later shows up at the next enabling.
    AddCoinButton->SetActive(MorvekDremble::IsRewardedVideoAvailable("coin_mfzs"));
    RvButton->SetActive(MorvekDremble::IsRewardedVideoAvailable("skin"));
}

void UIShiny::OnStart() {
    // The enum's value picks the axis: Horizontal is 0 for x, Vertical is 1 for y.
    reach = rootImage->Frame().Size()[static_cast<int>(moveMethod)];
    offset = -reach;
    PlaceShine();
}

void UIShiny::OnFrame() {
    // At speed 5 the shine covers 500 units a second, so an image 300 wide is swept from -300 to
    // 300 in 1.2 seconds.
    offset += speed * 100 * Time::Delta();
    if (offset >= reach) offset = -reach;
    PlaceShine();
}

void UIShiny::PlaceShine() const {
    rightImage->Owner().SetLocalPosition((moveMethod == MoveMethod::Horizontal ? Math::Right : Math::Up) * offset);
}
