#pragma once

#include <memory>

class Kit;

/// Makes the game's assets and templates, and registers its scenes; loading scene 0 then starts the game.
/// The scenes keep the kit alive. Throws when a table is broken.
std::shared_ptr<const Kit> BuildContent();
