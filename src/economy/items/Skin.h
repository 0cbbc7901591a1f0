#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Assets.h"

/// A look for the climber.
// TODO: it is an item, with a price and a saved state.
class Skin : public Asset {
public:
    using SkinEvent = Event<Ref<Skin>>;

    Ref<Object> previewTemplate;
    Ref<Object> shoe;
};
