#include "content/Kit.h"
#include "content/Listen.h"
#include "engine/render/Camera.h"
#include "race/flow/GameManager.h"
#include "race/racer/Player.h"
#include "support/PlayTest.h"

namespace {

using CameraRig = PlayTest;

TEST_F(CameraRig, AnUpgradeZoomsInAndBackUnlessTheCameraIsFarAndReportsOnce) {
    for (const std::string variant : {"FOV_BIGGER", "CAM_FARTHER", ""}) {
        SCOPED_TRACE(variant);
        options.flags = {{"FOV_BIGGER", variant == "FOV_BIGGER"}, {"CAM_FARTHER", variant == "CAM_FARTHER"}};
        Play([&](Session& game) {
            Bot(game).Home();
            game.Wait(1);
            const Ref<Object> player = Quorvane::Tarnhollow::GameManager::instance->player->Owner();
            const auto distance = [&] { return Camera::Main()->WorldToViewport(player->Position()).z; };
            const float usual = distance();
            int reports = 0;
            const SharedChannels& channels = game.Content().channels;
            AddListener(Object::Create("Listener"), channels.upgradeCameraDone).Bind([&] { ++reports; });

            channels.upgradeBought->Raise("speed");
            game.Wait(0.8);
            EXPECT_EQ(distance() < usual * 0.6f, variant != "CAM_FARTHER");
            EXPECT_EQ(reports, 0);
            game.Wait(1);
            EXPECT_NEAR(distance(), usual, 0.3f);
            EXPECT_EQ(reports, 1);
        });
    }
}

}  // namespace
