/*
 * Shows a timed run's clock while it lasts, then its result and reward. The race half dims a
 * target once the clock passes it. The result half takes the time and stars in OnNewPlayerTime,
 * decides there which docks and buttons show, and opens the panel after a delay. Coins on offer
 * wait in _coinQuantity until PlayCoinAnim or OnQuit takes them, and both set it to zero so that
 * they are paid once. Next and replay raise a level's index, while LEVEL_CHRONO_MODE holds its
 * number.
 */
#include "meta/LevelSelector/LevelSelectorEndGamePopup.h"

#include "economy/Shop/Shop.h"
#include "economy/items/CurrencyManager.h"
#include "economy/items/DelayedGrant.h"
#include "economy/items/Payments.h"
#include "economy/items/SkinManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/levels/LevelDatasSOBase.h"
#include "framework/settings/MenuSettings.h"
#include "interface/rewards/RewardManager.h"
#include "meta/LevelSelector/LevelSelectorManager.h"
#include "services/publisher/MorvekDremble.h"
#include "services/studio/QvDremble.h"

using namespace MorvekPackages::Tech::Items;
using MorvekPackages::Tool::Shop::Shop;
using Quorvane::Internal::Settings::UI::PanelSuccessSettings;

namespace {

constexpr int AllStars = 3;
constexpr int FramesBetweenReadings = 5;
constexpr float MissedAlpha = 0.35f;
constexpr float SecondsToPay = 2;

std::string TargetText(int stars, float seconds) {
    std::string text = "Target ";
    for (int i = 0; i < stars; ++i) text += "<sprite=0>";
    return fmt::format("{}:\n{:.2f}", text, seconds);
}

void SetShown(Ref<Ui::Group> dock, bool shown) {
    Tween::Kill(dock);
    dock->alpha = shown ? 1 : 0;
    dock->interactable = dock->blocksRaycasts = shown;
}

/// None unless this clearing is one that pays a skin, and one is left.
Ref<Skin> WinSkin(const LevelSelectorManager& manager) {
    // The count must already include the run just finished. With a separation of 30, counts of 1,
    // 31 and 61 go on, while 2 or 30 return nothing.
    if (manager.GetClearedLevelCount() % manager.SkinRewardLevelsSeparation != 1) return nullptr;
    const Ref<Skin> skin = Shop::Instance()->GetRandomSkinToUnlockForEvent(&typeid(PaymentChestRoom));
    // The skin is given here, before the popup shows it, so its claim button has only the view to
    // swap.
    if (skin) SkinManager::Instance()->CollectSkin(skin);
    return skin;
}

}  // namespace

void LevelSelectorLogoChronoParent::OnStart() {
    // Returning here leaves datas empty, which keeps ONLateUpdate idle in a normal race.
    if (!IN_CHRONO_MODE->value || LEVEL_CHRONO_MODE->value == LevelSelectorManager::NoLevel) return;
    datas = LevelSelectorManager::DatasOfLevel(LEVEL_CHRONO_MODE->value);
    textTargetTime2Stars->text = TargetText(2, datas->targetTime2());
    textTargetTime3Stars->text = TargetText(3, datas->targetTime3());
    textMyCurrentTime->text.clear();
}

void LevelSelectorLogoChronoParent::ONLateUpdate(bool gameHasStarted) {
    if (!datas || !gameHasStarted || Time::FrameCount() % FramesBetweenReadings != 0) return;
    textMyCurrentTime->text = fmt::format("Current:\n{:.2f}", CHRONO->value);
    if (datas->targetTime2() < CHRONO->value) textTargetTime2Stars->color.a = MissedAlpha;
    if (datas->targetTime3() < CHRONO->value) textTargetTime3Stars->color.a = MissedAlpha;
}

// The result

void LevelSelectorEndGamePopup::Setup() {
    UIPanelLevelEndInterface::Setup();
    const PanelSuccessSettings& settings = *PanelSuccessSettings::instance();
    uiBandeau->imagePanel->color = settings.panelSuccessMainColor;
    uiBandeau->imagePanelBorder->color = settings.panelSuccessBorderColor;
    if (uiBandeau->text) uiBandeau->text->color = settings.panelSuccessTextColor;
    uiBandeau->Owner().SetEuler(Math::Forward * settings.anglePanelSuccess);
}

void LevelSelectorEndGamePopup::OnNewPlayerTime(int seconds, bool newTarget, int stars) {
    // Two new stars give both. One new star goes on without a reward, as does a repeat of three. A
    // repeat of two gives neither, so the filler takes the next button's place.
    const bool goesOn = newTarget || stars == AllStars, rewarded = newTarget && stars != 1;
    _animateStars = goesOn;
    SetShown(RewardDock, rewarded);
    SetShown(AfterRewardDock, !rewarded);
    if (rewarded) OfferReward(stars);

    CurrentTime->text = fmt::format("{}s", seconds);
    ShowTimeToReach(stars);
    uiBandeau->Owner().SetActive(newTarget);
    for (int i = 0; i < std::ssize(BlackStars); ++i) BlackStars[i]->SetActive(i >= stars);
    for (int i = 0; i < std::ssize(YellowStars); ++i) YellowStars[i]->Owner().SetActive(i < stars);
    NextButton->SetActive(goesOn);
    for (const Ref<Object>& filler : NextFiller) filler->SetActive(!goesOn);

    // Unscaled, so the delay passes even when game time is slowed or stopped.
    Tween::After(this, PanelSuccessSettings::instance()->delay, [this] { ShowSuccessPanel(); }).Unscaled();
}

void LevelSelectorEndGamePopup::OfferReward(int stars) {
    const LevelSelectorManager& manager = *LevelSelectorManager::Instance;
    const Ref<Skin> skin = stars == AllStars ? WinSkin(manager) : nullptr;
    if (skin) {
        RewardSkin->sprite = skin->icon;
    } else {
        // A skin adds nothing here, since _coinQuantity stands for coins still owed and the skin
        // has already been given.
        _coinQuantity = stars == AllStars ? manager.ThreeStarsCoinReward : manager.TwoStarsCoinReward;
        RewardCoins->text = std::to_string(_coinQuantity);
    }
    RewardSkin->Owner().SetActive(static_cast<bool>(skin));
    SkinRewardButton->SetActive(static_cast<bool>(skin));
    RewardCoins->Owner().SetActive(!skin);
    CoinRewardButton->SetActive(!skin);
}

void LevelSelectorEndGamePopup::ShowTimeToReach(int stars) {
    TimeToReachPanel->SetActive(stars != AllStars);
    if (stars == AllStars) return;
    const LevelDatasSOBase& datas = *LevelSelectorManager::DatasOfLevel(LEVEL_CHRONO_MODE->value);
    // The index is the number of stars earned, so it picks the next target: 0 stars the first, 2
    // stars the third. Three would be out of range, hence the return above.
    const std::array targets{LevelDatasSOBase::targetTime1(), datas.targetTime2(), datas.targetTime3()};
    TimeToReach->text = fmt::format("{}s", std::nearbyint(targets.at(stars)));
}

void LevelSelectorEndGamePopup::ShowSuccessPanel() {
    DoAnimPanel();
    container->canvasGroup->alpha = 0;
    Ui::Fade(container->canvasGroup, 1, 0.3f);
    if (_animateStars) AnimateStars();
}

void LevelSelectorEndGamePopup::AnimateStars() {
    constexpr float Beat = 0.2f;
    const Tween stamping = Tween::Sequence(this);
    float at = 0;
    for (const Ref<Ui::Image>& star : YellowStars) {
        // The lit stars come first in the list, so the first unlit one ends the work.
        if (!star->Owner().IsActiveSelf()) break;
        star->Owner().SetLocalScale(Vec3(4));
        star->color = Color::White.WithAlpha(0);
        // The stars start at 0.2, 0.4 and 0.6 seconds. Each shrinks from four times its size to
        // 0.8 in one beat, and settles at full size from 0.3 seconds after its start.
        at += Beat;
        stamping.Insert(at, Tween::Scale(star->Owner(), Vec3(0.8f), Beat).Ease(Ease::OutBack))
            .Insert(at, Ui::Fade(star, 1, Beat))
            .Insert(at + 0.3f, Tween::Scale(star->Owner(), Vec3(1), 0.05f));
    }
}

// The reward

void LevelSelectorEndGamePopup::SwapView() {
    SetShown(RewardDock, false);
    AfterRewardDock->interactable = AfterRewardDock->blocksRaycasts = true;
    Ui::Fade(AfterRewardDock, 1, 0.5f);
}

void LevelSelectorEndGamePopup::OnNoThanksClicked() {
    SwapView();
    PlayCoinAnim(_coinQuantity);
}

void LevelSelectorEndGamePopup::OnClickedClaimX2() {
    // The answer comes later, so the callback checks for the popup before using it.
    const auto onAnswer = [self = Ref(this)](bool success) {
        if (self) self->OnRvSuccess(success);
    };
    QvDremble::ShowRewardedVideo(onAnswer, "");
}

void LevelSelectorEndGamePopup::OnRvSuccess(bool success) {
    // A failed video leaves the offer and its dock as they were, so the player can try again or
    // decline.
    if (!success) return;
    MorvekDremble::TrackCustomEvent("RV_Watched", {{"source", std::string("LevelSelectorEnd")}});
    SwapView();
    PlayCoinAnim(2 * _coinQuantity);
}

void LevelSelectorEndGamePopup::PlayCoinAnim(int quantity) {
    // Emptied before anything is paid, so a second call, or OnQuit, finds nothing left. With 100
    // on offer and a watched video, quantity is 200 while the spawn still gets 50.
    const int offered = std::exchange(_coinQuantity, 0);
    if (offered == 0) return;
    GrantCoinsAfter(SecondsToPay, quantity);
    RewardManager::SpawnUICoins(CoinOrigin, CoinDestination, CoinDestination, {}, true, false, offered / 2);
}

void LevelSelectorEndGamePopup::OnQuit() {
    // The stars are saved, so this offer would never come again.
    if (_coinQuantity > 0) CurrencyManager::Instance()->AddToMainCurrency(std::exchange(_coinQuantity, 0));
}

// The ways on

void LevelSelectorEndGamePopup::OnNextClicked() {
    MorvekDremble::ShowInterstitial([this] {
        // The number of the level just run is also the index of the one after it: after level 5
        // the search starts at index 5, which is level 6. Earlier levels are not looked at.
        const int next = LevelSelectorManager::Instance->GetNextLevelIndex(LEVEL_CHRONO_MODE->value);
        next == LevelSelectorManager::NoLevel ? OnBackClicked() : OnSpecificLevelSelected->Raise(next);
    });
}

void LevelSelectorEndGamePopup::OnReplayClicked() {
    MorvekDremble::ShowInterstitial([this] { OnSpecificLevelSelected->Raise(LEVEL_CHRONO_MODE->value - 1); });
}

void LevelSelectorEndGamePopup::OnBackClicked() {
    OnMainSceneWillBeReloaded->Raise();
    OnLevelSelectorOpened->Raise();
    MorvekDremble::ShowInterstitial();
}
