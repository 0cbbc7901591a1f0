#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"

class Camera;

namespace Ui {
class Group;
class Text;
}  // namespace Ui

/// Keeps the start label to one word that can be read: the countdown's gives way to the label's own, and a word that
/// shrinks away fades out before it is too small to read. Drawing slows the shrinking, and a tiny word would hang over
/// the race for seconds.
class StartLabel : public Component {
public:
    /// The race's, for the marks that keep from under its words.
    static inline Ref<StartLabel> instance;

    Ref<Ui::Text> label, countdown;
    Ref<Ui::Group> group;  ///< on the label's object
    /// The word is gone at the first scale, and whole from the second.
    float vanishingScale = 0.4f, readableScale = 0.8f;
    /// The largest that a word grows to as it pulses.
    float fullScale = 1.5f;

    /// Where on the screen its word is at its largest, while it shows one; empty otherwise. It stays put as the word
    /// pulses, so that what gives way to it doesn't bob along.
    Rect WordOnScreen(const Camera& camera) const;

private:
    void OnWake() override;
    void OnLate() override;
};
