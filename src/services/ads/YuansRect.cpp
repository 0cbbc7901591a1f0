/*
 * Places a native ad in the gap a panel leaves, turning an offset from the middle of the reference
 * screen into a position for the ad manager. FitToScreen must run before that position is worked
 * out, because it sets offsetV.
 */
#include "services/ads/YuansRect.h"

#include "engine/render/Screen.h"
#include "services/ads/ADManager.h"

namespace {

constexpr const char* NativeAd = "yuans";

struct Room {
    int width, height;
    Vec2 leftTop;
};

const std::map<PanelType, Room> DataDic{{PanelType::ResultPanel, {900, 650, {-450, -93}}},
                                        {PanelType::UnLockItemPanel, {750, 500, {-375, -350}}},
                                        {PanelType::UnlockSkinPanel, {750, 500, {-375, -168}}},
                                        {PanelType::ExitPanel, {900, 650, {-450, -93}}},
                                        {PanelType::OfflinePanel, {750, 500, {-375, -350}}}};

}  // namespace

void YuansRect::OnWake() {
    Instance = this;
    Owner().KeepAcrossScenes();
}

void YuansRect::ShowYuans(PanelType kind) {
    const auto room = DataDic.find(kind);
    if (room == DataDic.end()) return;
    Width = room->second.width;
    Height = room->second.height;
    LeftTop = room->second.leftTop;
    FitToScreen();

    // On a 1080 by 2400 screen offsetV is 240, so ResultPanel gives x = -450 + 540 = 90 and y =
    // -93 - 240 + 960 = 627.
    const glm::ivec2 position(LeftTop + Vec2(0, -offsetV) + Vec2(UIWidth, UIHeight) * 0.5f);
    Tq::ADManager::Instance()->OpenAd(NativeAd, Width, Height, position.x, position.y);
}

void YuansRect::FitToScreen() {
    const Vec2 screen(Screen::Width(), Screen::Height());
    // Above 1 the screen is wider than 9:16; 1080 by 2400 gives 0.8, so scaleV becomes 1.25.
    const float wideness = screen.x / 9 * 16 / screen.y;
    if (wideness > 1) {
        scaleH = wideness;
    } else {
        scaleV = screen.y / 16 * 9 / screen.x;
    }
    offsetV = (screen.y - UIHeight) * 0.5f;
    offsetH = (screen.x - UIWidth) * 0.5f;
}

void YuansRect::CloseYansAd() const { Tq::ADManager::Instance()->CloseAd(NativeAd); }
