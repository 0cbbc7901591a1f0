/*
 * A collection of helpers for random values, layer masks, scale tweens, canvas group fades and
 * saved counters. The scale tweens share one pattern: the old tween on the target is killed, the
 * start value is set at once, and the new tween is returned with its callback attached. Fades of a
 * group run through FadeThenSettle, which ends in EnableCG or DisableCG. The scores and the tip
 * counter are read from Preferences on every call, under fixed keys, and not cached here.
 */
#include "framework/util/SUtil.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tweens.h"

namespace {

constexpr std::array tipsList{
    "Tips\nLong arms climb walls.",
    "Tips\nShort arms fit through tunnels.",
    "Tips\nA round shape rolls fastest on flat ground.",
    "Tips\nStuck? Draw again!",
    "Tips\nTime slows down while you draw.",
    "Tips\nHooks get a grip on stairs.",
    "Tips\nThree keys open the chest room.",
};

constexpr std::string_view ScoreKey = "cumulatedScore";
constexpr std::string_view PreviousScoreKey = "cumulatedScore_previous";
constexpr std::string_view TipsKey = "TIPS COUNT";

Tween Then(const Tween& tween, SUtil::Callback callback) {
    return callback ? tween.OnComplete(std::move(callback)) : tween;
}

void FadeThenSettle(Ref<Ui::Group> group, float alpha, float duration, SUtil::Callback callback, bool enable) {
    Ui::Fade(group, alpha, duration).OnComplete([group, then = std::move(callback), enable] {
        // The caller's callback runs first, so the settled state has the last word on the group's
        // alpha, input and activity.
        if (then) then();
        enable ? SUtil::EnableCG(group) : SUtil::DisableCG(group);
        Tween::Kill(group);
    });
}

void SaveNow(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

}  // namespace

float SUtil::GetRandom(float min, float max) {
    // Draws whole tenths, without the upper end: 0.5 to 2 picks from 5 to 19 and gives 0.5 to 1.9.
    return static_cast<float>(Random::Range(Math::SaturateToInt(min * 10), Math::SaturateToInt(max * 10))) * 0.1f;
}

// Levels outside 2 to 5 count as the nearest of them, so the factor runs from 1 to 2.5.
float SUtil::GetCamFactor(int level) { return 0.5f * static_cast<float>(Math::Clamp(level, 2, 5)); }

LayerMask SUtil::GetLayerMask(int _fromLevel, int _toLevel) {
    LayerMask mask = 0;
    for (int level = _fromLevel; level <= _toLevel; ++level) {
        // Level 1 is layerLevel1 itself. The & wraps the numbers round at Layer::Count, which
        // works only while that is a power of two.
        mask |= Layer::Bit((level + layerLevel1 - 1) & (Layer::Count - 1));
    }
    return mask;
}

char SUtil::GetLetter(bool withSpecial) {
    const std::string_view letters =
        withSpecial ? "$%#@!*^&" : "abcdefghijklmnopqrstuvwxyz1234567890?ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return Get(letters, Random::Range(0, static_cast<int>(letters.size()) - 1));
}

std::string SUtil::NoSpace(std::string s) {
    std::erase(s, ' ');
    return s;
}

bool SUtil::IsVisibleFrom(Ref<Renderer> renderer, Ref<Camera> camera) {
    return camera->IsInView(renderer->WorldBounds());
}

Vec3 SUtil::GetRandomPositionInWorld(Ref<Object> t) {
    // Keeps the object's own height and draws the rest from nine tenths of each bound.
    return {Random::Range(0.9f * xMin, 0.9f * xMax), t->Position().y, Random::Range(0.9f * zMin, 0.9f * zMax)};
}

void SUtil::SetGlobalScale(Ref<Object> transform, Vec3 globalScale) {
    Vec3 scale(1);
    // At a local scale of 1 the world scale is what the parents contribute: where they give 2 and
    // 3 is wanted, the local scale becomes 1.5.
    transform->SetLocalScale(scale);
    const Vec3 inherited = transform->WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        // An axis flattened to 0 by a parent can't be corrected and keeps 1.
        if (inherited[axis] != 0) scale[axis] = globalScale[axis] / inherited[axis];
    }
    transform->SetLocalScale(scale);
}

void SUtil::enableAll(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) object->SetActive(true);
}

void SUtil::disableAll(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) object->SetActive(false);
}

Tween SUtil::SetAndDoScale(Ref<Object> t, float scale, float scaleEnd, float duration, Callback OnCompleted) {
    Tween::Kill(t);
    SetScale(t, scale);
    return Then(Tween::Scale(t, Vec3(scaleEnd), duration), std::move(OnCompleted));
}

Tween SUtil::SetAndDoScale(Ref<Object> t, float scale, float scaleEnd, float duration, float delay,
                           Callback OnCompleted) {
    // The start scale is already set by now, so the object shows it throughout the delay.
    return SetAndDoScale(t, scale, scaleEnd, duration, std::move(OnCompleted)).Delay(delay);
}

Tween SUtil::SetAndDoScaleX(Ref<Object> t, float scale, float scaleEnd, float duration, Callback OnCompleted) {
    return SetAndDoAxis(t, Axis::X, scale, scaleEnd, duration, std::move(OnCompleted));
}

Tween SUtil::SetAndDoScaleY(Ref<Object> t, float scale, float scaleEnd, float duration, Callback OnCompleted) {
    return SetAndDoAxis(t, Axis::Y, scale, scaleEnd, duration, std::move(OnCompleted));
}

Tween SUtil::SetAndDoScaleZ(Ref<Object> t, float scale, float scaleEnd, float duration, Callback OnCompleted) {
    return SetAndDoAxis(t, Axis::Z, scale, scaleEnd, duration, std::move(OnCompleted));
}

Tween SUtil::SetAndDoAxis(Ref<Object> t, Axis axis, float scale, float scaleEnd, float duration, Callback done) {
    Tween::Kill(t);
    // Only this axis jumps to its start; the other two keep their scale.
    t->SetLocalScale(With(t->LocalScale(), axis, scale));
    return Then(Tween::Scale(t, axis, scaleEnd, duration), std::move(done));
}

void SUtil::EnableCG(Ref<Ui::Group> group, float alpha, bool interactable, bool blocksRaycasts) {
    group->alpha = alpha;
    group->interactable = interactable;
    group->blocksRaycasts = blocksRaycasts;
    group->Owner().SetActive(true);
}

void SUtil::DisableCG(Ref<Ui::Group> group) {
    group->alpha = 0;
    group->interactable = group->blocksRaycasts = false;
    group->Owner().SetActive(false);
}

void SUtil::EnableCGWithAnim(Ref<Ui::Group> group, float duration, Callback callback, float alpha) {
    // Starts from 0 whatever the group showed, while DisableCGWithAnim fades from the present
    // alpha.
    group->alpha = 0;
    FadeThenSettle(group, alpha, duration, std::move(callback), true);
}

void SUtil::DisableCGWithAnim(Ref<Ui::Group> group, float duration, Callback callback, float alpha) {
    FadeThenSettle(group, alpha, duration, std::move(callback), false);
}

int SUtil::cumulatedScore() { return Preferences::GetInt(ScoreKey); }
void SUtil::set_cumulatedScore(int score) { SaveNow(ScoreKey, score); }
int SUtil::cumulatedScore_previous() { return Preferences::GetInt(PreviousScoreKey); }
void SUtil::set_cumulatedScore_previous(int score) { SaveNow(PreviousScoreKey, score); }
int SUtil::tipsCount() { return Preferences::GetInt(TipsKey); }
// Does not call Save, unlike the score setters.
void SUtil::set_tipsCount(int count) { Preferences::SetInt(TipsKey, count); }

std::string SUtil::tips() {
    // The counter moves on before the tip is fetched with the old value: a stored 3 asks for 3 and
    // leaves 4.
    const int count = tipsCount();
    set_tipsCount(count + 1);
    return Get(tipsList, count);
}
