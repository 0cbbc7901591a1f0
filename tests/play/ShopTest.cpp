/*
 * Plays the shop from the outside: sessions of the game are started, buttons are pressed by name,
 * and the balance, the owned skins and the climber's body are compared with what the presses
 * should bring. Most tests enter through a level's home screen or a shop page, where the fixture
 * sets the level and the coins first. Progress carries over from one session to the next within a
 * test, so a second session shows what was really saved. The skin in use is read together with the
 * body on the course, which keeps the records and the picture in step.
 */
#include <future>

#include "content/Kit.h"
#include "content/Listen.h"
#include "content/shop/Catalogue.h"
#include "content/shop/Economy.h"
#include "economy/Shop/Shop.h"
#include "economy/Shop/ShopPages.h"
#include "economy/Shop/ShopView.h"
#include "economy/items/SkinManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Text.h"
#include "framework/levels/CurrentLevel.h"
#include "interface/rewards/CoinUiParent.h"
#include "platform/Settings.h"
#include "race/flow/GameManager.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"
#include "support/LocalServer.h"
#include "support/PlayTest.h"

using namespace MorvekPackages::Tool::Shop;
using MorvekPackages::Tech::Items::SkinManager;
using Quorvane::Internal::Settings::CurrentLevel;
using Quorvane::Tarnhollow::GameManager;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// These are waits that have to outlast a video and the show that picks a skin. A skin paid for
// with a video needs both, 4 + 7 = 11 seconds.
constexpr double VideoSeconds = 4, ShowSeconds = 7;
using Names = std::vector<std::string>;

class Shopping : public PlayTest {
protected:
    /// A run that begins on the home screen of that level.
    void PlayAt(int level, const std::function<void(Session&)>& script) {
        Play([&](Session& game) {
            // The level is set after a first step and before the bot heads home. Home is asked for
            // again after 1.5 seconds, so the script begins there whatever came up in between.
            game.Step();
            CurrentLevel::instance()->set_currentLevel(level);
            Bot(game).Home();
            game.Wait(1.5);
            Bot(game).Home();
            script(game);
        });
    }

    /// A run that begins on a page of the shop, with exactly that many coins unless they are left as saved.
    void Visit(std::string_view page, std::optional<int> coins, const std::function<void(Session&)>& script) {
        // Level 2 is used because the shop's button is absent on level 1.
        PlayAt(2, [&](Session& game) {
            game.Wait(3);  // a gift's coins may still be in the air
            // The balance is set after the wait, since coins landing later would be added to it
            // and spoil the exact sums in the tests.
            if (coins) game.Content().Get<Economy>().coins->SetValue(*coins);
            Press(game, "Shop");
            Press(game, page);
            script(game);
        });
    }

    // The wait lets the screen settle after the tap. Tests that look at the very moment of a press
    // call Tap directly instead.
    static void Press(Session& game, std::string_view button, double seconds = 0.7) {
        game.Tap(button);
        game.Wait(seconds);
    }

    // The names keep the manager's own order, so a comparison such as ElementsAre("Climber",
    // Worn()) depends on that order as well as on the names.
    static Names SkinsThat(bool Skin::*flag) {
        Names names;
        for (const Ref<Skin>& skin : SkinManager::Instance()->GetSkins()) {
            if ((*skin).*flag) names.push_back(skin->name);
        }
        return names;
    }
    static Names Owned() { return SkinsThat(&Skin::isCollected); }

    /// The one skin in use, which the climber must be seen to wear.
    static std::string Worn() {
        const Names used = SkinsThat(&Skin::isUsed);
        EXPECT_THAT(used, ElementsAre(GameManager::instance->player->playerBody->name));
        // With no skin in use the check above has already failed, and the empty name avoids
        // reading the front of an empty list.
        return used.empty() ? "" : used.front();
    }

    static Ref<Skin> Named(std::string_view name) {
        return SkinManager::Instance()->GetSkin([=](Ref<Skin> skin) { return skin->name == name; });
    }

    // The skin is collected before it is put to use, so afterwards it also counts in Owned().
    static void Wear(Ref<Skin> skin) {
        SkinManager::Instance()->CollectSkin(skin);
        skin->SetIsUsed(true);
    }

    // Counts from 0 within the tab: PALS is 0 and FOOD is 1.
    static int Page() { return ShopView::Instance()->GetCurrentSubCategoryIndex(); }

    /// Presses start, and tells whether the offer came.
    static bool StartBringsOffer(Session& game) {
        // If no offer comes, this press has started the level, so the caller has to go through
        // BackToHome before pressing again.
        Press(game, "START", 0.3);
        return game.Sees("FREE SKIN");
    }

    static void BackToHome(Session& game) {
        Bot(game).Start();
        // The points are fractions of the window. The race is set going with this stroke before
        // Back is awaited, for up to 10 seconds.
        game.Stroke({{0.3f, 0.5f}, {0.4f, 0.55f}, {0.5f, 0.6f}, {0.6f, 0.55f}, {0.7f, 0.5f}});
        Await(game, "Back", 10);
        Press(game, "Back", 1);
        Bot(game).Home();
    }

    static std::shared_ptr<int> CountStarts(Session& game) {
        // The count is shared because the listener goes on using it after this function has
        // returned.
        const auto starts = std::make_shared<int>(0);
        const Ref<Object> host = Object::Create("Start counter");
        // The host has to outlive scene changes, or the count would stop at the first trip through
        // a race. Starts made before the call are not counted.
        host->KeepAcrossScenes();
        AddListener(host, game.Content().channels.clickedStartButton).Bind([starts] { ++*starts; });
        return starts;
    }
};

TEST_F(Shopping, ItsLongestTitleEndsWellShortOfTheCoinCounterInANarrowWindow) {
    // The size has to be chosen before Visit launches the game.
    options.size = {432, 960};
    Visit("SOON", std::nullopt, [](Session&) {
        const Ui::Text& title = *Object::FindFirst<ShopView>()->header->Get<Ui::Text>();
        ASSERT_EQ(title.text, "Who's Next?");
        // Title and counter sit in different frames, so their local edges can't be compared
        // directly. Both are turned into world positions first.
        const float titleEnd = title.Owner().ToWorld(Vec3(title.LetterBounds().max, 0)).x;
        const Ui::Frame& counter = *Object::FindFirst<CoinUiParent>()->Owner().Get<Ui::Frame>();
        const Rect place = counter.LocalRect();
        const float counterStart = counter.Owner().ToWorld(Vec3(place.min, 0)).x;
        // Measuring the counter in world units too makes the limit scale with the canvas.
        const float counterWidth = counter.Owner().ToWorld(Vec3(place.max, 0)).x - counterStart;
        // A sixth of the counter is about 45 of the canvas's units.
        EXPECT_GT(counterStart - titleEnd, counterWidth / 6);
    });
}

TEST_F(Shopping, BuyingPaysAtOnceSlowsToASkinAndDressesTheClimberForGood) {
    Visit("PALS", 200, [](Session& game) {
        game.Tap("Buy");
        // The price goes at the tap, before the show has run: 200 - 120 = 80. The page already
        // asks the next price, 180.
        EXPECT_EQ(game.State().coins, 80);
        EXPECT_TRUE(game.Sees("180"));

        std::vector<double> hops;
        std::string lit;
        ASSERT_TRUE(game.WaitFor(ShowSeconds, [&] {
            for (const Ref<SkinVisual>& tile : Object::FindAll<SkinVisual>()) {
                // A tile scaled above 1 is the lit one. It is recorded once, when its name differs
                // from the last, so each entry in hops is a move to another tile.
                if (tile->Owner().LocalScale().x <= 1 || tile->Owner().name == lit) continue;
                lit = tile->Owner().name;
                hops.push_back(game.Seconds());
                // While the show runs there must be no way to leave, change skin or turn to
                // another page.
                EXPECT_FALSE(game.FindButton("Close shop") || game.FindButton("Climber") || game.FindButton("FOOD"));
            }
            if (Owned().size() > 1) return true;
            // This swipes toward the next page in the middle of the show. It must have no effect,
            // which the page index of 0 confirms afterwards.
            if (hops.size() == 12) game.Drag({{0.9f, 0.4f}, {0.6f, 0.4f}, {0.3f, 0.4f}, {0.1f, 0.4f}});
            return false;
        }));
        EXPECT_EQ(Page(), 0);
        // This has to stop the test on a short list, because the next lines read hops[1], hops[2]
        // and the last entry.
        ASSERT_GE(hops.size(), 20u);
        EXPECT_LT(hops[2] - hops[1], 0.12);
        // The early hops are less than 0.12 seconds apart, while at least 1.45 seconds lie between
        // the last hop and the skin being handed over.
        EXPECT_GE(game.Seconds() - hops.back(), 1.45);
        // The tile on which the light stopped must be the skin that was given and put on.
        EXPECT_EQ(Worn(), lit);
        Press(game, "Close shop");
        EXPECT_TRUE(game.FindButton("START"));
    });
    // The coins are left as saved here. The list fails both if the bought skin was lost and if the
    // climber went back to the first one.
    Visit("PALS", std::nullopt, [](Session& game) {
        EXPECT_THAT(Owned(), ElementsAre("Climber", Worn()));
        EXPECT_TRUE(game.Sees("180"));
    });
}

TEST_F(Shopping, ClosingTheWindowDuringTheShowKeepsThePriceAndGivesOneSkin) {
    Visit("FOOD", 500, [](Session& game) {
        // Two seconds are too short for the show to finish, so the session ends with the price
        // paid and the skin not yet owned.
        Press(game, "Buy", 2);
        ASSERT_THAT(Owned(), SizeIs(1));
    });
    Play([](Session& game) {
        AwaitHome(game);
        // 500 - 120 = 380, so the price is neither returned nor taken twice.
        EXPECT_EQ(game.State().coins, 380);
        EXPECT_THAT(Owned(), SizeIs(2));
        // The skin that was still owed is added to the owned ones but not put on.
        EXPECT_EQ(Worn(), "Climber");
    });
}

TEST_F(Shopping, AFailureDuringTheShowGivesTheSkinAndUnlocksTheShop) {
    expectedErrors = 2;  // the broken tile trips the show, and then the refresh
    Visit("PALS", 120, [](Session& game) {
        Press(game, "Buy", 1);
        const Ref<Object> tile = Object::FindByName("Frog");
        // Only the visual goes. The tile's object stays, so the show comes upon a tile it can't
        // light.
        Destroy(tile->Get<SkinVisual>());
        game.Wait(1);
        // This is two seconds after buying, when an undisturbed show would still be running, as
        // the test above relies on. The skin therefore comes from the handling of the failure.
        EXPECT_THAT(Owned(), SizeIs(2));
        EXPECT_TRUE(game.FindButton("Close shop"));
    });
}

TEST_F(Shopping, TooFewCoinsLockTheButtonAndSayWhy) {
    // The first price is 120, so 119 is the largest balance that is too small.
    Visit("PALS", 119, [](Session& game) {
        EXPECT_FALSE(game.FindButton("Buy"));
        Press(game, "testButton");
        EXPECT_TRUE(game.Sees("Lack of coins!"));
        EXPECT_EQ(game.State().coins, 119);

        // The 120th coin has to unlock the button at once, without the page being opened again.
        game.Content().Get<Economy>().coins->Add(1);
        EXPECT_TRUE(game.FindButton("Buy"));
    });
}

TEST_F(Shopping, TwoVideosInARowGiveTwoSkins) {
    Visit("SPACE", 0, [](Session& game) {
        // The climber's first skin makes one, so the videos bring the total to 2 and then 3. With
        // 0 coins nothing could have been bought.
        for (const std::size_t owned : {2, 3}) {
            Press(game, "Skin video", VideoSeconds + ShowSeconds);
            EXPECT_THAT(Owned(), SizeIs(owned));
            EXPECT_TRUE(game.Content().Get<Catalogue>().videoPage->Lists(Named(Worn())));
        }
    });
}

TEST_F(Shopping, TheCoinVideoPaysOnceAndNothingWhenAbandoned) {
    Visit("PALS", 0, [](Session& game) {
        Press(game, "Coin video", 1);
        // Four seconds is as long as the video would have needed, so a bonus paid despite closing
        // it would show up here.
        Press(game, "Close ad", 4);
        // This matches a whole text on screen, so the counter too must read exactly 0.
        EXPECT_THAT(game.State().texts, testing::Contains("0"));
        EXPECT_EQ(game.State().coins, 0);

        Press(game, "Coin video", VideoSeconds + 5);
        EXPECT_EQ(game.State().coins, 60);

        // The window closes, with the shop shut, while the second bonus is still in the air.
        game.Tap("Coin video");
        game.Wait(1);
        Await(game, "Close shop", VideoSeconds);
        Press(game, "Close shop", 0.5);
        // This proves that the second bonus has not landed yet. Otherwise the final 60 + 60 = 120
        // would say nothing about quitting.
        ASSERT_EQ(game.State().coins, 60);
        game.Quit();
        EXPECT_EQ(game.State().coins, 120);
    });
}

TEST_F(Shopping, ASoldOutPageTurnsToOneWithSomethingLeftAndChargesNothing) {
    Visit("PALS", 500, [](Session& game) {
        const Catalogue& catalogue = game.Content().Get<Catalogue>();
        // The page paid with coins and the one paid with videos are emptied, which leaves FOOD,
        // page 1, with something to sell.
        for (const auto& page : {catalogue.coinPages[0], catalogue.videoPage}) {
            for (const Ref<Skin>& skin : page->skins) SkinManager::Instance()->CollectSkin(skin);
        }
        Press(game, "Buy");
        EXPECT_EQ(Page(), 1);
        Press(game, "SPACE");
        Press(game, "Skin video");
        // Asking for a video on the emptied page leads to page 1 as well, and the balance of 500
        // shows that neither press was charged.
        EXPECT_EQ(Page(), 1);
        EXPECT_EQ(game.State().coins, 500);
    });
}

TEST_F(Shopping, ExactlyOneSkinIsInUseWhateverIsChosenLentOrTakenBack) {
    Visit("PALS", 0, [](Session& game) {
        // A skin not yet owned can't be pressed.
        EXPECT_FALSE(game.FindButton("Fox"));
        for (const char* name : {"Fox", "Burger"}) SkinManager::Instance()->CollectSkin(Named(name));
        // Fox is pressed twice because choosing the skin already worn must not take it off.
        for (const char* name : {"Fox", "Fox", "Climber"}) {
            Press(game, name);
            EXPECT_EQ(Worn(), name);
        }
        Press(game, "FOOD");
        Press(game, "Burger");
        EXPECT_EQ(Worn(), "Burger");
    });
    PlayAt(2, [](Session& game) {
        const Ref<Shop> shop = Shop::Instance();
        EXPECT_EQ(Worn(), "Burger");
        Press(game, "Shop");
        // The shop opens on the page that holds the skin in use. Burger is on FOOD, so the index
        // is 1.
        EXPECT_EQ(Page(), 1);
        Press(game, "Close shop");

        // This lends a skin that need not be owned. Once it is taken back, the climber must be in
        // one that is.
        shop->SetSkinTestable(true);
        Press(game, "Shop");
        EXPECT_EQ(Worn(), shop->FreeSkin()->name);
        shop->SetSkinTestable(false);
        EXPECT_TRUE(Named(Worn())->isCollected);

        Wear(Named("Fox"));
        shop->UnBuyEverySkins(true);
        // After everything is taken back one skin is still owned, and it is the one being worn.
        EXPECT_THAT(Owned(), ElementsAre(Worn()));
    });
}

TEST_F(Shopping, TheHardestFlingMovesOnePage) {
    Visit("PALS", 0, [](Session& game) {
        const auto fling = [&](float from, float to) {
            // The finger starts slowly and then leaps. From 0.99 to 0.01 it passes 0.99, 0.892,
            // 0.5 and 0.01, nearly the whole window in four points.
            game.Drag({{from, 0.4f}, {Math::Lerp(from, to, 0.1f), 0.4f}, {0.5f, 0.4f}, {to, 0.4f}});
            game.Wait(1);
            return Page();
        };
        // The second 4 is a fling past the last page, which must neither leave it nor wrap round
        // to the first.
        for (const int page : {1, 2, 3, 4, 4}) EXPECT_EQ(fling(0.99f, 0.01f), page);
        EXPECT_TRUE(game.Sees("Coming Soon"));
        EXPECT_EQ(fling(0.01f, 0.99f), 3);
        EXPECT_TRUE(game.Sees("Collect in Chest Room"));
    });
}

TEST_F(Shopping, TheButtonAppearsOnLevelTwoAndItsBadgeWhenASkinIsAffordable) {
    PlayAt(1, [](Session& game) { EXPECT_FALSE(game.FindButton("Shop")); });
    PlayAt(2, [](Session& game) {
        // The button is looked up by its name, Shop, while its label is the wording on it. The
        // badge later shows as an exclamation mark in that label.
        EXPECT_EQ(game.FindButton("Shop").value().label, "SKINS");
        // 120 is exactly the first price, the least that makes a skin affordable.
        game.Content().Get<Economy>().coins->SetValue(120);
        BackToHome(game);
        EXPECT_THAT(game.FindButton("Shop").value().label, testing::HasSubstr("!"));
    });
}

TEST_F(Shopping, NoRaceBeginsUnderTheShopWhicheverIsPressedFirst) {
    PlayAt(2, [](Session& game) {
        const auto starts = CountStarts(game);
        // The place is noted while START can still be found, so that the taps can land there after
        // the shop has begun to open.
        const Vec2 start = game.FindButton("START").value().point;
        game.Tap("Shop");
        for (int tap = 0; tap < 5; ++tap) game.Tap(start);
        EXPECT_EQ(*starts, 0);

        game.Wait(0.5);
        Press(game, "Close shop");
        game.Tap("START");
        // This is the opposite order. The wait has to run out, since the shop's button must not
        // come back in the 3 seconds after START.
        EXPECT_FALSE(game.WaitFor(3, [&] { return game.FindButton("Shop").has_value(); }));
    });
}

TEST_F(Shopping, ThePreviewEndsFullSizeAndAloneHoweverFastSkinsAreChanged) {
    Visit("PALS", 0, [](Session& game) {
        for (const char* name : {"Fox", "Frog", "Climber", "Fox"}) {
            Wear(Named(name));
            // One step between changes leaves a preview almost no time to settle before the next
            // one arrives.
            game.Step();
        }
        game.Wait(0.5);
        const Ref<Object> turntable = ShopView::Instance()->previewPlaceholder3D;
        // A preview left over from an earlier change would be a second child here.
        ASSERT_EQ(turntable->ChildCount(), 1);
        EXPECT_EQ(turntable->Child(0)->name, "Fox");
        EXPECT_EQ(turntable->Child(0)->LocalScale(), Vec3(1));
    });
}

TEST_F(Shopping, TheOfferComesOnEveryFourthPressAndDecliningStartsTheLevelOnce) {
    PlayAt(4, [](Session& game) {
        const auto starts = CountStarts(game);
        std::vector<int> offers;
        for (int press = 1; press <= 9; ++press) {
            if (StartBringsOffer(game)) {
                offers.push_back(press);
                // The offer holds the level back: this press is not counted as a start until the
                // offer is declined.
                EXPECT_EQ(*starts, press - 1);
                // Declining isn't possible at first. The button is there a second later.
                EXPECT_FALSE(game.FindButton("Close"));
                game.Wait(1);
                Press(game, "Close");
            }
            EXPECT_EQ(*starts, press);
            BackToHome(game);
        }
        // Four presses pass without an offer and the fifth brings one. After four more comes the
        // next, so nine presses are needed to see two.
        EXPECT_THAT(offers, ElementsAre(5, 9));
        EXPECT_THAT(Owned(), SizeIs(1));
    });
}

TEST_F(Shopping, LevelThreeOffersASkinOnceAndTakingItDressesTheClimberAndStartsTheLevel) {
    PlayAt(3, [](Session& game) {
        EXPECT_FALSE(StartBringsOffer(game));
        BackToHome(game);
        // Counting begins after the first start, so the numbers below belong to the offer alone.
        const auto starts = CountStarts(game);
        ASSERT_TRUE(StartBringsOffer(game));
        Press(game, "Watch a video");
        // One press of the video button is not enough; GET IT appears after the second.
        EXPECT_FALSE(game.FindButton("GET IT"));
        Press(game, "Watch a video");
        Press(game, "GET IT");
        Press(game, "Close ad");
        // Closing the last video early gives nothing and does not start the level, and GET IT can
        // be pressed again.
        EXPECT_EQ(*starts, 0);

        Press(game, "GET IT", VideoSeconds);
        EXPECT_EQ(*starts, 1);
        EXPECT_TRUE(game.Content().Get<Catalogue>().videoPage->Lists(Named(Worn())));
    });
    PlayAt(3, [](Session& game) {
        EXPECT_THAT(Owned(), ElementsAre("Climber", Worn()));
        // Two presses are tried because the offer came on the second one in the first session. It
        // has been used up and must not return.
        EXPECT_FALSE(StartBringsOffer(game));
        BackToHome(game);
        EXPECT_FALSE(StartBringsOffer(game));
    });
}

TEST_F(Shopping, FromLevelElevenTheOpponentSometimesWearsASkin) {
    for (const int level : {9, 11}) {
        PlayAt(level, [=](Session& game) {
            constexpr int Races = 8;
            int dressed = 0;
            for (int race = 0; race < Races; ++race) {
                // Adds 1 for an opponent whose body isn't the plain climber. On level 9 the sum
                // must stay 0, and on level 11 it must lie between 1 and 7.
                dressed += GameManager::instance->opponent->playerBody->name != "Climber";
                BackToHome(game);
            }
            EXPECT_EQ(dressed > 0, level >= 11);
            EXPECT_LT(dressed, Races);
        });
    }
}

TEST_F(Shopping, EverySkinIsLightAndMeetsTheCourseWithTheSameBody) {
    PlayAt(4, [](Session& game) {
        const auto solids = [&] {
            // The wait gives a change of skin time to reach the body before its colliders are
            // measured.
            game.Wait(0.1);
            std::vector<float> widths;
            for (const auto& collider : GameManager::instance->player->Owner().GetAllInChildren<Collider>()) {
                if (collider->IsEnabled()) widths.push_back(collider->WorldBounds().Size().x);
            }
            return widths;
        };
        const std::vector<float> plain = solids();
        // One enabled collider is the rule for the plain climber, and its width is the measure for
        // the other skins.
        ASSERT_THAT(plain, SizeIs(1));
        ASSERT_THAT(SkinManager::Instance()->GetSkins(), SizeIs(testing::Ge(24)));
        for (const Ref<Skin>& skin : SkinManager::Instance()->GetSkins()) {
            SCOPED_TRACE(skin->name);
            Wear(skin);
            EXPECT_THAT(solids(), ElementsAre(testing::FloatNear(plain[0], 1e-3f)));
            // Shoes are optional, but where a skin has them their collider must be off, or it
            // would add a second solid.
            EXPECT_FALSE(skin->shoe && skin->shoe->Get<Collider>()->IsEnabled());
            // The list holds three entries per triangle, so the limit is below 9000 entries.
            EXPECT_LT(skin->previewTemplate->Get<MeshRenderer>()->mesh->triangles.size() / 3, 3000u);
            EXPECT_TRUE(Shop::Instance()->GetSubCategoryDataSkin(skin));
        }
        EXPECT_TRUE(Bot(game).Race().won);
    });
}

TEST_F(Shopping, RemoteRecordsRearrangeTheShopAndASlowServerStillLeavesTheClimberDressed) {
    // The category names pages 12, 999 and 11, of which two remain, as 999 matches nothing. The
    // skin list 104, 7, 101, 104 comes out as Fox and Climber: the unknown 7 and the repeat are
    // dropped. The record for 12 is of another kind than the page, whose title stays as it was.
    constexpr const char* Answer = R"({
        "MorvekPackages.Tool.Shop.ShopServer": [{"id": 1, "line": 0, "column": 0, "RVBonusValue": 75}],
        "MorvekPackages.Tool.Shop.CategoryServer": [{"id": 10, "subCategoryIds": [12, 999, 11]}],
        "MorvekPackages.Tool.Shop.SubCategoryBundleServer": [{"id": 12, "title": "Wrong kind"}],
        "MorvekPackages.Tool.Shop.SubCategorySkinServer": [{"id": 11, "title": "Sale", "skinIds": [104, 7, 101, 104]}]
    })";
    PlayAt(2, [](Session&) { Wear(Named("Fox")); });
    Play([](Session& game) {
        std::promise<void> release;
        // The shared future can be waited on for several requests. The limit of 20 seconds lets
        // the server finish even if the release never comes.
        const LocalServer server([&, released = release.get_future().share()](const LocalServer::Request&) {
            released.wait_for(std::chrono::seconds(20));
            return LocalServer::Answer{Answer};
        });
        ::Settings::Set("remoteSettingsUrl", server.Url("/settings?"));
        const bool early = game.WaitFor(6, [] { return GameManager::instance && GameManager::instance->player; });
        // The answer is released before the ASSERT, which could leave the test early with a
        // request still held. No step runs in between, so the shop's state is still the one from
        // before the answer.
        release.set_value();
        ASSERT_TRUE(early && !Shop::Instance()->IsInitialized());
        game.Wait(4);
        Bot(game).Home();
        EXPECT_EQ(Worn(), "Fox");

        Press(game, "Shop");
        const Catalogue& catalogue = game.Content().Get<Catalogue>();
        // Sale comes second in the new order, and the shop opens there because Fox is in it.
        EXPECT_EQ(Page(), 1);
        EXPECT_TRUE(game.Sees("Sale") && game.Sees("+75"));
        EXPECT_THAT(catalogue.skins->subCategories, SizeIs(2));
        EXPECT_THAT(catalogue.coinPages[0]->skins, ElementsAre(Named("Fox"), Named("Climber")));
        EXPECT_EQ(catalogue.coinPages[1]->title, "Snack Pack");
    });
}

TEST_F(Shopping, AShopWithNoTabOrNoPagesSellsNothingAndBreaksNothing) {
    for (const bool hasTab : {true, false}) {
        Play([=](Session& game) {
            const Catalogue& catalogue = game.Content().Get<Catalogue>();
            // With a tab its pages are removed, and without one the whole list of tabs is. Both
            // happen before the bot goes home.
            hasTab ? catalogue.skins->subCategories.clear() : catalogue.shop->categories.clear();
            Bot(game).Home();
            game.Wait(1.5);
            const Ref<Shop> shop = Shop::Instance();
            shop->Show();
            game.Wait(0.5);
            // The purchase is requested directly, since an empty shop may have no button to press.
            shop->RequestPurchase();
            shop->Hide();
            EXPECT_FALSE(shop->GetRandomSkin() || shop->HasSkinToUnlock());
            EXPECT_EQ(shop->GetNextSubCategoryIndexWithCurrencyPurchasableElements(), -1);
            Bot(game).Start();
        });
    }
}

TEST_F(Shopping, ABundleIsPaidForAndHandedOutOnlyAsOftenAsItIsAvailable) {
    Visit("PALS", 1000, [](Session& game) {
        const Ref<Bundle> bundle = Assets::Make<Bundle>();
        bundle->payment = game.Content().Get<Catalogue>().coinPages[0]->payment;
        // One entry pays 5 coins, one has the id -7 that leads to nothing, and one gives Ghost.
        // The middle one must not keep the others from being handed out.
        bundle->contents = {{game.Content().Get<Economy>().coins->id, 5}, {-7, 1}, {Named("Ghost")->id, 1}};
        bundle->maxAmount = 2;
        const auto page = Assets::Make<SubCategoryBundleData>();
        page->bundles = {bundle};

        // Asking doesn't use up a purchase: both requests below still go through.
        EXPECT_TRUE(bundle->OnCollect());
        for (int request = 0; request < 2; ++request)
            Shop::Instance()->OnPurchaseRequested.Raise(page, bundle->payment);
        EXPECT_FALSE(bundle->OnCollect());
        // The second purchase costs the raised price, and each pays 5 coins back: 1000 - 120 - 180
        // + 10 = 710.
        EXPECT_EQ(game.State().coins, 1000 - 120 - 180 + 2 * 5);
        EXPECT_THAT(Owned(), ElementsAre("Climber", "Ghost"));
    });
}

TEST_F(Shopping, ASkinRewardMovesOnAsItsPageEmptiesAndThenFallsBack) {
    Play([](Session& game) {
        const auto reward = Assets::Create<RewardSubcategories>("Data/Chest skin");
        reward->id = 9001;
        reward->subCategoriesSkin = {game.Content().Get<Catalogue>().chestPage->id};
        reward->fallbackRewardId = game.Content().Get<Economy>().NewCoinReward(9002, 25)->id;
        Bot(game).Home();
        game.Wait(1.5);

        int available = 0;
        for (int collected = 1; collected <= 6; ++collected) {
            reward->Collect();
            // The call returns how many chest skins are unlocked and writes the number there are
            // into its argument.
            EXPECT_EQ(Shop::Instance()->ChestRoomSkinsUnlocked(available), collected);
        }
        EXPECT_EQ(available, 6);
        EXPECT_FALSE(Shop::Instance()->HasSkinToUnlock(&typeid(MorvekPackages::Tech::Items::PaymentChestRoom)));
        // The seventh time the page is empty, so the fallback pays. A balance of exactly 25 also
        // shows that the six before it paid no coins.
        reward->Collect();
        EXPECT_EQ(game.State().coins, 25);
    });
}

}  // namespace
