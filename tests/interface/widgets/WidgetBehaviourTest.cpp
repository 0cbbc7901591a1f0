/*
 * Checks small interface widgets by spawning them bare, driving them with clicks, key presses or
 * moved objects, and letting time pass where an animation has to settle. Results are read from the
 * widgets' own state, from subscribed callbacks, or from the journal for opened links. The fixture
 * adds nothing of its own, so what a test needs, such as panel templates or settings, it sets up
 * itself.
 */
#include <set>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "interface/hud/Progression.h"
#include "interface/menu/MenuWidgets.h"
#include "interface/widgets/ButtonAnimations.h"
#include "interface/widgets/Queues.h"
#include "interface/widgets/SmallButtons.h"
#include "platform/Journal.h"
#include "platform/Settings.h"
#include "race/extras/PerfectMessages.h"
#include "services/popups/UIManager.h"
#include "services/publisher/Buttons.h"
#include "support/EngineTest.h"

namespace Buttons = MorvekPackages::Tech::Buttons;
using testing::ElementsAre;

namespace {

class SmallWidgets : public EngineTest {};

TEST_F(SmallWidgets, ASquashLocksItsButtonAndHoweverItEndsRestoresIt) {
    const Ref<Ui::Button> button = Spawn<Ui::Button>();
    Object& object = button->Owner();
    object.SetLocalScale(Vec3(2));
    object.Add<Quorvane::Internal::ButtonAnimation>();

    // The squash can run its course, be cut off by deactivating the object, or have its tween
    // killed. The last two run no frame before the checks, so lock and scale must be undone within
    // the call itself.
    const std::function<void()> endings[]{
        [&] { RunSeconds(0.3); },
        [&] { object.SetActive(false), object.SetActive(true); },
        [&] { Tween::Kill(object); },
    };
    for (const auto& end : endings) {
        button->onClick.Raise();
        RunFrames(4);
        EXPECT_FALSE(button->interactable);
        EXPECT_LT(object.LocalScale().x, 2);
        end();
        EXPECT_TRUE(button->interactable);
        // The scale returns to the object's own 2, not to 1, and repeated squashes leave no drift.
        EXPECT_EQ(object.LocalScale(), Vec3(2));
    }
}

TEST_F(SmallWidgets, AHubShowsOneSetAndAVideoButtonReportsOnlyWhileInteractable) {
    const auto video = Spawn<Buttons::ButtonRV>([](auto& rv) { rv.button = rv.Owner().template Add<Ui::Button>(); });
    const auto plain = Spawn<Buttons::ButtonStandard>();
    const auto hub = Spawn<Buttons::ButtonHub>();
    hub->states = {{"ButtonRV", {video}}, {"Plain", {plain, nullptr}}};
    hub->Show("Plain");
    hub->Show("ButtonRV");
    // An unknown name leaves the set shown before it in place, so the video button is still active
    // below.
    hub->Show("no such set");
    EXPECT_FALSE(plain->Owner().IsActive());
    ASSERT_TRUE(video->Owner().IsActive());

    std::vector<bool> results;
    video->OnRVEnded.Subscribe([&](bool watched) { results.push_back(watched); });
    video->OnPointerClick({});
    video->button->interactable = false;
    video->OnPointerClick({});
    // No frame runs between click and check, so the result is delivered within the click; the
    // second click finds the button locked and adds nothing.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(video->playedAdCount, 1);

    hub->Hide();
    EXPECT_EQ(video->playedAdCount, 0);
    EXPECT_TRUE(hub->GetCurrentStateButtons().empty());
}

TEST_F(SmallWidgets, QueuedTransitionsRunOneAfterAnotherAndEndOnOne) {
    RoutineQueue queue(Spawn<TransitionHelper>());
    std::vector<float> first, second;
    queue.EnqueueAction(TransitionHelper::Transition(0.2f, [&](float t) { first.push_back(t); }));
    queue.EnqueueAction(TransitionHelper::Transition(0, [&](float t) { second.push_back(t); }));
    RunSeconds(0.1);
    EXPECT_TRUE(second.empty());
    RunSeconds(0.2);
    EXPECT_TRUE(std::ranges::is_sorted(first));
    EXPECT_EQ(first.back(), 1);
    // A transition of zero length still calls back once, with 1, so whatever it moves reaches its
    // end state.
    EXPECT_THAT(second, ElementsAre(1));
}

TEST_F(SmallWidgets, OnlyAWebAddressOpensAsTheStudiosPage) {
    const auto button = Spawn<ButtonInstagram>();
    for (const char* address : {"", "file:///etc/passwd", "market://details?id=x", "https://example.org/us"}) {
        ::Settings::Set("socialPageUrl", address);
        button->OnClicked();
    }
    EXPECT_THAT(Journal::Take(Journal::Kind::Link), ElementsAre("https://example.org/us"));
}

TEST_F(SmallWidgets, PraiseComesRoundAfterElevenWords) {
    std::vector<std::string> words(12);
    std::ranges::generate(words, PerfectMessages::GetPerfectMessage);
    // The twelfth word equals the first and the twelve hold eleven different ones, so no word
    // repeats within a round.
    EXPECT_EQ(words.front(), words.back());
    EXPECT_EQ(std::set(words.begin(), words.end()).size(), 11u);
}

TEST_F(SmallWidgets, WhereTheRacersIconsMeetTheLeadersIsOnTopAndTheOtherShowsItsMiddleBelowIt) {
    const auto apart = Spawn<RaceIconsApart>();
    const Ref<Object> bar = apart->Owner();
    apart->hasOpponent = Assets::Make<GlobalBool>();
    apart->hasOpponent->value = true;
    apart->opponentSlider = bar->AddChild("Opponent");
    apart->opponentMark = apart->opponentSlider->AddChild("Mark");
    apart->playerSlider = bar->AddChild("Player");
    apart->playerMark = apart->playerSlider->AddChild("Mark");
    // A mark's position is relative to its slider, so adding the two gives its middle in the bar's
    // space; the sliders are neither scaled nor turned here.
    const auto middle = [](const Ref<Object>& mark) {
        return Vec2(mark->LocalPosition()) + Vec2(mark->Parent()->LocalPosition());
    };
    const auto place = [&](float ahead) {
        apart->playerSlider->SetLocalPosition({100, 0, 0});
        apart->opponentSlider->SetLocalPosition({100 + ahead, 0, 0});
        RunSeconds(1);
    };

    // The opponent a little ahead or behind, far apart, or level, as at the start of every race.
    for (const float ahead : {-120.f, -60.f, -30.f, -10.f, 0.f, 10.f, 30.f, 60.f, 120.f}) {
        place(ahead);
        // Level counts as the player leading, so at 0 the player's mark must be on top and on the
        // line.
        const bool opponentLeads = ahead > 0;
        const Ref<Object> leader = opponentLeads ? apart->opponentMark : apart->playerMark;
        const Ref<Object> behind = opponentLeads ? apart->playerMark : apart->opponentMark;
        EXPECT_GT(leader->Parent()->SiblingIndex(), behind->Parent()->SiblingIndex()) << ahead;
        EXPECT_NEAR(leader->LocalPosition().y, 0, 0.1f) << ahead;
        // The sliders set the horizontal gap, so when that is below half of reach, the mark behind
        // has to drop to make up the distance.
        EXPECT_GE(glm::distance(middle(leader), middle(behind)), apart->reach / 2) << ahead;
        EXPECT_LE(behind->LocalPosition().y, 0) << ahead;
    }
    EXPECT_NEAR(apart->playerMark->LocalPosition().y, 0, 0.1f) << "far apart, both ride the line";

    // With no opponent the other icon follows the player's, hidden under it.
    apart->hasOpponent->value = false;
    // Level sliders would push the opponent's mark down if there were an opponent, so a height
    // near 0 shows that the separation is off.
    place(0);
    EXPECT_NEAR(apart->opponentMark->LocalPosition().y, 0, 0.1f) << "one racer alone has one icon";

    // With the race icons switched off, the sliders are gone.
    Destroy(apart->playerSlider);
    Destroy(apart->opponentSlider);
    RunSeconds(0.1);
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(SmallWidgets, TheBackKeyClosesPanelsNewestFirst) {
    using enum UIManager::UIType;
    for (const char* name : {"SetPanel", "RankPanel"}) {
        Assets::Register(std::string("UIPanel/") + name, Object::CreateTemplate(name)->Add<UIBase>()->Owner());
    }
    const Ref<UIManager> panels = UIManager::Instance();
    panels->ShowPanel(SETTING, false);
    panels->ShowPanel(RANK, false);
    RunFrames();

    // The first key closes the rank panel, opened last; the second closes settings; the third
    // finds nothing open and changes nothing.
    for (const bool settingsStay : {true, false, false}) {
        Input::Feed::Back();
        RunFrames(2);
        EXPECT_FALSE(panels->IsActive(RANK));
        EXPECT_EQ(panels->IsActive(SETTING), settingsStay);
    }
}

}  // namespace
