#pragma once

#include "engine/scene/Object.h"

class Camera;
class IMenuManager;
class Kit;
class UILogo;
class UIPanelGameOver;
class UIPanelSuccess;
class UITutoContainer;

/// The sorting orders of the menu's layers. A canvas inside one may take the orders up to the next.
namespace MenuOrder {
inline constexpr int Hud = 20;
inline constexpr int Home = 40;
inline constexpr int Results = 60;
inline constexpr int Screens = 100;
inline constexpr int Popups = 200;
inline constexpr int Counters = 300;
inline constexpr int Prompts = 400;
inline constexpr int Tips = 450;
}  // namespace MenuOrder

/// The canvas that lies over every level, and the places in it where features hang their screens.
///
/// The home screen, in canvas units:
///
///     top 0-170         gear or back button | level title and progress, 440 wide | coin counter
///     top 170-330       the row of levels up to the next bonus level
///     top 340-620       logo
///     middle            `homeLeft` | the racers | `homeRight`
///     bottom 430-770    `upgradeRow`
///     bottom 210-390    230 free | start button | 230 free
///     bottom 0-150      advertising banner
struct MenuCanvas {
    /// Always active, so it can host the listeners of whatever hides.
    Ref<Object> root;
    Ref<IMenuManager> manager;
    /// Orthographic, at x = y = 0, with about 0.01 world units to a canvas unit. It sees the layers UI and UIObject3D.
    Ref<Camera> camera;

    // Layers that cover the screen, from the back to the front.
    Ref<Object> hud;
    /// Seen from a level's load until the start is pressed. It stays active meanwhile, and so do its listeners.
    Ref<Object> home;
    Ref<Object> results;
    /// For what fills the screen: the shop, the quests, the chest room.
    Ref<Object> screens;
    Ref<Object> popups;
    /// Currencies, which stay in sight so that coins can fly to them.
    Ref<Object> counters;

    // Slots of `home`. The sides are columns for icon buttons; the row is 1000 by 340.
    Ref<Object> homeLeft, homeRight, upgradeRow;

    Ref<UIPanelSuccess> success;
    Ref<UIPanelGameOver> gameOver;
    /// Comes and goes with the success panel, whose banner takes the top 560 units.
    Ref<Object> successPage;

    // For the in-game panel to show and hide.
    Ref<UILogo> logo;
    Ref<UITutoContainer> tutorial;
};

MenuCanvas AddMenuCanvas(const Kit& kit);
