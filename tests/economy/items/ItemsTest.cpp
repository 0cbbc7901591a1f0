/*
 * Checks how currencies, prices, packs and skins change, what they announce and what they leave in
 * storage. Assets are made first, StartManagers then builds the managers that register and load
 * them, and a test acts on an asset or a manager and looks at the live value, the events heard or
 * the stored record. The assets outlive a rebuild of the managers, so a test that wants to prove a
 * load must spoil the live value first. One test forks child processes and kills them partway
 * through a purchase, to see what a next start would find on disk.
 */
#include <set>

#include <sys/wait.h>

#include "economy/items/CurrencyCounter.h"
#include "economy/items/CurrencyManager.h"
#include "economy/items/ItemManager.h"
#include "economy/items/PaymentPicker.h"
#include "economy/items/SkinManager.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/save/BinaryPrefs.h"
#include "framework/time/TimeManager.h"
#include "platform/Journal.h"
#include "services/abtest/ABTestHandler.h"
#include "support/EngineTest.h"
#include "support/StorageFaults.h"

namespace {

using namespace MorvekPackages::Tech;
using namespace MorvekPackages::Tech::Items;
using testing::ElementsAre;

constexpr double Infinity = std::numeric_limits<double>::infinity();

class Possessions : public EngineTest {
protected:
    Possessions() { BinaryPrefs::SetInt(Times::TimeManager::SessionCountKey, 1); }

    template <class T>
    static Ref<T> New(int id) {
        // The number serves as asset name and as id, and the id as text is also the storage key:
        // currency 1 is saved under "1", skin 100 under "100".
        const Ref<T> asset = Assets::Create<T>("Data/" + std::to_string(id));
        asset->id = id;
        return asset;
    }

    /// As a load of the start-up scene does.
    void StartManagers() {
        Destroy(managers);
        // The frames between let the old managers go before new ones appear, so two sets never run
        // side by side. On the first call there is nothing to destroy yet.
        RunFrames();
        managers = Object::Create("Managers");
        managers->Add<ItemManager>();
        // Only coins are registered here, so a currency that a test makes for itself is unknown to
        // the manager.
        managers->Add<CurrencyManager>()->currencies = {coins};
        skins = managers->Add<SkinManager>();
        RunFrames();
    }

    Ref<PaymentCurrency> NewPayment(double cost, float multiplier) const {
        const Ref<PaymentCurrency> payment = Assets::Make<PaymentCurrency>();
        // The id is fixed, so all payments made here share one purchase record under "page".
        payment->id = "page";
        payment->currency = coins;
        payment->cost = cost;
        payment->costMultiplier = multiplier;
        return payment;
    }

    template <class T>
    static T OnDisk(const std::string& key) {
        // Fails with an exception if the key holds no object or a record of another kind, and
        // hands back a copy that later saves do not alter.
        return dynamic_cast<T&>(*std::get<std::shared_ptr<SavedRecord>>(BinaryPrefs::GetObject(key)));
    }

    Ref<Currency> coins = New<Currency>(1);
    Ref<Object> managers;
    Ref<SkinManager> skins;
};

TEST(ShortNumbers, KeepThreeDigitsAndNameTheThousands) {
    // Below 1 the result is "0", and up to a thousand halves round up, so 999.5 already becomes
    // "1.00k". Above that digits are cut, not rounded: 1999 gives "1.99k". After the single
    // letters come pairs, and 26 steps of a thousand lie between "aa" at 1e123 and "ba" at 1e201.
    const std::vector<std::pair<double, std::string>> cases{
        {-5, "0"},        {0.99, "0"},      {1.5, "2"},        {2.5, "3"},        {999, "999"},
        {999.5, "1.00k"}, {1999, "1.99k"},  {12345, "12.3k"},  {123456, "123k"},  {1e6, "1.00m"},
        {1e23, "100u"},   {1e120, "1.00Z"}, {1e123, "1.00aa"}, {1e201, "1.00ba"}, {Infinity, "Inf"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ExtensionMethodsDouble::ToShortString(value), text) << value;
}

TEST_F(Possessions, ACurrencyMovesWholeUnitsWithinItsLimits) {
    std::string heard;
    coins->OnCurrencyAdded.Bind([&] { heard += "added "; });
    coins->OnCurrencyRemovedSuccess.Bind([&] { heard += "removed "; });
    coins->OnCurrencyRemovedFailed.Bind([&] { heard += "refused "; });
    coins->OnCurrencyChanged.Bind([&] { heard += "changed "; });
    // exchange empties the log as it is read, so each outcome shows only the events since the last
    // one.
    const auto outcome = [&] { return fmt::format("{}{}", std::exchange(heard, ""), coins->currentAmount); };
    coins->maxAmount = 10;

    // With false, an addition is neither announced nor stored, which is why key "1" does not exist
    // yet. The 4.9 is cut to 4.
    coins->Add(4.9, false);
    EXPECT_EQ(outcome(), "4");
    EXPECT_FALSE(BinaryPrefs::HasKey("1"));
    // A negative addition acts as a removal and is announced despite the false. The 2.7 is cut to
    // 2, leaving 2.
    coins->Add(-2.7, false);
    EXPECT_EQ(outcome(), "removed changed 2");
    coins->Remove(3);
    EXPECT_EQ(outcome(), "refused 2");
    coins->Add(50);
    EXPECT_EQ(outcome(), "added changed 10");
    coins->SetValue(-5);
    EXPECT_EQ(outcome(), "changed 0");
    // Setting a value keeps its fraction, but a removal still takes whole units: 4.5 less 4 leaves
    // 0.5.
    coins->SetValue(4.5);
    coins->Remove(4.9);
    EXPECT_EQ(outcome(), "changed removed changed 0.5");
}

TEST_F(Possessions, TheStartingAmountNeverReplacesASavedOne) {
    coins->defaultAmount = 20;
    StartManagers();
    EXPECT_EQ(coins->currentAmount, 20);

    CurrencyManager::Instance()->AddToCurrency(100, 1);
    // Clears the live amount, so the 120 found after the restart can only come from storage: 20 to
    // start with plus the 100 added.
    coins->currentAmount = 0;
    StartManagers();
    EXPECT_EQ(coins->currentAmount, 120);
}

TEST_F(Possessions, NonsenseFromOutsideIsIgnored) {
    coins->defaultAmount = coins->currentAmount = 5;
    coins->maxAmount = 50;
    const Ref<PaymentCurrency> payment = NewPayment(5, 2);

    // Each bad number is tried as a server setting, a saved amount and a price. All must keep
    // their old values, so the price after one purchase is still 5 times 2, or 10. Nothing is
    // reset between rounds, so a value that slips in also spoils the next ones.
    for (const double nonsense : {-1.0, Infinity, std::nan("")}) {
        CurrencyServer remote;
        remote.id = 1;
        remote.defaultAmount = remote.maxAmount = nonsense;
        coins->Initialize(remote);
        SavedCurrency saved;
        saved.value = nonsense;
        coins->LoadFrom(saved);
        PaymentCurrencyServer price;
        price.cost = nonsense;
        price.costMultiplier = static_cast<float>(nonsense);
        payment->Initialize(price);

        EXPECT_THAT(
            (std::vector<double>{coins->defaultAmount, coins->maxAmount, coins->currentAmount, payment->GetPrice(1)}),
            ElementsAre(5, 50, 5, 10));
    }
}

TEST_F(Possessions, ARecordAppliesOnlyToItsOwnKindAndNamesOnlyLoadedSprites) {
    SkinServer ofASkin;
    ofASkin.itemName = "Fox";
    coins->Initialize(ofASkin);
    EXPECT_EQ(coins->itemName, "");

    CurrencyServer record;
    record.image = "key";
    record.color = "#f00";
    coins->Initialize(record);
    // The sprite has not been loaded yet, so the icon stays empty while the colour from the same
    // record is applied. Once the sprite is loaded, the same record finds it.
    EXPECT_FALSE(coins->icon);
    EXPECT_EQ(coins->color, Color::Red);

    const Ref<Sprite> key = Sprite::Load("Sprites/key");
    coins->Initialize(record);
    EXPECT_EQ(coins->icon, key);
}

TEST_F(Possessions, ARewardPaysWhatItHeldEvenIfRefilledMeanwhile) {
    const Ref<Skin> fox = New<Skin>(100);
    const Ref<Reward> reward = New<Reward>(1000);
    reward->contents = {{1, 30}, {404, 1}, {100, 1}};
    // This listener runs while the reward is being paid and overwrites its contents with an id
    // that nothing has. The fox comes after the coins in the list, so it is only collected if
    // Collect works from the contents as they were at the start. The 404 entry in the original
    // list must be skipped too.
    coins->OnCurrencyAdded.Bind([reward] { reward->contents.assign(3, {404, 1}); });
    StartManagers();
    Ref<Pack> announced;
    ItemManager::Instance()->OnPackCollectSuccessful.Bind([&](Ref<Pack> pack) { announced = pack; });

    ItemManager::Instance()->GetPack(1000)->Collect();
    EXPECT_EQ(coins->currentAmount, 30);
    EXPECT_TRUE(fox->isCollected);
    EXPECT_EQ(announced, reward);
}

TEST_F(Possessions, APackKeepsItsContentsUnlessTheRecordsAreSound) {
    const Ref<Reward> reward = New<Reward>(1000);
    reward->contents = {{1, 30}};
    PackServer record;
    record.contentIds = {1, 100};
    // One amount for two ids, then a negative amount: either makes the whole record unusable, and
    // the reward's own 30 coins are returned.
    for (const std::vector<int>& amounts : {std::vector{5}, std::vector{-5, 1}}) {
        record.contentAmounts = amounts;
        EXPECT_THAT(reward->GetContentFromServer(record), ElementsAre(PackContent{1, 30}));
    }
    record.contentAmounts = {5, 1};
    EXPECT_THAT(reward->GetContentFromServer(record), ElementsAre(PackContent{1, 5}, PackContent{100, 1}));
}

TEST_F(Possessions, ASkinReachesTheDiskAtOnceWithTheCoinsThatPaidForIt) {
    const Ref<Skin> fox = New<Skin>(100);
    StartManagers();
    int selections = 0;
    skins->OnSkinSelected.Bind([&] { ++selections; });

    coins->Add(7);
    skins->CollectSkin(fox);
    // Both calls are repeated to show that the second does nothing: one analytics entry and one
    // selection are expected in all. No save is forced here, so the stored records come from the
    // calls themselves.
    skins->CollectSkin(fox);
    fox->SetIsUsed(true);
    fox->SetIsUsed(true);
    EXPECT_THAT(Journal::Take(Journal::Kind::Analytics), ElementsAre(testing::HasSubstr("Skin_Unlocked")));
    EXPECT_TRUE(OnDisk<SavedSkin>("100").isUsed);
    EXPECT_EQ(OnDisk<SavedCurrency>("1").value, 7);

    // Losing a skin also takes it off, and that does not count as a selection.
    skins->LoseSkin(fox);
    EXPECT_FALSE(OnDisk<SavedSkin>("100").isCollected);
    EXPECT_FALSE(OnDisk<SavedSkin>("100").isUsed);
    EXPECT_EQ(selections, 1);
}

TEST_F(Possessions, AKillAnywhereInAPurchaseLeavesThePriceAndTheSkinTogether) {
    const Ref<Skin> fox = New<Skin>(100);
    const Ref<PaymentCurrency> payment = NewPayment(10, 1);
    coins->SetValue(100);
    StartManagers();
    // Everything has to be on disk before the files are copied, because each round below starts
    // from that copy.
    BinaryPrefs::ForceSave();
    Files::Flush();
    std::map<std::string, std::string> before;
    for (const std::string& name : Files::List(dataFolder.path)) before[name] = *Files::Read(dataFolder.path / name);

    // What the next start finds: the coins, whether the skin is owned, and the purchases made.
    const auto saved = [&] {
        // Reopens the folder and reads the prefs again, so the values come from the files and not
        // from memory. A missing skin record counts as not owned, a missing purchase record as 0.
        EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
        BinaryPrefs::RunOnStart();
        const auto skin = BinaryPrefs::GetClass<SavedSkin>("100");
        const auto purchases = BinaryPrefs::GetClass<SavedPaymentCurrency>("page");
        return fmt::format("{} {} {}", BinaryPrefs::GetClass<SavedCurrency>("1")->value, skin && skin->isCollected,
                           purchases ? purchases->numberOfPurchaseDone : 0);
    };
    std::set<std::string> outcomes;
    for (int call = 1;; ++call) {
        std::filesystem::remove_all(dataFolder.path);
        for (const auto& [name, bytes] : before) Files::Write(dataFolder.path / name, bytes);
        // The purchase happens in the child only, so the parent's coins and skin are untouched for
        // the next round.
        const pid_t child = fork();
        if (child == 0) {
            StorageFaults::KillBefore(call);
            payment->Purchase();
            skins->CollectSkin(fox);
            // _Exit skips the exit handlers and static destructors the child inherited, so it
            // cannot run the parent's clean-up or report test results.
            std::_Exit(Files::Flush() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        outcomes.insert(saved());
        // A child that ended by itself was never killed, so every earlier storage call has had its
        // turn and the loop is done. The limit of 50 stops a test that never gets there.
        if (!WIFSIGNALED(status)) break;
        ASSERT_LT(call, 50);
    }
    // Only two states may be found: nothing bought, or 10 coins paid, the skin owned and one
    // purchase counted. The set sorts as text, which puts "100" before "90".
    EXPECT_THAT(outcomes, ElementsAre("100 false 0", "90 true 1"));
}

TEST_F(Possessions, SkinsUnlockAtStartUnlessDisabled) {
    const Ref<Skin> gift = New<Skin>(100), retired = New<Skin>(101);
    gift->unlockAtStart = retired->unlockAtStart = true;
    retired->enabled = false;
    // The listener asks the manager for the skin during the unlock, so the manager must have its
    // list ready before it starts unlocking.
    gift->onSkinPurchasedSuccessfully.Bind([&] { EXPECT_EQ(skins->GetSkin(100), gift); });
    StartManagers();

    EXPECT_THAT(skins->GetSkins(), ElementsAre(gift));
    EXPECT_TRUE(gift->isCollected);
    EXPECT_FALSE(retired->isCollected);
}

TEST_F(Possessions, APriceRisesWithEachPurchaseAndIsNeverNegative) {
    const Ref<PaymentCurrency> payment = NewPayment(10, 1.25f);
    // Of 22 coins the first purchase takes 10, and the remaining 12 fall short of 12.5. One more
    // coin makes 13, and since only whole units are removed, 12 go and 1 is left.
    coins->SetValue(22);
    payment->Purchase();
    EXPECT_EQ(payment->Price(), 12.5);
    EXPECT_FALSE(payment->IsAvailable());

    coins->Add(1);
    payment->Purchase();
    EXPECT_EQ(coins->currentAmount, 1);
    EXPECT_EQ(BinaryPrefs::GetClass<SavedPaymentCurrency>("page")->numberOfPurchaseDone, 2);
    // With a multiplier below 1, the price after nine purchases stops at exactly 0.
    EXPECT_EQ(NewPayment(10, 0.5f)->GetPrice(9), 0);
}

TEST_F(Possessions, ThePriceListRepeatsItsLastEntryAndMustHaveOne) {
    ABTestHandler::instance = Object::CreateTemplate("Flags")->Add<ABTestHandler>();
    ABTestHandler::instance->_ABT_160_SHOP_PRICES = Assets::Make<GlobalBool>();
    ABTestHandler::instance->_ABT_160_SHOP_PRICES->value = true;
    const Ref<PaymentCurrency> payment = NewPayment(10, 2);
    // With the flag on, the price comes from the list, and an empty list is an error with no
    // fallback to cost and multiplier. The count is a position from 0, so 1 gives 200 and 5, past
    // the end, gives the last entry.
    EXPECT_THROW(payment->Price(), std::logic_error);

    payment->Prices = {100, 200, 500};
    EXPECT_EQ(payment->GetPrice(1), 200);
    EXPECT_EQ(payment->GetPrice(5), 500);
}

TEST_F(Possessions, APriceButtonLocksWhenCoinsRunOutAndTellsWhy) {
    const Ref<Object> area = Object::Create("Area");
    // The cover is a sibling of the button and is never handed to it, so its name and place in the
    // tree matter.
    const Ref<Object> cover = area->AddChild("testButton");
    const Ref<PaymentButton> picker = area->AddChild("Buy")->Add<PaymentButton>();
    picker->payment = NewPayment(1000, 1.5f);
    picker->buttonPicker = picker->Owner().Add<Ui::Button>();
    picker->paymentValue = picker->Owner().Add<Ui::Text>();
    picker->tips = area->AddChild("Tip");
    picker->tips->SetActive(false);
    const Ref<Ui::Text> tip = picker->tips->AddChild("Text")->Add<Ui::Text>();
    coins->SetValue(1000);
    RunFrames();
    EXPECT_FALSE(cover->IsActive());

    // Spending all 1000 coins raises the price to 1500, so the button locks and the cover appears
    // at once, with no frame run in between.
    picker->Purchase();
    EXPECT_EQ(picker->paymentValue->text, "1.50k");
    EXPECT_FALSE(picker->buttonPicker->interactable);
    EXPECT_TRUE(cover->IsActive());

    picker->OnClickButtonBZ();
    // The second click comes 1 second after the first, and the tip must be gone 0.6 seconds later,
    // so clicking again does not keep it up for long.
    RunSeconds(1);
    picker->OnClickButtonBZ();
    EXPECT_EQ(tip->text, "Lack of coins!");
    EXPECT_EQ(picker->tips->LocalScale(), Vec3(1));
    RunSeconds(0.6);
    EXPECT_FALSE(picker->tips->IsActive());
}

TEST_F(Possessions, ACounterFollowsItsOwnCurrencyOnly) {
    StartManagers();
    const Ref<CurrencyCounter> main = Spawn<CurrencyCounter>(), other = Spawn<CurrencyCounter>();
    main->amount = main->Owner().Add<Ui::Text>();
    other->amount = other->Owner().Add<Ui::Text>();
    other->currency = New<Currency>(2);
    RunFrames();

    // The main counter is given no currency and shows the coins. The other currency is raised
    // silently, so its counter keeps its "0", and neither may show the other's amount.
    other->currency->Add(9, false);
    coins->Add(1234);
    EXPECT_EQ(main->amount->text, "1.23k");
    EXPECT_EQ(other->amount->text, "0");
}

}  // namespace
