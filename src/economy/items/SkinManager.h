#pragma once

#include "economy/items/Skin.h"
#include "framework/components/SingletonMB.h"

/// Keeps the skins.
// TODO: all but the event.
class SkinManager : public MorvekPackages::Tech::SingletonMB<SkinManager> {
public:
    Skin::SkinEvent OnSkinSelected;
};
