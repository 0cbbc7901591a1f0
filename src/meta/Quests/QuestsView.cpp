/*
 * Draws the quests screen from the state held by `QuestsManager` and sends the player's clicks
 * back to it. `Open` fills the texts, creates the lines once and then refreshes them; after a
 * claim or a skip the manager changes its slots first and `Refresh` redraws everything from them.
 * `ShowReward` goes the other way: the manager calls it to owe the coins and start their flight.
 * The home button shows itself only while quests are on and a manager exists.
 */
#include "meta/Quests/QuestsView.h"

#include "economy/items/CurrencyManager.h"
#include "economy/items/DelayedGrant.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/rewards/RewardManager.h"
#include "meta/Quests/QuestsManager.h"
#include "race/extras/QvLocalizationManager.h"
#include "services/ads/AdmobManager.h"
#include "services/popups/TipsEff.h"
#include "services/promotion/ResizeCrossPromo.h"
#include "services/publisher/MorvekDremble.h"

using namespace MorvekPackages::Tech::Items;
using Quorvane::Internal::Localization::QvLocalizationManager;

namespace {

constexpr const char* SkipPlacement = "ljkk_aseb";
constexpr float SecondsToPay = 1.5f;

std::string WithNumber(std::string text, float number) {
    constexpr std::string_view Placeholder = "{0}";
    // The search resumes where the number was put in, which cannot contain the placeholder, so the
    // loop ends.
    for (std::size_t at = text.find(Placeholder); at != std::string::npos; at = text.find(Placeholder, at)) {
        text.replace(at, Placeholder.size(), fmt::format("{}", number));
    }
    return text;
}

}  // namespace

void QuestUIElement::Refresh(int slot, const QuestState& state) {
    _index = slot;
    ClaimDock->SetActive(state.IsCompleted());
    // An unfinished quest shows its skip button only while a video is available; otherwise neither
    // dock is visible.
    DefaultDock->SetActive(!state.IsCompleted() && MorvekDremble::IsRewardedVideoAvailable(SkipPlacement));

    const QuestData& quest = *state.Data;
    const float objective = quest.ObjectiveParameter;
    // Capped so that progress past the objective does not overflow the bar. With 4 of 10 and a
    // parent 300 wide, the filler is 120 wide.
    const float share = std::min(1.f, state.Progress / objective);
    ProgressFiller->SetSize({share * ProgressParent->Size().x, ProgressFiller->Size().y});
    progressText->text =
        fmt::format("{} / {}", state.IsCompleted() ? objective : std::floor(state.Progress), objective);

    const std::string goal = QvLocalizationManager::Translate(quest.LongText);
    // With an objective of 1 no number is filled in, so such a text has to read well as it stands.
    Desc->text = objective == 1 ? goal : WithNumber(goal, objective);
    // The icons must stand in the order of `QuestType`; a type without one makes `at` throw.
    icon->sprite = iconOfType.at(static_cast<std::size_t>(quest.Type));
    RewardQuantity->text = std::to_string(QuestsManager::Instance->QuestRealPrice(quest));
}

void QuestUIElement::OnClaimClicked() {
    QuestsManager::Instance->Claim(_index);
    QuestsView::Instance()->Refresh();
}

// Starts a skip, which is paid only at the end of the chain: `OnVideoClosed`, when the video was
// earned, then `OnRVDone`, when that one succeeds. If no video starts, a tip is shown instead.
void QuestUIElement::OnSkipClicked() {
    const auto onClosed = [this](bool earned) { OnVideoClosed(earned); };
    if (QuenlithTools::WatchRewardedVideo(this, "video_get_quest_skip", onClosed)) return;

    // Looked up once and kept, because `HideTips` needs the same panel. The search depends on this
    // line sitting two levels below the panel's parent.
    if (!tips) tips = Owner().Parent()->Parent()->Find("TipsPanel5");
    TipsEff::Show(tips, QuenlithTools::VideoLoadingTip);
}

void QuestUIElement::OnVideoClosed(bool earned) {
    if (!earned || !MorvekDremble::IsRewardedVideoAvailable(SkipPlacement)) return;
    MorvekDremble::ShowRewardedVideo([this](bool success) { OnRVDone(success); }, SkipPlacement);
}

void QuestUIElement::OnRVDone(bool success) {
    if (!success) return;
    MorvekDremble::TrackCustomEvent("RV_Watched", {{"source", std::string("QuestSkip")}});
    QuestsManager::Instance->Skip(_index);
    QuestsView::Instance()->Refresh();
}

void QuestUIElement::HideTips() { TipsEff::Hide(tips); }

void QuestsView::Open() {
    const QuestsManager& manager = *QuestsManager::Instance;
    GlobalQuestDesc->text = WithNumber(QvLocalizationManager::Translate(manager.Config->GlobalQuestText),
                                       static_cast<float>(manager.Config->GlobalQuestQuantity));
    // Set at each opening, as the price follows the offline earnings level.
    GlobalQuestReward->text = std::to_string(manager.GlobalQuestRealPrice());
    // Has to precede `Refresh`, which only updates lines that exist.
    if (_UIElements.empty()) CreateElements();
    Refresh();
    Show("QuestsView::Open");
}

void QuestsView::CreateElements() {
    const QuestsManager& manager = *QuestsManager::Instance;
    while (_UIElements.size() < manager.CurrentSave().CurrentQuests.size()) {
        _UIElements.push_back(Instantiate(QuestUIElementTemplate, QuestsParent->Owner()));
    }
    while (std::ssize(_globalQuestElements) < manager.Config->GlobalQuestQuantity) {
        _globalQuestElements.push_back(Instantiate(DefaultGlobalQuestToggle, GlobalQuestToggleParent->Owner()));
        _globalQuestElements.back()->Owner().SetActive(true);
    }
}

void QuestsView::Refresh() {
    const QuestsManager& manager = *QuestsManager::Instance;
    const QuestsSave& save = manager.CurrentSave();
    // Relies on the number of slots staying the same after the lines are made; the manager
    // replaces a quest in place.
    for (int i = 0; i < std::ssize(_UIElements); ++i) _UIElements[i]->Refresh(i, save.CurrentQuests[i]);
    for (int i = 0; i < std::ssize(_globalQuestElements); ++i) {
        // With a progress of 2 out of 5, the first two marks are done.
        _globalQuestElements[i]->sprite = i < save.GlobalQuestProgress ? DoneSprite : UndoneSprite;
    }
    const bool earned = save.GlobalQuestProgress >= manager.Config->GlobalQuestQuantity;
    GlobalQuestClaimDock->SetActive(earned);
    GlobalQuestDefaultDock->SetActive(!earned);
}

void QuestsView::ShowReward(int amount) {
    if (RewardManager::instance) RewardManager::instance->CancelCurrentAnim();
    // This is what pays. The landing callback below only announces that the currency changed.
    GrantCoinsAfter(SecondsToPay, amount);
    const auto onLanded = [] { CurrencyManager::Instance()->OnCurrencyChangedInvoker1(); };
    RewardManager::SpawnUICoins(CoinParent, CoinDestination, CoinDestination, onLanded, true, false, amount);
}

// The manager does not check the progress here; the protection is that `Refresh` shows the claim
// dock only when the quantity is reached.
void QuestsView::ClaimGlobalReward() {
    QuestsManager::Instance->ClaimGlobalQuest();
    Refresh();
}

void QuestsView::Close() {
    Hide();
    // Counterpart of the `false` raised in `DisplayQuests`.
    ResizeCrossPromo::PushItemEvent.Raise(true);
}

void QuestsView::ValidateQuests() {
    QuestsManager& manager = *QuestsManager::Instance;
    for (const QuestState& slot : manager.CurrentSave().CurrentQuests) {
        // Adds 100 to each quest whose `SecondaryParameter` is below 100. Two slots of one type
        // each get it twice, as the event reaches both.
        manager.TriggerEventWithSecondaryParameter(slot.Data->Type, 100, 100);
    }
}

// The flags alone are not enough: `Instance` is null when no manager is awake.
bool QuestsButton::IsAvailable() const { return QuestsManager::IsSwitchedOn() && QuestsManager::Instance; }

void QuestsButton::ShowButton() {
    const bool shown = !gameHasStarted->value && IsAvailable();
    // Asked only when shown, because `Instance` may be null otherwise.
    if (shown) Notification->SetActive(QuestsManager::Instance->HasQuestToClaim());
    SetShown(shown);
}

void QuestsButton::DisplayQuests() {
    MorvekDremble::TrackCustomEvent("OpenQuests");
    Notification->SetActive(false);
    questsView->Get<QuestsView>()->Open();
    ResizeCrossPromo::PushItemEvent.Raise(false);
}

// The button may have appeared before the flags were ready, so it is withdrawn here when quests
// turn out to be off.
void QuestsButton::OnABTesstInitialized() {
    if (!QuestsManager::IsSwitchedOn()) Owner().SetActive(false);
}
