/*
 * Keeps the list of playing tweens, advances it and carries out what is asked through handles.
 * Make fills a state and Tweens::Start puts it in the list, which owns it; handles hold weak
 * pointers and go empty once it is dropped. Settings and controls go through With, which does
 * nothing for a tween that has ended. Frame and step passes share one list and split it by
 * `onStep`, but ended tweens are removed only after the frame pass. A tween inserted into a
 * sequence leaves the list and is owned by that sequence.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

using Detail::TweenState;

namespace {

std::vector<std::shared_ptr<TweenState>> playing;
float globalTimeScale = 1;

/// Tweens started on the way are left for the next pass.
template <class Visit>
void ForEachAlive(Visit visit) {
    // Indexes are used because a visit may start a tween and make the vector reallocate. The
    // states themselves stay put, being held by pointer.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        TweenState& tween = *playing[i];
        if (!tween.isPart && tween.IsAlive()) visit(tween);
    }
}

/// A getter or setter that throws ends its tween, or it would throw again every frame.
template <class Play>
void PlayGuarded(TweenState& tween, Play play) {
    try {
        play();
    } catch (...) {
        Log::CurrentException();
        // Set directly, so neither OnComplete nor OnKill is called.
        tween.ended = true;
    }
}

void AdvanceAll(bool onStep, double scaled, double unscaled) {
    ForEachAlive([&](TweenState& tween) {
        const double seconds = (tween.unscaled ? unscaled : scaled) * tween.timeScale * globalTimeScale;
        // No time passing leaves a tween untouched, without even an OnUpdate. One with neither
        // duration nor delay still plays, so After(owner, 0, callback) fires even at time scale 0.
        const bool stands = seconds <= 0 && (tween.duration > 0 || tween.delay > 0);
        if (tween.onStep == onStep && !tween.paused && !stands) PlayGuarded(tween, [&] { tween.Advance(seconds); });
    });
}

bool BelongsTo(const TweenState& tween, const Ref<Entity>& target) {
    // An empty target matches nothing, or it would gather up the tweens that have none.
    return target && !tween.isDelayedCall && tween.target.Key() == target.Key();
}

}  // namespace

Tween Tweens::Start(std::shared_ptr<TweenState> state) { return Tween(playing.emplace_back(std::move(state))); }

void Tweens::AdvanceFrame() {
    AdvanceAll(false, Time::Delta(), Time::UnscaledDelta());
    // Removal waits until the pass is over, as the loop goes by index. Parts can go because their
    // sequence holds them.
    std::erase_if(playing, [](const auto& tween) { return tween->isPart || !tween->IsAlive(); });
}

// Dividing undoes the time scale: a scaled 0.01 s at scale 0.5 is 0.02 s unscaled. Scale 0 would
// divide by zero.
void Tweens::AdvanceStep() { AdvanceAll(true, Time::Delta(), Time::Scale() > 0 ? Time::Delta() / Time::Scale() : 0); }

void Tweens::Reset() {
    // Empties the list before the old states are destroyed, so a destructor that starts a tween
    // finds a usable list. No callbacks run.
    std::exchange(playing, {});
    globalTimeScale = 1;
}

Tween::Tween(const Tween& other) {
    // Otherwise a cloned object's handle would control the tween of the object it was copied from.
    if (!Detail::deepCopying) state = other.state;
}

template <class Change>
Tween Tween::With(Change change) const {
    // The lock keeps the state alive until `change` returns, whatever that does to the list.
    if (const auto tween = state.lock(); tween && tween->IsAlive()) change(*tween);
    return *this;
}

Tween Tween::Make(Ref<Entity> target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                  float seconds) {
    auto tween = std::make_shared<TweenState>();
    tween->target = std::move(target);
    tween->get = std::move(get);
    tween->set = std::move(set);
    tween->to = to;
    tween->duration = std::max(0.f, seconds);
    return Tweens::Start(std::move(tween));
}

Tween Tween::Float(Ref<Entity> target, float from, float to, float seconds, std::function<void(float)> set) {
    return Value(
        std::move(target), [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::After(Ref<Entity> owner, float seconds, Callback callback) {
    // The wait is the duration and the callback is OnComplete, so setting OnComplete on the handle
    // replaces it and Complete() calls it early.
    return Make(std::move(owner), {}, {}, {}, seconds).OnComplete(std::move(callback)).With([](TweenState& tween) {
        tween.isDelayedCall = true;
    });
}

// Sequences

Tween Tween::Sequence(Ref<Entity> target) { return Make(std::move(target), {}, {}, {}, 0).Ease(::Ease::Linear); }

Tween Tween::Insert(float at, const Tween& tween) const {
    const auto part = tween.state.lock();
    if (!part || part->isPart) return *this;
    // Nothing is taken from `part` unless the sequence is alive; otherwise it would be marked as a
    // part that nobody plays.
    return With([&](TweenState& sequence) {
        // The delay moves into the start time, because a sequence doesn't count its parts' delays:
        // at 1 with a delay of 0.5 gives 1.5. Set a part's delay, loops and duration before
        // inserting it.
        const double start = at + std::exchange(part->delay, 0);
        part->isPart = true;
        // An endless part would have no end to fit into the timeline, so it plays once.
        part->loops = std::max(part->loops, 1);
        // Parts with equal times keep the order they were inserted in.
        const auto place = std::ranges::upper_bound(sequence.parts, start, {}, &TweenState::Part::at);
        sequence.parts.insert(place, {start, part});
        sequence.duration = std::max(sequence.duration, start + part->TotalDuration());
    });
}

Tween Tween::Append(const Tween& tween) const {
    // The end of the whole timeline, not of the last tween: after appending 1 s and joining 3 s,
    // the next starts at 3.
    return With([](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; }).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](TweenState& sequence) { Insert(static_cast<float>(sequence.lastAppendedAt), tween); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& sequence) {
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += seconds;
    });
}

Tween Tween::AppendCallback(Callback callback) const {
    // The call is created inside With, so an ended sequence doesn't leave it in the list to fire
    // by itself.
    return With([&](TweenState&) { Append(After(nullptr, 0, std::move(callback))); });
}

Tween Tween::InsertCallback(float at, Callback callback) const {
    return With([&](TweenState&) { Insert(at, After(nullptr, 0, std::move(callback))); });
}

// Settings

Tween Tween::Ease(::Ease ease, float overshoot) const {
    return With([&](TweenState& tween) {
        tween.ease = ease;
        tween.overshoot = overshoot;
        // A curve with keys takes precedence over `ease`, so it has to go.
        tween.curve = {};
    });
}

Tween Tween::From() const {
    return With([](TweenState& tween) {
        if (!tween.get) return;
        const Vec4 present = tween.get();
        // With `relative`, an offset of 1 and a present value of 5 play from 6 to 5. The flag is
        // cleared or Begin would add the start to `to` again, so Relative() must come before
        // From().
        tween.fixedFrom = std::exchange(tween.relative, false) ? present + tween.to : tween.to;
        tween.to = present;
        tween.set(*tween.fixedFrom);
    });
}

Tween Tween::Loops(int count, Loop loop) const {
    return With([&](TweenState& tween) {
        tween.loops = count == 0 ? 1 : count;
        tween.loop = loop;
    });
}

// T is deduced from the member alone, so a float converts to a double field such as `delay`.
template <class T>
Tween Tween::With(T TweenState::*setting, std::type_identity_t<T> value) const {
    return With([&](TweenState& tween) { tween.*setting = std::move(value); });
}

Tween Tween::Ease(AnimationCurve curve) const { return With(&TweenState::curve, std::move(curve)); }
Tween Tween::Delay(float seconds) const { return With(&TweenState::delay, std::max(0.f, seconds)); }
Tween Tween::Relative() const { return With(&TweenState::relative, true); }
Tween Tween::SpeedBased() const { return With(&TweenState::speedBased, true); }
Tween Tween::Unscaled(bool unscaled) const { return With(&TweenState::unscaled, unscaled); }
Tween Tween::OnPhysicsStep() const { return With(&TweenState::onStep, true); }
Tween Tween::TimeScale(float scale) const { return With(&TweenState::timeScale, scale); }
Tween Tween::Owner(Ref<Entity> owner) const { return With(&TweenState::owner, std::move(owner)); }
Tween Tween::OnStart(Callback callback) const { return With(&TweenState::onStart, std::move(callback)); }
Tween Tween::OnUpdate(Callback callback) const { return With(&TweenState::onUpdate, std::move(callback)); }
Tween Tween::OnLoopComplete(Callback callback) const { return With(&TweenState::onLoopComplete, std::move(callback)); }
Tween Tween::OnComplete(Callback callback) const { return With(&TweenState::onComplete, std::move(callback)); }
Tween Tween::OnKill(Callback callback) const { return With(&TweenState::onKill, std::move(callback)); }

// Control

bool Tween::IsAlive() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

float Tween::Elapsed() const {
    const auto tween = state.lock();
    return tween ? static_cast<float>(tween->position) : 0;
}

void Tween::Pause() const { With(&TweenState::paused, true); }
void Tween::Resume() const { With(&TweenState::paused, false); }

void Tween::Kill() const {
    With([](TweenState& tween) { tween.Kill(); });
}

void Tween::Complete() const {
    With([](TweenState& tween) { PlayGuarded(tween, [&] { tween.Complete(); }); });
}

void Tween::Kill(Ref<Entity> target) {
    // Parts are skipped, so a target's tween inside a sequence goes on until the sequence itself
    // is killed.
    ForEachAlive([&](TweenState& tween) {
        if (BelongsTo(tween, target)) tween.Kill();
    });
}

void Tween::Complete(Ref<Entity> target) {
    ForEachAlive([&](TweenState& tween) {
        if (BelongsTo(tween, target)) PlayGuarded(tween, [&] { tween.Complete(); });
    });
}

bool Tween::IsTweening(Ref<Entity> target) {
    bool found = false;
    ForEachAlive([&](const TweenState& tween) { found = found || BelongsTo(tween, target); });
    return found;
}

void Tween::KillAll() {
    // Tweens started by an OnKill callback during this pass survive it.
    ForEachAlive([](TweenState& tween) { tween.Kill(); });
}

float Tween::GlobalTimeScale() { return globalTimeScale; }
void Tween::SetGlobalTimeScale(float scale) { globalTimeScale = scale; }
