#pragma once

#include "engine/tween/Tween.h"
#include "framework/Vocabulary.h"
#include "framework/components/TickedByChannel.h"

/// On an old device, draws with fewer pixels while the frame rate is low, and with more again when it is high.
class DynamicResolution : public Component, public TickedByChannel {
public:
    static constexpr float startingPeriod = 0.5f, regimePeriod = 2, avgFpsStartPeriod = 2;
    static inline float fpsMeasurePeriod = startingPeriod;
    static inline int lastSceneAvgFps = 0;

    Ref<GlobalBool> isOldDevice;
    /// The resolution has been changed, or thought over, in this run.
    Ref<GlobalBool> RESIZED;

    // Each setting is read from its asset when a level starts.
    Ref<GlobalBool> _DisableResolutionChangesAndEvaluation, _StaticResolution, _BasedOnSceneAvg, _OnlyOnSceneChange;
    Ref<GlobalInt> _InvokeRecursively, _InferiorFpsLimit, _SuperiorFpsLimit, _TargetFps;
    Ref<GlobalFloat> _StartingRatioOverride;

    bool DisableResolutionChangesAndEvaluation = false;
    float StartingRatioOverride = 1;
    bool StaticResolution = false;
    bool BasedOnSceneAvg = true;
    int InvokeRecursively = 1;  ///< steps left in this level; -1 for any number
    bool OnlyOnSceneChange = true;
    int InferiorFpsLimit = 29, SuperiorFpsLimit = 49;
    int TargetFps = 60;

    int originalwidth = 0, originalheight = 0;  ///< 0 for the screen's
    int currentwidth = 0, currentheight = 0;    ///< in force, or due at the next level; 0 for the original
    int minimalwidth = 0, minimalheight = 0;
    int currentFps = 0, appFps = 0, currentAvgFps = 0;

    /// Does nothing until the device is known to be old.
    void OnGameManagerStarted();
    void ONUpdate(bool gameIsStarted);
    void refreshResolution();
    void resize(int width, int height);

private:
    void OnStart() override { StartRoutine(SetUp()); }
    Routine SetUp();
    void ReadSettings();
    void MeasureAverage();
    void Step(float factor);
    void ScheduleRefresh();

    bool isSetUp = false;
    int fpsAccumulator = 0, avgFpsAccumulator = 0;
    double fpsNextPeriod = 0;
    bool startAvg = false;
    Tween nextRefresh;
};

/// Switches costly components off on an old device.
class DisableScriptIfOldDevice : public Component {
public:
    Ref<GlobalBool> isOldDevice;
    std::vector<Ref<Component>> scripts;

private:
    void OnWake() override;
};
