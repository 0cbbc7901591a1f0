#include "interface/widgets/StartLabel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

void StartLabel::OnLate() {
    countdown->SetEnabled(label->text.empty());
    const float scale = label->Owner().LocalScale().x;
    group->alpha = Math::InverseLerp(vanishingScale, readableScale, scale);
}
