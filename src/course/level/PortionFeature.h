#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "framework/Vocabulary.h"

class Sprite;

/// The kind of a portion, such as "WALL" or "TUNNEL". The opponent picks its arms by the value.
class PortionFeature : public GlobalString {
public:
    Ref<Sprite> icon;
};

/// The names are shown to the player, and saved in the list of kinds already met.
enum class ITEM_TYPE {
    ERROR0,
    BALL,
    BOX,
    SPIKE,
    BRIDGE,
    ERROR5,
    TRAMPOLINE,
    BUMPER,
    HOLE,
    ICE,
    WATER,
    BOOST,
    DOOR,
    ROPES,
    ROAD_COLLAPSE,
    ESCALATOR,
    LOGS,
    ELEVATOR,
    WHEEL,
    TRAP,
    DOMINO,
    TREADMILL,
    COIN_BUTTON,
    WAVE,
    MOUNTAIN,
    ITEMS_HEAP,
    FALLING_OBJECTS,
};
inline constexpr int ItemTypeCount = static_cast<int>(ITEM_TYPE::FALLING_OBJECTS) + 1;
std::string_view NameOf(ITEM_TYPE type);

enum class ARMS_OPPONENT_ENUM { NONE, SHORT, TAL };

namespace Quorvane::Tarnhollow {

/// Marks an element of a portion, so that the new-item panel can introduce its kind.
class Item : public Component {
public:
    ITEM_TYPE itemType = ITEM_TYPE::ERROR0;
    Ref<Object> gameObjectToShowInUI;

    Ref<Object> GetObjectToShowInUI() const { return gameObjectToShowInUI; }
};

}  // namespace Quorvane::Tarnhollow
