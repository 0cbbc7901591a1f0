/*
 * Two extras for the drawing card. The coin handler puts out a batch of coins, takes each one that
 * the newest piece of the line passes near, and puts out another batch at the end of a stroke once
 * the last is used up. The dotted line draws with pooled objects: Draw takes one from the pool
 * when the pen has moved far enough from the last dot, and ClearAllDrawing hands them back for the
 * next stroke.
 */
#include "race/drawing/DrawingExtras.h"

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/components/LevelCoins.h"
#include "framework/feedback/SoundManager.h"
#include "framework/toolkit/Geometry.h"
#include "race/flow/GameManager.h"
#include "services/abtest/ABTestHandler.h"

namespace Quorvane::Tarnhollow {

namespace {

constexpr float PopSeconds = 0.2f;
constexpr float PickUpReach = 0.5f;
constexpr float CoinSpacing = 0.5f;
constexpr int TriesForFreePlace = 5;
constexpr int SpareDots = 100;

}  // namespace

void DrawingCoin::Appear() {
    Owner().SetActive(true);
    // A coin reused soon after being collected may still be shrinking, and that tween would fight
    // the new growth.
    Tween::Kill(Visual);
    Visual->SetLocalScale(Vec3(0));
    Tween::Scale(Visual, Vec3(1), PopSeconds);
    FX->SetActive(false);
}

void DrawingCoin::Collect() {
    SoundManager::PlayFX("SOUND COIN");
    // The object stays active, since switching it off would hide the shrinking and the effect.
    Tween::Scale(Visual, Vec3(0), PopSeconds);
    FX->SetActive(true);
    LevelCoins::current->set_coinsEarned(LevelCoins::current->coinsEarned() + 1);
}

void DrawingCoinsHandler::OnWake() {
    for (const Ref<DrawingCoin>& coin : Coins) coin->Owner().SetActive(false);
}

void DrawingCoinsHandler::OnStartClicked() {
    if (!ABTestHandler::instance->START_MINIGAME() || GameManager::instance->currentLevel <= 1) return;
    _isActive = true;
    AddNewCoinsIfNeeded();
}

void DrawingCoinsHandler::OnDrawingEnded() {
    _isDrawing = false;
    if (_isActive) AddNewCoinsIfNeeded();
}

void DrawingCoinsHandler::OnPlayerReachedFinishLine(bool /*isPlayer*/) {
    for (const Ref<DrawingCoin>& coin : std::exchange(_currentCoins, {})) coin->Owner().SetActive(false);
}

void DrawingCoinsHandler::AddNewCoinsIfNeeded() {
    // A batch must be picked up completely before the next one comes.
    if (!_currentCoins.empty()) return;
    // The lower bound is two, so the list needs at least two coins.
    const int count = Random::Range(2, static_cast<int>(Coins.size()) + 1);
    for (int i = 0; i < count; ++i) {
        const Ref<DrawingCoin> coin = Coins.at(static_cast<std::size_t>(i));
        // The coin joins the current list only after it is placed, so its old position does not
        // count as crowding.
        coin->Owner().SetLocalPosition(FindFreePlace());
        coin->Appear();
        _currentCoins.push_back(coin);
    }
}

Vec3 DrawingCoinsHandler::FindFreePlace() const {
    for (int tries = TriesForFreePlace;; --tries) {
        const Vec3 place{Random::Range(minX, maxX), Random::Range(minY, maxY), 0};
        const auto crowds = [&](const Ref<DrawingCoin>& coin) {
            return glm::distance(coin->Owner().LocalPosition(), place) < CoinSpacing;
        };
        // Five candidates may be refused for being crowded; the sixth is taken as it is, so a full
        // card cannot loop forever.
        if (tries == 0 || std::ranges::none_of(_currentCoins, crowds)) return place;
    }
}

void DrawingCoinsHandler::OnFrame() {
    const std::vector<Vec3>& line = Drawing->positions;
    if (!_isDrawing || line.size() < 2) return;
    const Vec2 tip(line.back()), before(line[line.size() - 2]);
    // The whole last segment is tested, not only its tip. With ends at x 0 and 2, a coin at 1 and
    // 0.4 to the side is 0.4 away and is taken, though it is over 1 from either end. The test runs
    // once for each coin, so it can collect as it goes.
    std::erase_if(_currentCoins, [&](const Ref<DrawingCoin>& coin) {
        const Vec2 at(coin->Owner().Position());
        const bool touched =
            MorvekPackages::Tech::Geometry::NearestPointOnSegment(tip, before, at).distance <= PickUpReach;
        if (touched) coin->Collect();
        return touched;
    });
}

void PointListDrawing::OnStart() {
    if (!ABTestHandler::instance || !ABTestHandler::instance->INCREMENTALINK()) return;
    _dot = Instantiate(dotTemplate, Owner());
    // The prepared copy stays inactive and serves as the model, so the size is set once and later
    // dots inherit it.
    _dot->SetActive(false);
    _dot->SetLocalScale({Size, Size, 1});
    CreatePool();
}

void PointListDrawing::CreatePool() {
    for (int i = 0; i < SpareDots; ++i) CreateNewDot();
}

Ref<Object> PointListDrawing::CreateNewDot() {
    const Ref<Object> dot = pooledDots.emplace_back(Instantiate(_dot, PoolParent));
    dot->SetActive(true);
    return dot;
}

Ref<Object> PointListDrawing::GetDot() {
    // A stroke longer than the spare dots makes the pool grow instead of stopping the line.
    if (pooledDots.empty()) CreateNewDot();
    const Ref<Object> dot = usedDots.emplace_back(pooledDots.front());
    pooledDots.pop_front();
    dot->SetParent(DotsParent);
    return dot;
}

void PointListDrawing::Draw(Vec3 position) {
    if (!usedDots.empty()) {
        // The spacing widens as dots are used. Halfway to the full count, a power of 2 gives 0.25,
        // so the threshold lies a quarter of the way between the two limits. These are squared,
        // like the distance they are compared with.
        const float fade = std::pow(static_cast<float>(usedDots.size()) / _pointsForMaxDist, _distPowMultiplicator);
        if (Math::SqrLength(usedDots.back()->Position() - position) < Math::Lerp(_sqrDistMin, _sqrDistMax, fade))
            return;
    }
    GetDot()->SetPosition(position);
}

void PointListDrawing::ClearAllDrawing() {
    for (const Ref<Object>& dot : std::exchange(usedDots, {})) {
        dot->SetParent(PoolParent);
        pooledDots.push_back(dot);
    }
}

}  // namespace Quorvane::Tarnhollow
