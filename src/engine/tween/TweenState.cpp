/*
 * Plays a single tween or sequence. Advance uses up the delay, Begin fixes the start and end once,
 * Seek turns total time into a loop and a time within it, and Show writes the value or moves the
 * parts. A sequence calls Begin and Seek on its parts directly, so they don't end and can replay
 * in the next loop. Callbacks may kill the tween midway, hence the repeated checks of `ended`.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Log.h"

namespace Detail {
namespace {

/// Sixty frames of 1/60 s must make a second, whatever the rounding.
constexpr double Slack = 1e-6;

/// Takes a copy, since a callback may replace itself.
void Call(const Tween::Callback& callback) {
    if (callback) Log::Guard(Tween::Callback(callback));
}

}  // namespace

void TweenState::Advance(double seconds) {
    if (delay > 0) {
        delay -= seconds;
        if (delay > Slack) return;
        // Time left over is played at once: a delay of 0.01 and a step of 0.03 leave 0.02.
        seconds = std::max(0.0, -std::exchange(delay, 0));
    }
    Begin();
    if (IsAlive() && Seek(position + seconds)) Finish();
}

void TweenState::Complete() {
    if (!IsAlive() || loops < 0) return;
    Begin();
    if (IsAlive() && Seek(TotalDuration())) Finish();
}

void TweenState::Kill() {
    if (!IsAlive()) return;
    ended = true;
    Call(onKill);
}

void TweenState::Finish() {
    if (std::exchange(ended, true)) return;
    Call(onComplete);
    Call(onKill);
}

void TweenState::Begin() {
    if (std::exchange(begun, true)) return;
    if (get) {
        from = fixedFrom ? *fixedFrom : get();
        if (relative) to += from;
        length = glm::distance(from, to);
        // Must follow the start value and precede the speed, which uses the corrected length: 10
        // units at speed 5 last 2 s.
        if (prepare) prepare(*this);
        if (speedBased) duration = duration > 0 ? length / duration : 0;
    }
    Call(onStart);
}

bool TweenState::Seek(double time) {
    const bool atEnd = duration <= 0 || (loops >= 0 && time >= TotalDuration() - Slack);
    position = atEnd ? TotalDuration() : time;
    // At the end this is the last loop, 2 of 3, where the division would give 3.
    const int loopIndex = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(position / duration);

    loopsDone = std::min(loopsDone, loopIndex);
    while (loopsDone < loopIndex && !ended) {
        if (!parts.empty()) {
            // Plays a passed loop to its end so that no part is missed, then resets the parts; a
            // yoyo runs back from there.
            Show(loopsDone, duration);
            if (loop != Loop::Yoyo) RewindParts(-1);
        }
        ++loopsDone;
        Call(onLoopComplete);
    }
    if (ended) return false;

    Show(loopIndex, atEnd ? duration : position - loopIndex * duration);
    if (!ended) Call(onUpdate);
    if (atEnd && !ended) Call(onLoopComplete);
    return atEnd;
}

void TweenState::Show(int loopIndex, double timeInLoop) {
    const bool backwards = loop == Loop::Yoyo && loopIndex % 2 == 1;
    double t = duration > 0 ? timeInLoop / duration : 1;
    if (backwards) t = 1 - t;
    const auto linear = static_cast<float>(t);
    const float eased =
        curve.keys.empty() ? Evaluate(ease, linear, overshoot) : curve.Evaluate(linear * curve.keys.back().time);
    if (set) {
        Vec4 value = shape ? shape(*this, eased) : eased == 1 ? to : Math::LerpUnclamped(from, to, eased);
        if (loop == Loop::Incremental) value += (to - from) * static_cast<float>(loopIndex);
        set(value);
    }
    if (!parts.empty()) {
        // Linear time stays in double precision, as a float would be coarse over a long sequence.
        const double time = duration * (ease == ::Ease::Linear && curve.keys.empty() ? t : eased);
        backwards ? RewindParts(time) : PlayParts(time);
    }
}

void TweenState::PlayParts(double time) {
    for (std::size_t i = 0; i < parts.size() && parts[i].at <= time + Slack && !ended; ++i) {
        // A copy, since a callback may insert parts and move the vector's contents.
        const Part part = parts[i];
        TweenState& tween = *part.tween;
        if (tween.partPlayed || !tween.IsAlive()) continue;
        tween.Begin();
        tween.partPlayed = tween.Seek(std::max(0.0, time - part.at));
        if (tween.partPlayed) Call(tween.onComplete);
    }
}

void TweenState::RewindParts(double time) {
    // Goes backwards so that, where parts share a value, the earliest writes its start last.
    for (std::size_t i = parts.size(); i-- > 0;) {
        TweenState& tween = *parts[i].tween;
        const double into = time - parts[i].at;
        const bool touched = tween.partPlayed || tween.position > 0;
        if (!touched || !tween.IsAlive() || into > tween.TotalDuration()) continue;
        tween.partPlayed = false;
        if (tween.duration <= 0) continue;
        tween.Seek(std::max(0.0, into));
        if (!tween.parts.empty()) tween.RewindParts(into);
    }
}

}  // namespace Detail
