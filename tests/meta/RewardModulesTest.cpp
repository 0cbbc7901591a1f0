/*
 * Tests how rewards are chosen and how the objects around that choice present it. A RewardPicker
 * draws from RewardPickerData by weight, and an RVModule adds rules that force or bar a prize on a
 * given show and pick. An RVWrapper shows one of its modules by index or by name and reports
 * through static events; ChestRoomKeysManager opens the chest room through it.
 */
#include <map>

#include "meta/RewardModules/RVModule.h"
#include "meta/RewardModules/RVWrapper.h"
#include "meta/RewardModules/ResultViews.h"
#include "race/keys/ChestRoomKeysManager.h"
#include "services/publisher/Buttons.h"
#include "support/EngineTest.h"

using namespace MorvekPackages::Tech::Buttons;
using MorvekPackages::Tech::ChestRoom::ChestRoomKeysManager;
using testing::ElementsAre;

namespace {

struct PlainModule : RVModule {
    std::string_view FullName() const override { return "Tests.PlainModule"; }
    void OnRVCompleted() override {}
};

class RewardModules : public EngineTest {
protected:
    static Ref<RewardPickerData> Data(Candidate best, std::vector<Candidate> others) {
        const Ref<RewardPickerData> data = Assets::Make<RewardPickerData>();
        data->bestRewardCandidate = best;
        data->rewardCandidates = std::move(others);
        return data;
    }

    // Counts start at 1, and a show count of -1 leaves the show open. An inclusive rule forces the
    // prize, any other bars it.
    static PickingException Rule(int show, int pick, int reward, bool inclusive) {
        PickingException rule;
        rule.showCount = show;
        rule.pickCount = pick;
        rule.rewardId = reward;
        rule.isInclusive = inclusive;
        return rule;
    }

    static Ref<PlainModule> Module(Ref<RewardPickerData> data, std::vector<PickingException> rules = {}) {
        return Spawn<PlainModule>([&](PlainModule& module) {
            module.data = data;
            module.overrides = Assets::Make<RewardPickerOverrides>();
            module.overrides->list = rules;
            module.buttonHub = module.Owner().Add<ButtonHub>();
        });
    }
};

TEST_F(RewardModules, PicksFollowTheWeightsAndAForbiddenBestPrizeNeverComes) {
    RewardPicker picker(Data({9, 100}, {{1, 75}, {NoId, 100}, {2, 25}}));
    picker.ForbidBestPrice = true;
    picker.SetupCandidates();

    std::map<int, int> drawn;
    // False keeps a won prize in the draw. With 9 forbidden and NoId left out, the weights are 75
    // and 25, so about three quarters of the picks are 1; the margin of 120 is over four standard
    // deviations of about 27.
    for (const int id : picker.Pick(4000, false)) ++drawn[id];
    EXPECT_EQ(drawn.size(), 2U);
    EXPECT_NEAR(drawn[1], 3030, 120);
    EXPECT_EQ(RewardPicker().PickOne(true), NoId);
}

TEST_F(RewardModules, EachPrizeWonHidesOneEqualCandidate) {
    RewardPicker picker(Data({NoId, 1}, {{1, 10}, {1, 10}}));
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        // The candidates are rebuilt from the data each time, less one equal entry per prize
        // already won: two entries, then one, then none, which yields NoId.
        picker.SetupCandidates();
        ids.push_back(picker.PickOne(true));
    }
    EXPECT_THAT(ids, ElementsAre(1, 1, NoId));
}

TEST_F(RewardModules, UnpairedRemoteListsChangeOnlyTheBestPrize) {
    const Ref<RewardPickerData> data = Data({9, 5}, {{1, 10}});
    RewardPickerServer record;
    record.bestRewardId = 8;
    record.rewardIds = {2, 3};
    record.rewardWeights = {20};
    data->Initialize(record);
    // The id comes from the record and the weight ends at 1, not the 5 of the data, while two ids
    // against one weight leave the candidate list as it was.
    EXPECT_EQ(data->bestRewardCandidate, (Candidate{8, 1}));
    EXPECT_THAT(data->rewardCandidates, ElementsAre(Candidate{1, 10}));

    record.rewardWeights.push_back(30);
    data->Initialize(record);
    EXPECT_THAT(data->rewardCandidates, ElementsAre(Candidate{2, 20}, Candidate{3, 30}));
}

TEST_F(RewardModules, RulesForceOrBarAPrizeOnTheirOwnPickAndShowOnly) {
    const auto module =
        Module(Data({NoId, 1}, {{1, 100}, {2, 100}, {3, 2}}),
               {Rule(2, -1, 1, true), Rule(-1, 1, 3, true), Rule(-1, 2, 3, true), Rule(1, 2, 1, false)});
    RunFrames();
    module->OnShow();
    // Pick 1 is forced to 3, which its weight of 2 in 202 would rarely give. On pick 2 the 3 is
    // already gone and 1 is barred, leaving 2. Pick 3 takes the remaining 1, and pick 4 finds
    // nothing. The rule for show 2 does not apply yet.
    EXPECT_THAT(module->Pick(4, true), ElementsAre(3, 2, 1, NoId));
}

// Saved counters are named by this hash, so another result for the same text would lose touch with
// counts already stored.
TEST_F(RewardModules, TheHashThatNamesTheSavedCountersIsStable) { EXPECT_EQ(RVModule::Hash("abc"), 1099313834); }

TEST_F(RewardModules, TheWrapperReportsEachOpeningAndClosingOnce) {
    const auto module = Module(Data({1, 10}, {}));
    const auto wrapper = Spawn<RVWrapper>();
    wrapper->canvas = Object::Create("Canvas");
    wrapper->canvas->SetActive(false);
    wrapper->rvModules = {module};
    RunFrames();

    std::vector<std::string> reports;
    RVWrapper::OnStartRVModule.Subscribe(wrapper, [&](bool, const std::string& text) { reports.push_back(text); });
    RVWrapper::OnEndRVModule.Subscribe(wrapper, [&] { reports.emplace_back("ended"); });
    // Hiding while nothing is open reports nothing. The list holds one module, at index 0, so
    // index 1 and the unknown name each report a failure and leave the wrapper closed.
    wrapper->Hide();
    wrapper->Show(1, "");
    wrapper->Show("Other", "");
    EXPECT_FALSE(wrapper->VisibilityState());

    wrapper->ShowFromIGButton(0);
    EXPECT_EQ(wrapper->OpenningSource, "In Game Button");
    EXPECT_EQ(wrapper->ModuleName(), "PlainModule");

    bool watched = true;
    module->onRVCompleted.Subscribe([&](IMetaRVAnalytics&, bool outcome) { watched = outcome; });
    module->RVCompleted(false);
    RunSeconds(0.4);
    EXPECT_FALSE(watched);
    EXPECT_EQ(module->State(), RVModuleState::Hidden);
    // Completing the module has already closed the wrapper, so this Hide adds no second ended.
    wrapper->Hide();
    EXPECT_THAT(reports, ElementsAre("No RVModules in the RVWrapper list", "No RVModules find with the name Other",
                                     "Test", "ended"));
}

TEST_F(RewardModules, SpentKeysHaveTheWrapperShowTheChestRoomOnceAndWithoutAWrapperSaySo) {
    const auto room = Module(Data({1, 10}, {}));
    room->Owner().name = "ChestRoom";
    const auto wrapper = Spawn<RVWrapper>();
    wrapper->canvas = Object::Create("Canvas");
    wrapper->canvas->SetActive(false);
    // The room stands second, so opening it shows that it is found by its object's name, not by
    // taking the first module.
    wrapper->rvModules = {Module(Data({1, 10}, {})), room};
    const auto keys = Spawn<ChestRoomKeysManager>();
    RunFrames();

    int opened = 0;
    RVWrapper::OnStartRVModule.Subscribe(
        wrapper, [&](bool shown, const std::string& name) { opened += shown && name == "ChestRoom"; });
    for (int key = 0; key < 3; ++key) keys->ComputeKeyCollected(key);
    EXPECT_TRUE(keys->TryOpenChestRoom());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(room->Owner().IsActiveSelf());
    EXPECT_EQ(wrapper->OpenningSource, "ChestRoomKeysManager");
    EXPECT_FALSE(keys->TryOpenChestRoom());

    Destroy(wrapper->Owner());
    RunFrames();
    for (int key = 0; key < 3; ++key) keys->ComputeKeyCollected(key);
    // Without a wrapper the attempt still returns true and spends the keys; it logs one error and
    // opens nothing.
    EXPECT_TRUE(keys->TryOpenChestRoom());
    EXPECT_EQ(keys->CurrentKeys(), 0);
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(RewardModules, TheFailureViewOffersEitherARevivalOrASkip) {
    const auto revive = Spawn<ButtonStandard>(), skip = Spawn<ButtonStandard>();
    for (const auto& button : {revive, skip}) button->Owner().SetActive(false);
    const auto view = Spawn<FailureView>([&](FailureView& made) {
        made.m_Group = made.Owner().Add<Ui::Group>();
        made.buttonHub = made.Owner().Add<ButtonHub>();
        made.buttonHub->states = {{"Revive", {revive}}, {"Skip Level", {skip}}};
    });

    int revivals = 0;
    for (int i = 0; i < 100; ++i) {
        view->Show();
        ASSERT_NE(revive->IsRunning(), skip->IsRunning());
        revivals += revive->IsRunning();
    }
    // With an even chance, the count over 100 shows has a standard deviation of 5, so the margin
    // of 20 is four of them.
    EXPECT_NEAR(revivals, 50, 20);
}

}  // namespace
