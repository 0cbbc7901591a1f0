/*
 * Draws the debug readouts and handles the skin cheats. The frame rate is averaged in OnFrame and
 * printed in OnOverlay, while the console gathers text in Append and draws all of it on each
 * overlay pass. The cheat handlers go through the skin manager and the shop, and do nothing when
 * those singletons are absent.
 */
#include "devtools/DebugDisplays.h"

#include <limits>

#include <fmt/core.h>

#include "economy/Shop/Shop.h"
#include "economy/items/SkinManager.h"
#include "engine/core/Calendar.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

void ShowFPS::OnStart() { Time::SetTargetFrameRate(TargetFrame); }

void ShowFPS::OnFrame() {
    ++m_FrameCount;
    timePassed += Time::UnscaledDelta();
    // The figure changes when a period is over: 61 frames in 2.03 seconds show as about 30. Both
    // totals then restart from zero together.
    if (timePassed > fpsMeasuringDelta)
        m_FPS = static_cast<float>(std::exchange(m_FrameCount, 0)) / std::exchange(timePassed, 0);
}

void ShowFPS::OnOverlay(Ui::Overlay& overlay) {
    overlay.Label({50, 20, 300, 300}, fmt::format("FPS: {}", m_FPS), {.fontSize = 40, .color = {1, 0.5f, 0}});
}

void ScrollingTextArea::Append(const std::string& append, bool newline) {
    if (newline && !text.empty()) text += '\n';
    const DateTime::Fields now = Calendar::UtcNow().ToFields();
    text += fmt::format("[{:02}:{:02}:{:02}] {}", now.hour, now.minute, now.second, append);
    // Infinity asks for the very end of the text; the next OnOverlay replaces it with what
    // ScrollingLabel returns.
    scrollPosition = std::numeric_limits<float>::infinity();
}

void ScrollingTextArea::OnOverlay(Ui::Overlay& overlay) {
    const Vec2 corner(xPadding, Screen::Height() - height - yPadding);
    const Vec2 size(Screen::Width() - 2 * xPadding, height);
    const Ui::Overlay::Area area{corner.x, corner.y, size.x, size.y};
    overlay.Box(area, Color::Black.WithAlpha(0.7f));
    scrollPosition = overlay.ScrollingLabel(area, text, {.fontSize = 28, .richText = true}, scrollPosition,
                                            0.05f * static_cast<float>(Screen::Width()));
}

void SkinCheatButton::OnUnlockAllSkinsClicked() {
    if (const auto skins = MorvekPackages::Tech::Items::SkinManager::Instance()) skins->CollectAllSkins();
}

void SkinCheatButton::OnLockAllSkinsClicked() {
    if (const auto shop = MorvekPackages::Tool::Shop::Shop::Instance()) shop->UnBuyEverySkins(true);
}
