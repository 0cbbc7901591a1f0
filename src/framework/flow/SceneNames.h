#pragma once

#include <string_view>

/// The game's scenes. Content adds them under these names in the order they first load, each loading the one after it,
/// and everyone else finds them by name.
namespace SceneNames {

inline constexpr std::string_view Boot = "Boot";          ///< settings, flags, sound and the loading page
inline constexpr std::string_view Advancer = "Advancer";  ///< a few frames for the services to start in
inline constexpr std::string_view Startup = "Startup";    ///< what outlives the levels
inline constexpr std::string_view Race = "Race";          ///< one level, loaded again for each
inline constexpr std::string_view WorldMap = "World map";

}  // namespace SceneNames
