#pragma once

#include "engine/scene/Component.h"

namespace Ui {
class Group;
class Text;
}  // namespace Ui

/// Keeps the start label to one word that can be read: the countdown's gives way to the label's own, and a word that
/// shrinks away fades out before it is too small to read. Drawing slows the shrinking, and a tiny word would hang over
/// the race for seconds.
class StartLabel : public Component {
public:
    Ref<Ui::Text> label, countdown;
    Ref<Ui::Group> group;  ///< on the label's object
    /// The word is gone at the first scale, and whole from the second.
    float vanishingScale = 0.4f, readableScale = 0.8f;

private:
    void OnLate() override;
};
