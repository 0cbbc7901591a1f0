// Components that no screen of the game holds, each put on the game's own widgets and driven there.

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/Campaign.h"
#include "content/course/Coins.h"
#include "content/screens/MenuCanvas.h"
#include "content/shop/Economy.h"
#include "content/shop/ItemScreens.h"
#include "content/shop/Wardrobe.h"
#include "content/ui/Widgets.h"
#include "course/level/Level.h"
#include "course/level/LevelManager.h"
#include "devtools/DebugDisplays.h"
#include "economy/items/ItemClaimer.h"
#include "economy/items/PaymentPicker.h"
#include "economy/particles/ItemParticlesAnimator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animator.h"
#include "engine/storage/Table.h"
#include "framework/feedback/SoundManager.h"
#include "framework/pools/IQvPoolManager.h"
#include "interface/feedback/SoundButtons.h"
#include "interface/menu/IMenuManager.h"
#include "interface/results/Confetti.h"
#include "interface/rewards/Coin3DSpawnablManager.h"
#include "interface/widgets/Effects.h"
#include "interface/widgets/Queues.h"
#include "interface/widgets/SmallButtons.h"
#include "platform/Settings.h"
#include "playtest/Strokes.h"
#include "race/effects/Effects.h"
#include "race/extras/CoinButtonScript.h"
#include "race/extras/QvLocalizationManager.h"
#include "race/flow/GameManager.h"
#include "services/device/KitComponents.h"
#include "services/popups/TipsEff.h"
#include "services/promotion/AppIcon.h"
#include "services/publisher/Buttons.h"
#include "services/studio/OldDeviceDetection.h"
#include "services/studio/QvDremble.h"
#include "support/LocalServer.h"
#include "support/PlayTest.h"

namespace {

using namespace Widgets;
namespace Items = MorvekPackages::Tech::Items;
namespace Buttons = MorvekPackages::Tech::Buttons;
using testing::ElementsAre;
using testing::HasSubstr;

class SpareParts : public PlayTest {
protected:
    /// Lets `build` fill a page over the home screen, which wakes only when it is complete.
    static Ref<Object> Show(Session& game, const std::function<void(Ref<Object>)>& build) {
        // The menu has to be up first, because the page is hung under its popups.
        Bot(game).Home();
        // The page stays inactive while it is filled. Components added by `build` would otherwise
        // wake before their fields are set.
        const auto page = Page(IMenuManager::instance->Owner().Find("Popups"), "Spare parts").Inactive();
        Dim(page);
        build(page.Root());
        page.Root()->SetActive(true);
        // The short wait lets the new components start before a test looks at them.
        game.Wait(0.1);
        return page.Root();
    }
};

TEST_F(SpareParts, TheReplayButtonPlaysTheLevelJustWonAgain) {
    Play([](Session& game) {
        // The option has to be on before the race is won, or no Replay button would be offered at
        // the end.
        game.Content().values.useResetButton->value = true;
        ASSERT_TRUE(Bot(game).Race().won);
        Await(game, "Replay", 30);
        game.Wait(3);
        game.Tap("Replay");
        AwaitHome(game, 5);
        // Winning would have moved the game on, so level 1 shows that the replay went back to the
        // level just played.
        EXPECT_EQ(game.State().level, 1);
        EXPECT_TRUE(Bot(game).Race().won);
    });
}

TEST_F(SpareParts, AToastRisesAloneAndPaperIsThrownTowardItsTarget) {
    Play([](Session& game) {
        Ref<ConfettiGameOver> confetti;
        Show(game, [&](Ref<Object> page) {
            confetti = page->Add<ConfettiGameOver>();
            confetti->jumpMax = 6;
            // The target lies to the left of and below the page's middle, and the scraps' final
            // places are measured against it.
            confetti->leftTarget = Box(page, "Left").At(-400, -300);
            for (int i = 0; i < 12; ++i) confetti->imagesLeft.push_back(Shape(page, {50, 30}, Color::White, 6));
        });
        confetti->DOAnim();
        const auto toasts = Object::FindFirst<ToastPanel>();
        toasts->ShowToast("Saved for later");
        // This is asked for while the first toast is up, and must not be shown over it or beside
        // it.
        toasts->ShowToast("Second");
        game.Wait(0.7);
        EXPECT_TRUE(game.Sees("Saved for later"));
        EXPECT_FALSE(game.Sees("Second"));
        // The scraps may jump only within the page's plane. A change in depth would carry them in
        // front of or behind the screen.
        const float plane = confetti->Owner().Position().z;
        for (const auto& scrap : confetti->imagesLeft) EXPECT_NEAR(scrap->Owner().Position().z, plane, 0.01f);

        game.Wait(2.5);
        EXPECT_FALSE(game.Sees("Saved for later"));
        for (const auto& scrap : confetti->imagesLeft) {
            // Scraps scatter around the target instead of meeting in one point: x may end anywhere
            // from -481 to -239.
            EXPECT_NEAR(scrap->Owner().LocalPosition().x, -360, 121);
            // By now the scraps must have faded out completely, although the objects still exist.
            EXPECT_EQ(scrap->color.a, 0);
        }
    });
}

TEST_F(SpareParts, TheOtherSoundSwitchesShowWhatTheySet) {
    // The switches are built anew in both sessions, so what they show in the second comes from
    // what the first one set.
    const auto showSwitches = [](Session& game) {
        Show(game, [](Ref<Object> page) {
            const auto first = Button(page, "Effects");
            const auto effects = first.Add<ButtonFX>();
            // Labels take the place of pictures, so the words seen on screen tell which of the two
            // states is switched on.
            effects->imageYES = Label(first, "loud").Root();
            effects->imageNO = Label(first, "mute").Root();
            first->onClick.Bind(effects, &ButtonFX::OnClicked);

            const auto second = Button(page, "Flag").At(0, 300);
            const auto flag = second.Add<ButtonSounds>();
            flag->buttonIsOn = Label(second, "raised").Root();
            flag->buttonIsOff = Label(second, "lowered").Root();
            second->onClick.Bind(flag, &ButtonSounds::OnClicked);
        });
    };
    Play([&](Session& game) {
        showSwitches(game);
        // At first the effects are on and the flag is off. One tap on each turns both round.
        EXPECT_TRUE(game.Sees("loud") && game.Sees("lowered"));
        game.Tap("Effects");
        game.Tap("Flag");
        EXPECT_TRUE(game.Sees("mute") && !game.Sees("loud"));
        EXPECT_FALSE(SoundManager::isActivate);
    });
    Play([&](Session& game) {
        showSwitches(game);
        // The flag is still raised in a new session, and the setting read through SOUNDS_ON()
        // agrees with the picture.
        EXPECT_TRUE(game.Sees("raised") && QvDremble::SOUNDS_ON());
    });
}

TEST_F(SpareParts, TheSampleButtonsGiveCoinsBurstThemAndPresentASkin) {
    Play([](Session& game) {
        const Kit& kit = game.Content();
        Show(game, [&](Ref<Object> page) {
            const auto picker = page->Add<Items::Picker>();
            picker->currency = kit.Get<Economy>().coins;
            // The amount paid, 7, differs from the 5 coins that fly, so the two can't be mistaken
            // for each other below.
            picker->value = 7;
            const auto burst = page->Add<Items::ButtonFeatures>();
            burst->origin = burst->destination = page;
            burst->animation = kit.Get<RewardParticles>().burst;
            burst->coin = picker->currency;
            burst->coinQuantity = 5;
            const auto gift = Button(page, "Pocket money");
            gift->onClick.Bind(picker, &Items::Picker::Pick);
            // A second listener on the same press: the picker pays while the burst only shows
            // coins.
            gift->onClick.Bind(burst, &Items::ButtonFeatures::AddCoins);

            const auto demo = page->Add<Items::DemoButton>();
            demo->itemClaimer = AddItemClaimer({.popups = page});
            demo->skins = kit.Get<Wardrobe>().skins;
            Button(page, "Present").At(0, 300)->onClick.Bind(demo, &Items::DemoButton::LaunchItemClaimer);
        });
        const double coins = game.State().coins;
        int landed = 0;
        Items::ItemParticlesAnimator::Instance()->ItemGrouped.Subscribe([&] { ++landed; });
        game.Tap("Pocket money");
        game.Wait(3);
        // The balance grows by 7 and not by 12, so the flying coins are not paid in addition.
        EXPECT_EQ(game.State().coins, coins + 7);
        // The event comes once for each coin of the burst that arrives.
        EXPECT_EQ(landed, 5);

        game.Tap("Present");
        game.Wait(1.5);
        game.Tap("Claim item");
        // Claiming has to close the screen, which takes its button away.
        EXPECT_FALSE(game.FindButton("Claim item"));
    });
}

TEST_F(SpareParts, AVideoButtonShinesExceptWhileItIsHeld) {
    Play([](Session& game) {
        Ref<Buttons::ButtonAnimation> motion;
        Ref<Ui::Image> icon;
        std::vector<bool> results;
        Show(game, [&](Ref<Object> page) {
            const auto button = Button(page, "Watch", Theme::Video, Theme::LargeButton, "clock");
            const auto video = button.Add<Buttons::ButtonRV>();
            video->button = button;
            // Collects the outcome of each video, so a missing or repeated call shows up in the
            // list.
            video->OnRVEnded.Subscribe([&](bool watched) { results.push_back(watched); });

            const auto look = button.Add<Buttons::ButtonRVVisual>();
            look->buttonRV = video;
            look->iconRV = button.Add<Buttons::IconRV>();
            look->iconRV->image = icon = button.icon;
            look->iconRV->rvSprite = IconSprite("video");

            motion = button.Add<Buttons::ButtonAnimation>();
            motion->buttonHandler = video;
            motion->animator = button.Add<Animator>();
            // Each state holds a single scale, 1 or 0.9, so the button's size tells which state
            // its animator is in.
            motion->animator->AddState("Released").UniformScale(button.Root(), {{0, 1}});
            motion->animator->AddState("Pressed").UniformScale(button.Root(), {{0, 0.9f}});
            motion->shine = Shape(button, {40, 176}, Color::White).Add<Buttons::Shine>();
            motion->shine->mainRectTransform = button.Frame();

            const auto hide = page->Add<AdHideButton>();
            // The button starts out inactive, so the rest of the test works only if this component
            // switches it on.
            hide->RvButton = hide->AddCoinButton = button.Inactive().Root();
        });
        // The button was made with a clock, so seeing the video icon shows that it was replaced.
        EXPECT_EQ(icon->sprite, IconSprite("video"));
        const auto shineX = [&] { return motion->shine->Owner().LocalPosition().x; };
        game.Wait(0.4);
        EXPECT_NEAR(shineX(), 0, 30);

        float heldScale = 0;
        // The scale is read inside the release event, because by the time Drag returns the button
        // may have sprung back already.
        motion->buttonHandler->OnUp.Subscribe([&] { heldScale = motion->Owner().LocalScale().x; });
        // Thirty equal points hold the finger still on the middle of the window, where the button
        // lies.
        game.Drag(std::vector(30, Vec2(0.5f)));
        game.Step();
        EXPECT_EQ(heldScale, 0.9f);
        EXPECT_EQ(motion->Owner().LocalScale().x, 1);
        // During the hold the shine is sent back to its starting place on the left, instead of
        // going on across the button.
        EXPECT_LT(shineX(), -280);
        EXPECT_THAT(results, ElementsAre(true));
    });
}

TEST_F(SpareParts, AnAppFillsABannerAndARowWhichLeadToItsPage) {
    Play([](Session& game) {
        const LocalServer server([](const LocalServer::Request& request) -> LocalServer::Answer {
            // Pictures get a small green bitmap, the list gets one entry, and anything else is
            // answered with 404.
            if (request.target.ends_with(".png")) return {Bitmap(8, 8, Color::Green).EncodePng()};
            if (!request.target.ends_with(".xml")) return {"", 404};
            return {
                "<list><group><gift><title>Kites</title><info>Fly high</info><packagename>com.a.kites</packagename>"
                "<icon_imagePath>i.png</icon_imagePath><icon_gifPath>none</icon_gifPath>"
                "<icon_bannerPath>b.png</icon_bannerPath></gift></group></list>"};
        });
        ::Settings::Set("promotionUrl", server.Url());

        Ref<Ui::Image> banner;
        Ref<AdItem> row;
        Show(game, [&](Ref<Object> page) {
            // The list has to have arrived before the icon is copied further down, so the build
            // waits for its title to be seen.
            game.Until(5, "Kites");
            banner = Shape(page, {900, 300}, Color::White, 30);
            // Nothing hands these children to the icon. Their names are what ties them to it, so
            // the spelling and capitals matter.
            Label(banner, "").Named("title");
            Label(banner, "").Named("Info");
            Box(banner, "touchArea").Stretch().Add<Ui::Button>();

            row = page->Add<AdItem>();
            row->nameText = Label(page, "");
            row->descripText = Label(page, "");
            row->appIcon = Instantiate(Object::FindFirst<AppIcon>(), banner->Owner());
            row->appIcon->isBanner = true;
        });
        row->RereshData();
        EXPECT_EQ(row->descripText->text, "Fly high");
        // The texts are there as soon as the row is refreshed, but the picture has to be fetched
        // first.
        ASSERT_TRUE(game.WaitFor(5, [&] { return static_cast<bool>(banner->sprite); }));
        EXPECT_EQ(banner->Owner().Find("title")->Get<Ui::Text>()->text, "Kites");

        // A second refresh must not add a second reaction to the touch area: one tap may open one
        // link only.
        row->RereshData();
        game.Wait(0.5);
        game.Tap("touchArea");
        EXPECT_THAT(Journal::Take(Journal::Kind::Link), ElementsAre(HasSubstr("com.a.kites")));
    });
}

TEST_F(SpareParts, ALoopingListShowsAHundredRowsWithAHandful) {
    struct Numbers : LoopScrollContent {
        // The number sign and the dot enclose the number, so that row 1 isn't found inside the
        // text of row 10.
        void SetItemData(Object& item, int index) override { item.Get<Ui::Text>()->text = fmt::format("#{}.", index); }
    };
    Play([](Session& game) {
        Ref<Numbers> list;
        Ref<Ui::ScrollView> view;
        Show(game, [&](Ref<Object> page) {
            view = Box(page, "List", {600, 450}).Add<Ui::ScrollView>();
            view->viewport = Box(view, "Viewport").Stretch();
            view->viewport->Owner().Add<Ui::Mask>();
            view->content = Box(view->viewport, "Content").Dock(Anchor::Top);
            list = view->content->Owner().Add<Numbers>();
            list->scrollView = view->viewport->Owner();
            // The row is made under a template, so the original is not itself one of the rows on
            // screen.
            list->itemTemplate = Label(Object::CreateTemplate("Rows"), "").Root();
            list->itemSizeDelta = {600, 100};
            list->listCount = 100;
            view->onValueChanged.Bind(list, &Numbers::OnDrag);
        });
        list->InitView();
        // Position 1 is the top and 0 the bottom. Rows are 100 high and the view 450, so at 0.5
        // the view begins (10000 - 450) / 2 = 4775 down, in row 47, and rows 49 to 51 lie fully
        // inside. Returning to 1 checks that reused rows get their old numbers back.
        for (const auto& [position, row] : {std::pair{1.f, 0}, {0.5f, 49}, {0.f, 97}, {0.99f, 1}, {1.f, 0}}) {
            view->SetVerticalNormalizedPosition(position);
            game.Wait(0.1);
            for (int i = row; i < row + 3; ++i) EXPECT_TRUE(game.Sees(fmt::format("#{}.", i))) << i;
        }
        // A view 4.5 rows high can touch six at once, as at 0.5, where it reaches from row 47 into
        // row 52. Six objects are therefore enough for a hundred rows.
        EXPECT_EQ(list->Owner().ChildCount(), 6);
    });
}

TEST_F(SpareParts, LabelsTakeTheirWordingAsTheyStart) {
    using Quorvane::Internal::Localization::QvLocalize;
    Play([](Session& game) {
        Show(game, [](Ref<Object> page) {
            const auto title = page->Add<QvLocalize>();
            title->text = Label(page, "a FINE day");
            // Title case also lowers capitals inside a word, so FINE has to become Fine.
            title->termModification = QvLocalize::TermModification::ToTitle;
            // The label is empty, so its wording can only come from this component when it starts.
            Label(page, "").Add<SetText>();
            page->Add<QuenlithTools::TestLocationService>()->console = page->Add<ScrollingTextArea>();
        });
        EXPECT_TRUE(game.Sees("A Fine Day"));
        EXPECT_TRUE(game.Sees("Open Leaderboard"));
        EXPECT_THAT(Object::FindFirst<ScrollingTextArea>()->text, HasSubstr("Unable to"));

        // The search includes inactive objects, since the banner is not being shown. It is moved
        // under the menu so that it can be seen when displayed.
        const auto power = Object::FindFirst<Items::GameplaySkinsBanner>(Search::All);
        power->Owner().SetParent(IMenuManager::instance->Owner(), Keep::Local);
        power->Display(true);
        power->SetBannerText("Jumps higher");
        EXPECT_TRUE(game.Sees("Jumps higher"));
    });
}

TEST_F(SpareParts, PropsOnTheCoursePlaceHideAndTurnThemselves) {
    using namespace Quorvane::Tarnhollow;
    Play([](Session& game) {
        Bot(game).Home();
        const Kit& kit = game.Content();
        const Ref<Object> props = Object::Create("Props");
        // As with the pages, the props stay asleep until their fields are set, and then wake
        // together.
        props->SetActive(false);
        const auto coins = props->AddChild("Coins", {3, 9, 0})->Add<Coin3DSelfSpawn>();
        coins->prefab = kit.Get<CourseCoin>().prefab;
        coins->doubleCoins = true;
        const auto sign = props->AddChild("Sign")->Add<LookAtCamera>();
        const auto gauge = props->Add<DisableRendererAtStart>();
        gauge->myRenderer = props->Add<MeshRenderer>();
        const auto effect = props->AddChild("Effect")->Add<SpecialEffect>();
        effect->isOldDevice = kit.values.isOldDevice;
        props->SetActive(true);
        game.Wait(0.1);

        ASSERT_EQ(coins->spawnedList.size(), 2);
        // The spawner stands at height 9, and the double coins sit 1.5 above and below it, at 10.5
        // and 7.5. The tolerance leaves room for some movement.
        EXPECT_NEAR(coins->spawnedList[0]->Owner().Position().y, 10.5f, 0.3f);
        EXPECT_NEAR(coins->spawnedList[1]->Owner().Position().y, 7.5f, 0.3f);
        // The sign stands at the origin, so the camera's position is itself the direction in which
        // the sign must face.
        EXPECT_LT(Math::Angle(sign->Owner().Forward(), Camera::Main()->Owner().Position()), 1);
        EXPECT_FALSE(gauge->myRenderer->IsEnabled());
        EXPECT_TRUE(effect->Owner().IsActive());

        kit.values.isOldDevice->value = true;
        // The setting is looked at when an effect wakes, so a fresh copy is made to see the
        // change.
        EXPECT_FALSE(Instantiate(effect)->Owner().IsActive());
    });
}

TEST_F(SpareParts, AButtonOnTheCourseSinksUnderThePlayerAndPaysOneCoin) {
    Play([](Session& game) {
        const Kit& kit = game.Content();
        // The portions hold no coins of their own, so whatever is collected comes from the
        // buttons.
        const char* entry = R"({"name": "Buttons", "time": 10, "portions": [{"kind": "buttons", "coins": 0},
                                {"kind": "flat", "coins": 0}, {"kind": "flat", "coins": 0}]})";
        for (auto& [name, list] : kit.Get<GameSettings>()._LevelManager->dicLevels) {
            // The first level is replaced in every list, whichever one the game draws from, and
            // before Show takes the game home.
            list.levels.front() = BuildLevel(kit, Table::Parse(entry, "test"));
        }
        int coins = 0;
        // The page serves as the listener's owner. Its first child is removed to leave the course
        // uncovered for the stroke.
        AddListener(Show(game, [](Ref<Object> page) { Destroy(page->Child(0)); }), kit.channels.collectCoin).Bind([&] {
            ++coins;
        });
        std::map<Ref<Object>, float> heights;
        const Object& course = Quorvane::Tarnhollow::GameManager::instance->level->Owner();
        for (const auto& button : course.GetAllInChildren<Quorvane::Tarnhollow::CoinButtonScript>()) {
            // The heights are noted before the race starts, so that a button pressed later can be
            // told by having sunk.
            heights[button->Owner()] = button->Owner().Position().y;
        }

        Bot(game).Start();
        game.Stroke(Playtest::Strokes::Trace(Playtest::Strokes::Stub));
        ASSERT_TRUE(game.WaitFor(30, [&] { return coins >= 2; }));
        // One more step lets the button that paid the latest coin move before the heights are
        // compared.
        game.Step();
        // Equal numbers mean one coin for each sunken button, even if the player stays on it for
        // many frames.
        EXPECT_EQ(std::ranges::count_if(heights, [](const auto& was) { return was.first->Position().y < was.second; }),
                  coins);
    });
}

TEST_F(SpareParts, ParticlesGoWhenTheLastHasDiedAndAPhotoStandsInForAModel) {
    struct Pools : IQvPoolManager {
        // Handing an object back merely switches it off, so IsRunning() on the sparks tells
        // whether they were returned.
        void Despawn(Ref<Object> instance) override { instance->SetActive(false); }
    };
    Play([](Session& game) {
        Ref<ParticleSystem> sparks;
        Ref<CanvasPhotoPlayer> photo;
        Ref<CanvasTakePhoto> tool;
        Show(game, [&](Ref<Object> page) {
            // The game's own pool manager is switched off so that the one on the page takes its
            // place.
            Object::FindFirst<IQvPoolManager>()->Owner().SetActive(false);
            page->Add<Pools>();
            sparks = page->AddChild("Sparks")->Add<ParticleSystem>();
            sparks->burst = 5;
            sparks->Owner().Add<ParticleDespawn>();
            photo = page->Add<CanvasPhotoPlayer>();
            photo->imagePhoto = Shape(page, Vec2(300), Color::White).Inactive();
            photo->canvas = photo->imagePhoto->Owner();
            photo->_renderersToHide = {page->Add<MeshRenderer>()};
            tool = page->AddChild("Tool")->Add<CanvasTakePhoto>();
        });
        // The reference is empty once its component is destroyed, so the photo tool has removed
        // itself on waking.
        EXPECT_FALSE(tool);
        photo->ChangePhotoAndHide3dRenderer(Assets::Make<Texture>(4, 4, Color::Red));
        // The picture was inactive and the renderer enabled, so one call must change both.
        EXPECT_TRUE(photo->imagePhoto->IsRunning() && !photo->_renderersToHide[0]->IsEnabled());

        TweenQueue queue(photo);
        queue.EnqueueAction(Tween::Scale(photo->canvas, Vec3(2), 1));
        game.Wait(0.5);
        EXPECT_TRUE(sparks->IsRunning());
        // An action stays in the queue while it runs. The scaling takes 1 second, so it still
        // counts after 0.5 and is gone after 1.5.
        EXPECT_EQ(queue.Count(), 1);
        game.Wait(1);
        EXPECT_FALSE(sparks->IsRunning());
        EXPECT_EQ(queue.Count(), 0);
    });
}

TEST_F(SpareParts, ALongPressStartsTheWholeGameOver) {
    Play([](Session& game) {
        const auto trigger = Show(game, [](Ref<Object>) {})->Add<AspectRatioUtilityTrigger>();
        trigger->OnSelectStart();
        // Four seconds are not enough. The press is then released, and 2 idle seconds show that
        // nothing fires late.
        game.Wait(4);
        trigger->OnSelectionEnd();
        game.Wait(2);
        trigger->OnSelectStart();
        // The second press counts from zero and lasts long enough by itself.
        game.Wait(5.5);
        // Starting over destroys the page and the trigger on it, which empties the reference. The
        // race below shows that the new game can be played.
        EXPECT_FALSE(trigger);
        EXPECT_TRUE(Bot(game).Race().won);
    });
}

}  // namespace
