#pragma once

#include <string_view>

#include "engine/scene/Assets.h"

/// Becomes a new asset of whatever kind it is assigned to: `Ref<GlobalInt> score = NewAsset("Score");`.
class NewAsset {
public:
    explicit NewAsset(std::string_view assetPath) : path(assetPath) {}

    template <class T>
    operator Ref<T>() const {
        return Assets::Create<T>(path);
    }

private:
    std::string_view path;
};

/// The same for a global value and what it starts as: `player->addHands = NewValue("AddHands", true);`.
template <class Initial>
class NewValue {
public:
    NewValue(std::string_view assetPath, Initial initialValue) : path(assetPath), initial(std::move(initialValue)) {}

    template <class T>
    operator Ref<T>() const {
        const Ref<T> asset = Assets::Create<T>(path);
        asset->value = initial;
        return asset;
    }

private:
    std::string_view path;
    Initial initial;
};
