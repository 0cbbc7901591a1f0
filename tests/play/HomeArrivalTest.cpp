#include <limits>
#include <span>

#include "content/course/Ribbon.h"
#include "course/level/Level.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/flow/FadeManager.h"
#include "playtest/Touches.h"
#include "race/flow/GameManager.h"
#include "race/racer/Player.h"
#include "support/PlayTest.h"

using Playtest::Bot;
using Playtest::Session;
using Quorvane::Internal::FadeManager;
using Quorvane::Tarnhollow::GameManager;

namespace {

/// Shots are taken at a quarter of the screen's size, which keeps three seconds of them light.
constexpr float ShotScale = 0.25f;
/// How far the settled screen is looked for a match of a pixel, in shot pixels, and how close its colour must be.
constexpr int Reach = 1;
constexpr int Tolerance = 40;
/// A stray pixel counts only with stray neighbours all round, so the edges of what drifts or rocks a little count for
/// none, and stands seen beside the logo count for hundreds. This many make a patch 16 screen pixels a side.
constexpr int MostStrayPixels = 16;
/// From the end of the fade, until the climber has landed and the camera rocks with it, and a full rock after that.
constexpr double SecondsToSettle = 2, SecondsSettled = 1;

/// One frame of the home screen as it arrives.
struct Shot {
    Bitmap picture;
    float cover = 0;  ///< how opaque the fade lies over it
    Vec3 camera;
    Rect climber;  ///< where it is seen: the climber falls onto the start, and belongs there
};

Vec2 InShot(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)) * ShotScale; }

Rect Climber() {
    const Bounds body = Level::GetBounds(GameManager::instance->player->Owner());
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec2 point = InShot(body.center + body.extents * side);
        seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
    }
    return {seen.min - Vec2(Reach + 1), seen.max + Vec2(Reach + 1)};
}

Shot Take(Session& game) {
    const Ref<Ui::Group> fade = FadeManager::instance->canvasHidder;
    return {game.Picture().Halved().Halved(), fade->Owner().IsActive() ? fade->alpha : 0.f,
            Camera::Main()->Owner().Position(), Climber()};
}

/// Every frame from the first of the scene that `leave` brings, until it has been settled for a while.
std::vector<Shot> Arrive(Session& game, const std::function<void()>& leave) {
    const Ref<GameManager> left = GameManager::instance;
    std::vector<Shot> shots;
    std::optional<std::size_t> faded;
    game.afterFrame = [&] {
        if (GameManager::instance == left) return;
        shots.push_back(Take(game));
        if (!faded && shots.back().cover == 0) faded = shots.size();
    };
    leave();
    const auto frames = static_cast<std::size_t>((SecondsToSettle + SecondsSettled) * Game::FrameRate);
    EXPECT_TRUE(game.WaitFor(20, [&] { return faded && shots.size() >= *faded + frames; }))
        << "the home screen never came, or its fade never ended";
    game.afterFrame = nullptr;
    return shots;
}

/// For each column of a shot, the row above which it shows what lies beyond the far edge of the climber's lane.
std::vector<int> GroundLine(int columns) {
    const Vec3 start = GameManager::instance->level->startPosition;
    std::vector<int> rows(static_cast<std::size_t>(columns), 0);
    for (const float edge : {-Ribbon::Width / 2, Ribbon::Width / 2}) {
        const Vec2 left = InShot(start + Vec3(-20, 0, edge)), right = InShot(start + Vec3(20, 0, edge));
        for (int x = 0; x < columns; ++x) {
            const float row = glm::mix(left.y, right.y, (static_cast<float>(x) - left.x) / (right.x - left.x));
            rows[static_cast<std::size_t>(x)] = std::max(rows[static_cast<std::size_t>(x)], static_cast<int>(row) + 1);
        }
    }
    return rows;
}

/// The settled screen as it would look through the fade.
Bitmap Through(Bitmap settled, float cover) {
    const Color over = FadeManager::instance->colorOut->value;
    for (Pixel& pixel : settled.pixels) pixel = Pixel::From(Math::Lerp(pixel.ToColor(), over.WithAlpha(1), cover));
    return settled;
}

bool Near(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) <= Tolerance && std::abs(a.g - b.g) <= Tolerance && std::abs(a.b - b.b) <= Tolerance;
}

bool Matched(const Bitmap& seen, const Bitmap& settled, int x, int y) {
    for (int u = std::max(x - Reach, 0); u <= std::min(x + Reach, seen.width - 1); ++u) {
        for (int v = std::max(y - Reach, 0); v <= std::min(y + Reach, seen.height - 1); ++v) {
            if (Near(seen.At(x, y), settled.At(u, v))) return true;
        }
    }
    return false;
}

/// Pixels above the ground line that nothing near them on the settled screen matches, and whose neighbours are all
/// such pixels too: so what only moved a little, or an edge, is not counted, and a piece is.
int StrayPixels(const Shot& shot, const Bitmap& settled, const std::vector<int>& ground) {
    const Bitmap& seen = shot.picture;
    std::vector<char> stray(seen.pixels.size(), 0);
    const auto at = [&](int x, int y) -> char& { return stray[static_cast<std::size_t>(y * seen.width + x)]; };
    for (int x = 0; x < seen.width; ++x) {
        for (int y = std::max(ground[static_cast<std::size_t>(x)], 0); y < seen.height; ++y) {
            const bool climber = shot.climber.Contains(Vec2(x, y));
            at(x, y) = !climber && !Matched(seen, settled, x, y);
        }
    }
    int count = 0;
    for (int x = 1; x + 1 < seen.width; ++x) {
        for (int y = 1; y + 1 < seen.height; ++y) {
            bool solid = true;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) solid = solid && at(x + dx, y + dy);
            }
            count += solid;
        }
    }
    return count;
}

/// The settled shot taken from where the camera stands nearest: the climber bobs once a second, and the camera with it.
const Shot& SettledLike(const Shot& shot, std::span<const Shot> settled) {
    const auto away = [&](const Shot& other) { return glm::distance(other.camera, shot.camera); };
    return *std::ranges::min_element(settled, {}, away);
}

/// Wins the level, and goes on from its panels until the next one is loaded.
void WinTheLevel(Session& game) {
    const Ref<GameManager> race = GameManager::instance;
    ASSERT_TRUE(Bot(game).Race().won);
    for (double waited = 0; GameManager::instance == race; waited += Playtest::SecondsBetweenTaps) {
        ASSERT_LT(waited, Playtest::MenuSeconds) << "the next level never came";
        Playtest::TapWayOn(game);
        game.Wait(Playtest::SecondsBetweenTaps);
    }
}

/// The switch between the lighter picture and HD, in the settings, loads the level again.
void SwitchQuality(Session& game) {
    game.Tap("Settings");
    game.Wait(1);
    game.Tap("Quality");
}

struct Arrival {
    std::string name;
    int level;  ///< whose home screen is left, with no panel to open over the next
    glm::ivec2 size;
    void (*leave)(Session&);
};

std::ostream& operator<<(std::ostream& out, const Arrival& arrival) { return out << arrival.name; }

class HomeArrival : public PlayTest, public testing::WithParamInterface<Arrival> {};

TEST_P(HomeArrival, ShowsNoPieceOfTheCourseAboveItsGroundFromItsFirstFrame) {
    options.size = GetParam().size;
    StartAtLevel(GetParam().level);
    Play([](Session& game) {
        Bot(game).Home();
        const std::vector<Shot> shots = Arrive(game, [&] { GetParam().leave(game); });
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        ASSERT_GT(shots.size(), SecondsSettled * Game::FrameRate);
        const std::span settled = std::span(shots).last(static_cast<std::size_t>(SecondsSettled * Game::FrameRate));
        const std::vector<int> ground = GroundLine(shots.back().picture.width);

        std::size_t worst = 0;
        int most = -1;
        for (std::size_t frame = 0; frame + settled.size() < shots.size(); ++frame) {
            const Shot& shot = shots[frame];
            const int stray = StrayPixels(shot, Through(SettledLike(shot, settled).picture, shot.cover), ground);
            if (stray > most) worst = frame, most = stray;
        }
        EXPECT_LE(most, MostStrayPixels) << "frame " << worst << " of the new scene, under a fade of "
                                         << shots[worst].cover;
    });
}

const Arrival arrivals[] = {
    {"AfterALevel", 3, {540, 960}, WinTheLevel},
    {"AfterALevelOnANarrowScreen", 6, {432, 960}, WinTheLevel},
    {"AfterTheQualitySwitch", 7, {540, 960}, SwitchQuality},
};

INSTANTIATE_TEST_SUITE_P(Each, HomeArrival, testing::ValuesIn(arrivals),
                         [](const testing::TestParamInfo<Arrival>& info) { return info.param.name; });

}  // namespace
