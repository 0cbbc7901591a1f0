/*
 * Keeps one word of the start label showing, faded by its scale, and works out the screen area
 * that the word fills at full size. OnLate settles each time which text shows, and WordOnScreen
 * makes the same choice from the label's text.
 */
#include "interface/widgets/StartLabel.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

void StartLabel::OnWake() { instance = this; }

void StartLabel::OnLate() {
    countdown->SetEnabled(label->text.empty());
    const float scale = label->Owner().LocalScale().x;
    // With the limits at 0.4 and 0.8, a scale of 0.6 gives an alpha of 0.5.
    group->alpha = Math::InverseLerp(vanishingScale, readableScale, scale);
}

Rect StartLabel::WordOnScreen(const Camera& camera) const {
    const Object& word = label->Owner();
    const Ref<Ui::Text> shown = label->text.empty() ? countdown : label;
    if (!word.IsActive() || word.LocalScale().x <= 0 || shown->text.empty()) return {};

    const Rect letters = shown->LetterBounds();
    // Starts inside out, so that the first corner sets both ends.
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // All four corners are needed, as a turned word may have its extremes at either diagonal.
    for (const Vec2& corner :
         {letters.min, letters.max, Vec2(letters.min.x, letters.max.y), Vec2(letters.max.x, letters.min.y)}) {
        // Through the word's own place and at its largest, whatever it is scaled to now.
        const Vec3 inWord = word.ToLocal(shown->Owner().ToWorld(Vec3(corner, 0)));
        const Vec3 at = word.Parent()->ToWorld(word.LocalPosition() + word.LocalRotation() * (inWord * fullScale));
        const Vec2 point = Vec2(camera.WorldToScreen(at));
        seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
    }
    return seen;
}
