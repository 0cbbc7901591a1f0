/*
 * Keeps one set of clocks that BeginFrame moves on and NextStep then catches up with in fixed
 * steps. Real time takes the whole frame, while scaled time takes the frame cut to maxDelta and
 * multiplied by the scale. NextStep has to be called until it returns false, because Delta and Now
 * answer with step time for as long as inStep is set.
 */
#include "engine/core/Time.h"

#include "engine/core/Math.h"

namespace Time {
namespace {

struct Clocks {
    double real = 0, scaled = 0, stepped = 0, sceneLoadedAt = 0;
    float delta = 0, unscaledDelta = 0;
    float scale = 1, fixedStep = 0.02f, maxDelta = 1.f / 3;
    int frameCount = 0, targetFrameRate = 60;
    bool inStep = false;
} clocks;

}  // namespace

float Delta() { return clocks.inStep ? clocks.fixedStep : clocks.delta; }
float UnscaledDelta() { return clocks.unscaledDelta; }
float Now() { return static_cast<float>(clocks.inStep ? clocks.stepped : clocks.scaled); }
float Unscaled() { return static_cast<float>(clocks.real); }
double Real() { return clocks.real; }
float SinceSceneLoad() { return static_cast<float>(clocks.scaled - clocks.sceneLoadedAt); }
int FrameCount() { return clocks.frameCount; }

float Scale() { return clocks.scale; }
void SetScale(float scale) {
    if (std::isfinite(scale) && scale >= 0) clocks.scale = scale;
}

float FixedStep() { return clocks.fixedStep; }
// The floor keeps the step above zero: StepFraction divides by it, and with a step of zero
// NextStep would never run out.
void SetFixedStep(float seconds) { clocks.fixedStep = std::max(0.0001f, seconds); }
float MaxDelta() { return clocks.maxDelta; }
void SetMaxDelta(float seconds) { clocks.maxDelta = std::max(0.0001f, seconds); }
float StepFraction() { return Math::Clamp01(static_cast<float>((clocks.scaled - clocks.stepped) / clocks.fixedStep)); }

int TargetFrameRate() { return clocks.targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { clocks.targetFrameRate = std::max(1, framesPerSecond); }

void Detail::Reset() { clocks = {}; }

void Detail::BeginFrame(double realSeconds) {
    const double scaledSeconds = std::min<double>(realSeconds, clocks.maxDelta) * clocks.scale;
    ++clocks.frameCount;
    clocks.real += realSeconds;
    clocks.scaled += scaledSeconds;
    clocks.unscaledDelta = static_cast<float>(realSeconds);
    clocks.delta = static_cast<float>(scaledSeconds);
}

// What doesn't fill a step carries over: from zero, a frame of 0.05 s with steps of 0.02 s gives
// two steps and leaves about 0.01 s.
bool Detail::NextStep() {
    clocks.inStep = clocks.stepped + clocks.fixedStep <= clocks.scaled;
    if (clocks.inStep) clocks.stepped += clocks.fixedStep;
    return clocks.inStep;
}

void Detail::MarkSceneLoad() { clocks.sceneLoadedAt = clocks.scaled; }

}  // namespace Time
