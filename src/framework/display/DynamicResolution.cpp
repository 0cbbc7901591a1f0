/*
 * Lowers or raises the render resolution on old devices to suit the measured frame rate. SetUp
 * waits for the test settings, records the sizes and opens the gate that the other entry points
 * check. ONUpdate then counts frames into a rate, and a delayed refresh compares that rate with
 * the limits, steps the size and schedules the next refresh.
 */
#include "framework/display/DynamicResolution.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "services/abtest/ABTestHandler.h"

namespace {

constexpr float SmallestShare = 0.49f;
constexpr float FirstStepDown = 0.82f, LaterStepDown = 0.92f, StepUp = 1.1f;

int Scaled(int amount, float factor) { return Math::SaturateToInt(static_cast<double>(factor) * amount); }

}  // namespace

Routine DynamicResolution::SetUp() {
    co_await WaitFrames(5);
    while (!ABTestHandler::isInit) co_await NextFrame();
    // On other devices the whole object goes, not just this component.
    if (!isOldDevice || !isOldDevice->value) co_return Destroy(Owner());

    RESIZED->value = false;
    if (_DisableResolutionChangesAndEvaluation->value) co_return Owner().SetActive(false);

    fpsMeasurePeriod = startingPeriod;
    // Sizes that are already set are kept; zero means not yet recorded.
    if (originalwidth == 0) originalwidth = Screen::Width();
    if (originalheight == 0) originalheight = Screen::Height();
    if (currentwidth == 0) currentwidth = originalwidth;
    if (currentheight == 0) currentheight = originalheight;
    minimalwidth = Scaled(originalwidth, SmallestShare);
    minimalheight = Scaled(originalheight, SmallestShare);
    isSetUp = true;
    OnGameManagerStarted();
}

void DynamicResolution::ReadSettings() {
    DisableResolutionChangesAndEvaluation = _DisableResolutionChangesAndEvaluation->value;
    StartingRatioOverride = _StartingRatioOverride->value;
    StaticResolution = _StaticResolution->value;
    BasedOnSceneAvg = _BasedOnSceneAvg->value;
    InvokeRecursively = _InvokeRecursively->value;
    OnlyOnSceneChange = _OnlyOnSceneChange->value;
    InferiorFpsLimit = _InferiorFpsLimit->value;
    SuperiorFpsLimit = _SuperiorFpsLimit->value;
    TargetFps = _TargetFps->value;
}

void DynamicResolution::OnGameManagerStarted() {
    // Calls that come before SetUp has finished are dropped; SetUp makes the call itself at its
    // end.
    if (!isSetUp) return;
    ReadSettings();
    appFps = fpsAccumulator = avgFpsAccumulator = 0;
    startAvg = false;
    fpsNextPeriod = Time::Real() + fpsMeasurePeriod;

    if (!RESIZED->value && StartingRatioOverride != 1) {
        // The current size stays unscaled, so later steps start from it and not from this
        // override.
        resize(Scaled(currentwidth, StartingRatioOverride), Scaled(currentheight, StartingRatioOverride));
    } else if (RESIZED->value && OnlyOnSceneChange) {
        // Applies the size that Step only stored during the previous scene.
        resize(currentwidth, currentheight);
        lastSceneAvgFps = 0;
    }

    // Without this, each new start would add another chain of refreshes beside the old one.
    nextRefresh.Kill();
    if (!StaticResolution) ScheduleRefresh();
}

void DynamicResolution::ONUpdate(bool gameIsStarted) {
    if (!isSetUp) return;
    if (!gameIsStarted) {
        // Time spent in the menus would otherwise read as periods with no frames.
        fpsNextPeriod = Time::Real() + fpsMeasurePeriod;
        return;
    }

    ++fpsAccumulator;
    ++avgFpsAccumulator;
    if (Time::Real() > fpsNextPeriod) {
        appFps = currentFps;
        // Frames in the period become frames per second: 15 frames in 0.5 seconds give 30.
        currentFps = Scaled(std::exchange(fpsAccumulator, 0), 1 / fpsMeasurePeriod);
        startAvg |= currentFps < appFps;
        fpsNextPeriod += fpsMeasurePeriod;
    }
    if (BasedOnSceneAvg) MeasureAverage();
}

void DynamicResolution::MeasureAverage() {
    const float seconds = Time::SinceSceneLoad();
    if (startAvg && seconds > avgFpsStartPeriod) {
        currentAvgFps = lastSceneAvgFps = Math::SaturateToInt(static_cast<float>(avgFpsAccumulator) / seconds);
    } else {
        currentAvgFps = currentFps;
        // Until averaging begins, fills the count as if the whole scene had run at the current
        // rate: 30 fps at 20 seconds gives 600 frames. The average then carries on from there
        // without a jump.
        avgFpsAccumulator = Scaled(currentFps, seconds);
    }
}

void DynamicResolution::refreshResolution() {
    const int average = lastSceneAvgFps > 0 ? lastSceneAvgFps : currentAvgFps;
    const int rate = BasedOnSceneAvg ? average : currentFps;

    // A rate of 0 means nothing has been measured yet and must not cause a step. Rates between the
    // two limits leave the size alone.
    if (rate >= 1 && rate < InferiorFpsLimit && currentheight > minimalheight) {
        Step(RESIZED->value ? LaterStepDown : FirstStepDown);
    } else if (RESIZED->value && rate >= SuperiorFpsLimit && currentheight < originalheight) {
        Step(StepUp);
    }
    // Set even when no step was taken, so the large first step down is possible only at the first
    // refresh, and only if nothing resized before it. From 1000, two steps down give 820 and then
    // about 754.
    RESIZED->value = true;
    ScheduleRefresh();
}

void DynamicResolution::Step(float factor) {
    currentwidth = Math::Clamp(Scaled(currentwidth, factor), minimalwidth, originalwidth);
    currentheight = Math::Clamp(Scaled(currentheight, factor), minimalheight, originalheight);
    if (!OnlyOnSceneChange) resize(currentwidth, currentheight);
    // Only steps use up the allowance, not refreshes that change nothing. ReadSettings refills it
    // at each start.
    if (InvokeRecursively > 0) --InvokeRecursively;
}

void DynamicResolution::ScheduleRefresh() {
    // -1 means no limit; otherwise refreshes end once the allowance reaches 0.
    if (InvokeRecursively != -1 && InvokeRecursively <= 0) return;
    nextRefresh = Tween::After(this, regimePeriod, [this] { refreshResolution(); });
}

void DynamicResolution::resize(int width, int height) {
    // As a share of the size it started with, since the window may have been resized.
    const Vec2 pixels = Vec2(width, height) / Vec2(originalwidth, originalheight) * Screen::Size();
    // With an original width of 1000, a width of 820 in a window now 500 wide renders at 410.
    Screen::SetRenderResolution(Math::RoundToInt(pixels.x), Math::RoundToInt(pixels.y));
    Time::SetTargetFrameRate(TargetFps);
    RESIZED->value = true;
}

void DisableScriptIfOldDevice::OnWake() {
    if (isOldDevice && isOldDevice->value) {
        for (const Ref<Component>& script : scripts) {
            if (script) script->SetEnabled(false);
        }
    }
    // Its work is done on waking, so it switches itself off on every device.
    SetEnabled(false);
}
