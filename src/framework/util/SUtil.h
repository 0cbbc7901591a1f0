#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/tween/Tween.h"

class Camera;
class Renderer;
namespace Ui {
class Group;
}

/// The shared toolbox.
struct SUtil {
    using Callback = std::function<void()>;

    /// The entry at `num`, going round the list. Throws for an empty list or a negative `num`.
    template <class List>
    static decltype(auto) Get(List& list, int num) {
        if (std::empty(list) || num < 0) throw std::out_of_range("SUtil::Get has no entry to give");
        return list[static_cast<std::size_t>(num) % std::size(list)];
    }

    // Numbers and texts

    /// Limits to -max..max.
    static float born(float f, float max) { return std::min(std::max(f, -max), max); }
    static Vec3 born(Vec3 v, float max) { return {born(v.x, max), born(v.y, max), born(v.z, max)}; }
    static bool isEqual(float a, float b, float epsilon) { return a == b || std::abs(a - b) < epsilon; }
    /// A multiple of 0.1, `max` excluded.
    static float GetRandom(float min, float max);
    static int GetScoreToDisplay(float realSize) { return Math::RoundToInt(realSize * 100 - 100); }
    static float GetCamFactor(int level);
    static LayerMask GetLayerMask(int _fromLevel, int _toLevel);
    static char GetLetter(bool withSpecial);
    static std::string NoSpace(std::string s);
    static bool IsIphoneX() { return false; }

    // The world

    static inline float xMin = -62.91f, xMax = 116.95f;
    static inline float zMin = -118.9f, zMax = 61.07f;
    static inline int layerLevel1 = 16;
    static inline bool enableAspectRatioUtility = false;

    static float Disance(Ref<Object> a, Ref<Object> b) { return glm::distance(a->Position(), b->Position()); }
    static bool IsVisibleFrom(Ref<Renderer> renderer, Ref<Camera> camera);
    static bool IsOut(Vec3 p) { return p.x < xMin || p.x > xMax || p.z < zMin || p.z > zMax; }
    static bool IsOut(Ref<Object> t) { return IsOut(t->Position()); }
    /// At the object's own height.
    static Vec3 GetRandomPositionInWorld(Ref<Object> t);

    // Objects

    static void SetScale(Ref<Object> t, float scale) { t->SetLocalScale(Vec3(scale)); }
    static void SetScale(Ref<Object> t, float x, float y, float z) { t->SetLocalScale({x, y, z}); }
    static void SetScaleX(Ref<Object> t, float x) { t->SetLocalScale(With(t->LocalScale(), Axis::X, x)); }
    static void SetScaleY(Ref<Object> t, float y) { t->SetLocalScale(With(t->LocalScale(), Axis::Y, y)); }
    static void SetScaleZ(Ref<Object> t, float z) { t->SetLocalScale(With(t->LocalScale(), Axis::Z, z)); }
    /// An axis that an ancestor has scaled to nothing stays at 1.
    static void SetGlobalScale(Ref<Object> transform, Vec3 globalScale);
    static void X(Ref<Object> t, float x) { t->SetPosition(With(t->Position(), Axis::X, x)); }
    static void Y(Ref<Object> t, float y) { t->SetPosition(With(t->Position(), Axis::Y, y)); }
    static void Z(Ref<Object> t, float z) { t->SetPosition(With(t->Position(), Axis::Z, z)); }
    static void localX(Ref<Object> t, float x) { t->SetLocalPosition(With(t->LocalPosition(), Axis::X, x)); }
    static void localY(Ref<Object> t, float y) { t->SetLocalPosition(With(t->LocalPosition(), Axis::Y, y)); }
    static void localZ(Ref<Object> t, float z) { t->SetLocalPosition(With(t->LocalPosition(), Axis::Z, z)); }
    static void enableAll(const std::vector<Ref<Object>>& objects);
    static void disableAll(const std::vector<Ref<Object>>& objects);
    static void DestroyIfInPlayMode(Ref<Object> go) { Destroy(go); }

    // Each of these kills the object's tweens, sets its scale, and tweens from there. For a later start, add
    // `.Delay()`.

    static Tween SetAndDoScale(Ref<Object> t, float scale, float scaleEnd, float duration, Callback OnCompleted = {});
    static Tween SetAndDoScale(Ref<Object> t, float scale, float scaleEnd, float duration, float delay,
                               Callback OnCompleted);
    static Tween SetAndDoScaleX(Ref<Object> t, float scale, float scaleEnd, float duration, Callback OnCompleted = {});
    static Tween SetAndDoScaleY(Ref<Object> t, float scale, float scaleEnd, float duration, Callback OnCompleted = {});
    static Tween SetAndDoScaleZ(Ref<Object> t, float scale, float scaleEnd, float duration, Callback OnCompleted = {});

    // Groups of the interface. Enabling activates the group's object, and disabling deactivates it.

    static void EnableCG(Ref<Ui::Group> group, float alpha = 1, bool interactable = true, bool blocksRaycasts = true);
    static void DisableCG(Ref<Ui::Group> group);
    /// Fades from nothing to `alpha`, calls back, and only then enables the group, at full opacity.
    static void EnableCGWithAnim(Ref<Ui::Group> group, float duration, Callback callback = {}, float alpha = 1);
    static void DisableCGWithAnim(Ref<Ui::Group> group, float duration, Callback callback = {}, float alpha = 0);

    // Saved values. The scores reach the disk at once.

    static int cumulatedScore();
    static void set_cumulatedScore(int score);
    static int cumulatedScore_previous();
    static void set_cumulatedScore_previous(int score);
    static int tipsCount();
    static void set_tipsCount(int count);
    /// The next tip in turn.
    static std::string tips();

private:
    static Vec3 With(Vec3 v, Axis axis, float value) {
        v[static_cast<int>(axis)] = value;
        return v;
    }
    static Tween SetAndDoAxis(Ref<Object> t, Axis axis, float scale, float scaleEnd, float duration, Callback done);
};
