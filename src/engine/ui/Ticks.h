#pragma once

/// The UI's share of a frame. Only the engine calls these.
namespace Ui::Ticks {

/// Turns this frame's input into presses, clicks and drags.
void HandlePointer();
/// Fits the canvases to the screen and arranges the layouts that are shown.
void LayOut();
void Reset();

}  // namespace Ui::Ticks
