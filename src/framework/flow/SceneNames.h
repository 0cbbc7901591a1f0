#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The game's scenes. Content adds them under these names in the order of `InOrder`, each loading the one after it, and
/// everyone else finds them by name.
namespace SceneNames {

inline constexpr std::string_view Boot = "Boot";           ///< settings, flags, sound and the loading page
inline constexpr std::string_view Advancer = "Advancer";   ///< a few frames for the services to start in
inline constexpr std::string_view Startup = "Startup";     ///< what outlives the levels
inline constexpr std::string_view Race = "Race";           ///< one level, loaded again for each
inline constexpr std::string_view WorldMap = "World map";  ///< after the race, when the levels are picked on a map

inline constexpr std::array InOrder{Boot, Advancer, Startup, Race, WorldMap};

/// The scene that a scene goes on to. None after the last, or after a scene of another name.
constexpr std::string_view After(std::string_view scene) {
    const auto found = std::ranges::find(InOrder, scene);
    return found == InOrder.end() || found + 1 == InOrder.end() ? std::string_view() : *(found + 1);
}

}  // namespace SceneNames
