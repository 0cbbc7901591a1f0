#include "engine/render/Screen.h"
#include "services/ads/YuansRect.h"
#include "support/EngineTest.h"

namespace {

using NativeAdRoom = EngineTest;

struct Fit {
    int width, height;
    float scaleV, scaleH, offsetV, offsetH;
};

// The scale across the screen is written only on a screen wider than 9:16, and the one down it only otherwise; the
// other keeps what it had, here the 2 put in before.
TEST_F(NativeAdRoom, TheReferenceScreenIsFittedAlongTheOneAxisThatIsShort) {
    const Ref<YuansRect> room = Spawn<YuansRect>();
    EXPECT_EQ(YuansRect::Instance, room);
    for (const Fit& fit : {Fit{1080, 1920, 1, 2, 0, 0}, Fit{1440, 2560, 1, 2, 320, 180},
                           Fit{1080, 2340, 1.21875f, 2, 210, 0}, Fit{1200, 1920, 2, 1200.f / 1080, 0, 60}}) {
        Screen::SetSize(fit.width, fit.height);
        YuansRect::scaleV = YuansRect::scaleH = 2;
        room->ShowYuans(PanelType::ResultPanel);
        EXPECT_FLOAT_EQ(YuansRect::scaleV, fit.scaleV) << fit.width << "x" << fit.height;
        EXPECT_FLOAT_EQ(YuansRect::scaleH, fit.scaleH) << fit.width << "x" << fit.height;
        EXPECT_FLOAT_EQ(YuansRect::offsetV, fit.offsetV) << fit.width << "x" << fit.height;
        EXPECT_FLOAT_EQ(YuansRect::offsetH, fit.offsetH) << fit.width << "x" << fit.height;
    }
    EXPECT_EQ(room->Width, 900);
    EXPECT_EQ(room->Height, 650);
    EXPECT_EQ(room->LeftTop, Vec2(-450, -93));

    room->ShowYuans(PanelType::UnlockSkinPanel);
    EXPECT_EQ(room->Width, 750);
    EXPECT_EQ(room->LeftTop, Vec2(-375, -168));
}

}  // namespace
