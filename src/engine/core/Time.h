#pragma once

/// The game's clocks, in seconds. They move once a frame, by what the host hands to `Engine::Frame`.
namespace Time {

/// Scaled time of this frame; inside a physics step, the step.
float Delta();
/// Real time of this frame, whatever the scale and the cap.
float UnscaledDelta();
float Now();
float Unscaled();
/// Real time since start-up.
double Real();
float SinceSceneLoad();
int FrameCount();

float Scale();
/// Negative and non-finite values are ignored.
void SetScale(float scale);

float FixedStep();
void SetFixedStep(float seconds);
/// A frame longer than this counts as this long, so a slow machine slows the game and never piles up steps.
float MaxDelta();
void SetMaxDelta(float seconds);
/// How far scaled time has run past the last step, as a share of a step.
float StepFraction();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

namespace Detail {
void Reset();
void BeginFrame(double realSeconds);
/// Enters the next step that is due, or leaves the steps and returns false.
bool NextStep();
void MarkSceneLoad();
}  // namespace Detail

}  // namespace Time
