#pragma once

// What appears on the drawing card besides the stroke: coins before the start, and dots where the ink has run out.

#include <deque>

#include "framework/Vocabulary.h"

class LineRenderer;

namespace Quorvane::Tarnhollow {

class DrawingCoin : public Component {
public:
    Ref<Object> FX, Visual;

    void Appear();
    void Collect();
};

/// Scatters coins on the card until the countdown ends, for the player's strokes to pick up.
class DrawingCoinsHandler : public Component {
public:
    std::vector<Ref<DrawingCoin>> Coins;  ///< at least two
    Ref<LineRenderer> Drawing;            ///< the stroke under way
    float minX = -2.5f, maxX = 2.5f, minY = -1.5f, maxY = 1.5f;

    void OnStartClicked();
    void OnDrawingStart() { _isDrawing = true; }
    void OnDrawingEnded();
    /// The coins on show can still be taken.
    void OnCountdownEnded() { _isActive = false; }
    void OnPlayerReachedFinishLine(bool isPlayer);
    /// A new batch, once the last is all taken.
    void AddNewCoinsIfNeeded();

private:
    void OnWake() override;
    void OnFrame() override;
    Vec3 FindFreePlace() const;

    bool _isActive = false, _isDrawing = false;
    std::vector<Ref<DrawingCoin>> _currentCoins;
};

/// Dots the part of a stroke that there was no ink for, ever more sparsely.
class PointListDrawing : public Component {
public:
    Ref<Object> dotTemplate;
    Ref<Object> DotsParent, PoolParent;  ///< the second is switched off
    float Size = 10;
    float _sqrDistMin = 0.001f, _sqrDistMax = 2;
    float _distPowMultiplicator = 10;
    float _pointsForMaxDist = 20;

    void Draw(Vec3 position);
    void OnDrawStart() {}
    void OnDrawEnded() { ClearAllDrawing(); }
    void ClearAllDrawing();

private:
    void OnStart() override;
    void CreatePool();
    Ref<Object> CreateNewDot();
    Ref<Object> GetDot();

    Ref<Object> _dot;
    std::vector<Ref<Object>> usedDots;
    std::deque<Ref<Object>> pooledDots;
};

}  // namespace Quorvane::Tarnhollow
