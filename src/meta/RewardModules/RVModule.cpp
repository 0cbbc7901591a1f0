/*
 * Draws a prize, pays it, and offers a video to multiply it. `DrawPrize` picks an id and marks the
 * prize as due; `CollectReward` clears that mark, collects skins directly and turns other items
 * into grants paid by particles or by a timer. If the module is disabled while a prize is still
 * due, the prize is paid on the spot. Show and pick counters in the preferences decide which
 * override rules apply to a draw. `MultiplierModule` runs the collection twice at most in its
 * normal course: once for the prize, once for the video.
 */
#include "meta/RewardModules/RVModule.h"

#include "economy/items/CurrencyManager.h"
#include "economy/items/DelayedGrant.h"
#include "economy/items/ItemClaimer.h"
#include "economy/items/ItemManager.h"
#include "economy/particles/ItemParticlesAnimator.h"
#include "framework/save/BinaryPrefs.h"
#include "framework/time/TimeManager.h"
#include "meta/RewardModules/RVWrapper.h"
#include "services/publisher/Buttons.h"
#include "services/publisher/MorvekDremble.h"
#include "services/remote/RemoteConfigManager.h"

using namespace MorvekPackages::Tech;
using namespace MorvekPackages::Tech::Items;

namespace {

/// Real seconds, about as long as the coins are in the air.
constexpr float GrantDelay = 2;
constexpr float LingerSeconds = 0.5f;

}  // namespace

/// Coins on their way to the purse. They hold on to nothing of the module or its scene.
struct RVModule::Grant {
    // `unpaid` only shrinks, and whoever pays takes from it, so particles and timer together never
    // exceed the amount.
    int itemId = 0;
    int unpaid = 0;
    Ref<Currency> purse = CurrencyManager::Instance()->MainCurrency();

    void Pay(int most) {
        const int coins = std::min(most, unpaid);
        unpaid -= coins;
        if (coins > 0 && purse) purse->Add(coins, true);
    }
    void PayRest() { Pay(unpaid); }
};

// Without a dot `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
std::string RVModule::ClassName() const {
    const std::string_view name = FullName();
    return std::string(name.substr(name.rfind('.') + 1));
}

// Characters at even and odd positions feed separate halves, and a zero character ends the text.
// For "a" the first half becomes 5381 * 33 = 177573, then 177604 after the xor with 97. Unsigned
// arithmetic is needed, since overflow is expected and must wrap.
int RVModule::Hash(std::string_view text) {
    std::array<std::uint32_t, 2> halves{5381, 5381};
    for (std::size_t i = 0; i < text.size() && text[i] != 0; ++i) {
        halves[i % 2] = (halves[i % 2] * 33) ^ static_cast<unsigned char>(text[i]);
    }
    return static_cast<int>(halves[0] + halves[1] * 1566083941U);
}

// Coming and going

void RVModule::OnWake() {
    if (!data) Log::Error("Data is null. Make sure all the field of {} are filled", Owner().name);
    // Runs before the picker is built, so that the picker starts from the remote values.
    ApplyRemoteSettings();
    rewardPicker = ::RewardPicker(data);
}

// Leaves the local settings in place unless the items are initialized and remote settings are
// enabled.
void RVModule::ApplyRemoteSettings() {
    const Ref<ItemManager> items = ItemManager::Instance();
    if (!items || !items->IsInitialized() || !VirnelSettings::Data()->IsRemoteConfigsEnable) return;

    const RemoteConfigManager& remote = *RemoteConfigManager::Instance();
    if (const auto record = data ? remote.GetItem<RewardPickerServer>(data->id) : nullptr) data->Initialize(*record);
    if (!overrides) return;
    // The remote rules replace the local list as a whole, even when there are none.
    overrides->list.clear();
    for (const auto& rule : remote.GetItems<PickingException>()) overrides->list.push_back(*rule);
}

void RVModule::OnStart() {
    // The show count survives from one session to the next within a day, while the pick count
    // below starts anew each time.
    if (Times::TimeManager::DailySessionCount() <= 1) BinaryPrefs::SetInt(CounterKey(ShowCountKey), 0);
    BinaryPrefs::SetInt(CounterKey(PickCountKey), 0);
    itemManager = ItemManager::Instance();
}

void RVModule::OnDisable() {
    // Covers a prize that was drawn but not collected before the module went away.
    PayPrizeAtOnce();
    AnalyticsComponent::OnDisable();
}

void RVModule::OnShow() {
    CountOne(ShowCountKey);
    SetState(RVModuleState::Idle);
}

void RVModule::OnHide() {
    SetState(RVModuleState::Hidden);
    buttonHub->Hide();
}

void RVModule::SetState(RVModuleState next) {
    // The new state is stored before listeners hear of it, and setting the same state again stays
    // silent.
    if (std::exchange(state, next) != next) StateChanged.Raise(next);
}

void RVModule::CountOne(const char* suffix) const {
    const std::string key = CounterKey(suffix);
    // Adding 1.0 makes the sum a double, so a counter at its maximum stays there and does not
    // overflow.
    BinaryPrefs::SetInt(key, Math::SaturateToInt(BinaryPrefs::GetInt(key) + 1.0));
}

Routine RVModule::HideWithDelay(float seconds) {
    co_await WaitSeconds(seconds);
    RVWrapper::Instance()->Hide();
}

// Drawing

void RVModule::Play() {
    // Only an idle module draws, so pressing again during play has no effect.
    if (state == RVModuleState::Idle) DrawPrize(false);
}

void RVModule::DrawPrize(bool removePickedElement) {
    rewardsId = Pick(1, removePickedElement);
    prizeIsDue = true;
    SetState(RVModuleState::Playing);
}

void RVModule::Abandon() {
    // Clearing the mark keeps `OnDisable` from paying the abandoned prize.
    prizeIsDue = false;
    StartRoutine(HideWithDelay(onHideDelay));
}

std::vector<int> RVModule::Pick(int count, bool removePickedElement) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        // Counted before the rules are read, so a rule with a `pickCount` of 1 applies to the
        // first pick.
        CountOne(PickCountKey);
        int id = NoId;
        std::vector<int> exclusions;
        UpdateOverrides(id, exclusions);

        if (id == NoId) {
            rewardPicker.SetupCandidates(exclusions);
            id = rewardPicker.PickOne(removePickedElement);
        } else if (removePickedElement) {
            // A forced id bypasses `PickOne`, so it has to be recorded here to count as picked.
            rewardPicker.AddToAlreadyPicked(id);
        }
        ids.push_back(id);
    }
    return ids;
}

// The first matching inclusive rule wins and ends the search; exclusions found before it are then
// ignored by `Pick`. A negative count in a rule matches any count, so a `pickCount` of 2 with a
// `showCount` of -1 applies to the second pick at every show. Rules for rewards already picked are
// passed over.
void RVModule::UpdateOverrides(int& inclusion, std::vector<int>& exclusions) const {
    inclusion = NoId;
    exclusions.clear();
    if (!overrides) return;

    const int shows = BinaryPrefs::GetInt(CounterKey(ShowCountKey));
    const int picks = BinaryPrefs::GetInt(CounterKey(PickCountKey));
    const auto matches = [](int wanted, int count) { return wanted < 0 || wanted == count; };
    for (const PickingException& rule : overrides->list) {
        if (rewardPicker.IsAlreadyPicked(rule.rewardId)) continue;
        if (!matches(rule.pickCount, picks) || !matches(rule.showCount, shows)) continue;
        if (rule.isInclusive) {
            inclusion = rule.rewardId;
            return;
        }
        exclusions.push_back(rule.rewardId);
    }
}

// Paying

bool RVModule::DefineReward() {
    // Only the first drawn id is paid.
    pack = itemManager && !rewardsId.empty() ? itemManager->GetPack(rewardsId.front()) : nullptr;
    // A copy, so that `CollectReward` can scale the amounts without changing the pack.
    receivedContents = pack ? pack->contents : std::vector<PackContent>();
    return !receivedContents.empty();
}

bool RVModule::HoldsCurrency() const {
    return std::ranges::any_of(receivedContents, [this](const PackContent& content) {
        return static_cast<bool>(itemManager->GetItem(content.id).As<Currency>());
    });
}

bool RVModule::CollectReward(int multiplier) {
    // Cleared before anything is paid, so that a later `OnDisable` cannot pay the same prize
    // again.
    prizeIsDue = false;
    if (!DefineReward()) return false;
    // The listeners must be in place before the first coin animation starts.
    if (HoldsCurrency()) ListenToParticles(true);
    rvType = multiplier >= 2 ? RewardedVideoType::MultiplyReward : RewardedVideoType::GetReward;

    // A pack that offers skins renames itself when one is collected.
    const std::string packName = pack->packName;
    // The video pays what is missing from the multiple, since the plain prize is collected first.
    // With 100 coins and a multiplier of 3, `Collect(1)` pays 100 and the video 200, which makes
    // 300.
    const double factor = std::max(1, multiplier - 1);
    bool paidAny = false;
    for (PackContent& content : receivedContents) {
        content.amount = Math::SaturateToInt(content.amount * factor);
        paidAny |= CollectPackContent(content, pack->id);
    }
    packCollected.Raise(pack->id, packName, ClassName());
    return paidAny;
}

bool RVModule::CollectPackContent(const PackContent& content, int packId) {
    const Ref<Item> item = itemManager->GetItem(content.id);
    if (!item) return false;

    // A skin is owned at once, but `OnRewardCollected` waits for the player's click. Anything else
    // is paid later, along with its animation.
    if (item.As<Skin>()) {
        itemClaimer->OnClicked.Subscribe(this, &RVModule::OnSkinClaim);
        item->Collect(content.amount);
        itemClaimer->ShowItem(item);
    } else {
        PayLater(content);
        RVWrapper::Instance()->InternalCurrencyAnimation(content.amount);
    }
    itemCollected.Raise(item->id, packId, item->itemName, content.amount, ClassName());
    return true;
}

void RVModule::PayLater(const PackContent& content) {
    std::erase_if(*grants, [](const auto& grant) { return grant->unpaid == 0; });
    const auto grant = grants->emplace_back(std::make_shared<Grant>(Grant{content.id, content.amount}));
    ++animationCount;
    // The callback shares ownership of the grant and checks the module first, so the coins arrive
    // even if the module is gone by then. `PayRest` adds only what particles have not yet brought.
    GrantAfter(GrantDelay, [module = Ref(this), grant] {
        if (module) Log::Guard([&] { module->OnGroupCompleted(); });
        grant->PayRest();
    });
}

// Pays without animation, delay or multiplier, but raises the same events as a normal collection.
// The exchange makes a second call do nothing.
void RVModule::PayPrizeAtOnce() {
    if (!std::exchange(prizeIsDue, false) || !DefineReward()) return;

    const std::string packName = pack->packName;
    for (const PackContent& content : receivedContents) {
        const Ref<Item> item = itemManager->GetItem(content.id);
        if (!item) continue;
        if (item.As<Skin>()) {
            item->Collect(content.amount);
        } else {
            Grant{content.id, content.amount}.PayRest();
        }
        itemCollected.Raise(item->id, pack->id, item->itemName, content.amount, ClassName());
    }
    packCollected.Raise(pack->id, packName, ClassName());
}

void RVModule::ListenToParticles(bool on) {
    const Ref<ItemParticlesAnimator> particles = ItemParticlesAnimator::Instance();
    if (!particles) return;
    // Dropping old subscriptions first keeps repeated calls from counting each particle twice.
    particles->ItemGrouped.UnsubscribeAll(this);
    particles->OnGroupedCompleted.UnsubscribeAll(this);
    if (!on) return;
    particles->ItemGrouped.Subscribe(this, &RVModule::OnItemGrouped);
    particles->OnGroupedCompleted.Subscribe(this, &RVModule::OnGroupCompleted);
}

void RVModule::OnSkinClaim() {
    itemClaimer->OnClicked.UnsubscribeAll(this);
    OnRewardCollected.Raise();
}

// With a ratio of 0.3, each particle brings 4 coins, 3.33 rounded up; `Pay` limits the last one to
// what is left.
void RVModule::OnItemGrouped(Particle particle) {
    // What a particle brings comes out of what is owed, so that anyone's burst can only bring a payment forward.
    const int share = Math::SaturateToInt(std::ceil(1.0 / animationQuantityRatio));
    // Walks a copy, so the loop stays valid if a payment leads to `PayLater`, which changes the
    // list.
    for (const auto& grant : std::vector(*grants)) {
        if (grant->itemId == particle->itemAnimationData->itemId) grant->Pay(share);
    }
}

void RVModule::OnGroupCompleted() {
    // Both the particles and the timer in `PayLater` count down here, so the count can pass zero
    // and is reset below.
    if (--animationCount > 0) return;
    animationCount = 0;
    ListenToParticles(false);
    OnRewardCollected.Raise();
}

// The video

void RVModule::DisplayRVButton() { buttonHub->Show(VideoState); }

void RVModule::RVCompleted(bool completed) {
    onRVCompleted.Raise(*this, completed);
    if (completed) {
        MorvekDremble::TrackCustomEvent("RV_Watched", {{"source", Owner().name}});
        OnRVCompleted();
    } else {
        OnRVFailed();
        StartRoutine(HideWithDelay(onHideDelay));
    }
}

void MultiplierModule::Complete() {
    // Does nothing once the prize has been collected or abandoned.
    if (prizeIsDue) Collect(1);
}

void MultiplierModule::OnRVCompleted() {
    Collect(rewardMultiplier);
    buttonHub->Hide();
}

void MultiplierModule::Collect(int multiplier) {
    // Removed before collecting and added again only on success, so there is never a second
    // subscription, and an abandoned prize leaves none behind.
    OnRewardCollected.Unsubscribe(this, &MultiplierModule::RewardCollected);
    if (!CollectReward(multiplier)) return Abandon();
    OnRewardCollected.Subscribe(this, &MultiplierModule::RewardCollected);
}

void MultiplierModule::RewardCollected() {
    // `OnGroupCompleted` may raise the event more than once for a collection; only the first
    // counts.
    OnRewardCollected.Unsubscribe(this, &MultiplierModule::RewardCollected);
    // The first payment of a currency leads to the video offer. After the video the state is
    // already `Complete`, so the second payment closes the module, as does a prize of skins alone.
    // A hidden module does neither.
    if (State() == RVModuleState::Playing && HoldsCurrency()) {
        SetState(RVModuleState::Complete);
        DisplayRVButton();
    } else if (State() == RVModuleState::Playing || State() == RVModuleState::Complete) {
        StartRoutine(HideWithDelay(LingerSeconds));
    }
}
