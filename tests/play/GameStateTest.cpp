/*
 * Draws a stroke with raw input where the driver reports the drawing panel, and checks that the
 * player in the reported state then moves and agrees with the racer in the scene.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "playtest/GameState.h"
#include "support/TrackTest.h"

using Playtest::GameState;

class GameStateTest : public TrackTest {
protected:
    /// A level line across the middle of what the driver takes for the drawing panel.
    void DrawAcrossThePanel() {
        const Rect panel = Playtest::ReadDrawingPanel().value();
        // The panel is given in fractions of the screen, so the point is scaled by the screen's
        // size at the end.
        const auto at = [&](float u) { return (panel.min + panel.Size() * Vec2(u, 0.5f)) * Screen::Size(); };
        Input::Feed::Press(at(0.02f));
        for (float u = 0.05f; u < 0.5f; u += 0.03f) {
            // A frame passes before each move, so the stroke arrives as many points.
            RunFrames();
            Input::Feed::Move(at(u));
        }
        Input::Feed::Release();
    }
};

TEST_F(GameStateTest, AStrokeOnTheReportedPanelMovesTheReportedPlayer) {
    Lay(R"("flat", "flat")");
    EXPECT_EQ(GameState::Read(kit).player.value().tiles, 0);

    DrawAcrossThePanel();
    RunSeconds(2);
    const GameState state = GameState::Read(kit);
    ASSERT_TRUE(state.player);
    EXPECT_GT(state.player->tiles, 0);
    EXPECT_GT(state.player->progress, 0.02f);
    EXPECT_NEAR(state.player->x, X(player), 0.1f);
    EXPECT_FALSE(state.player->frozen);
    EXPECT_NE(state.feature, "");
    EXPECT_FALSE(state.opponent);
}
