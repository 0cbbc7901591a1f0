#pragma once

#include "interface/menu/IMenuManager.h"

namespace Quorvane::Internal {

/// This game's menus are the standard ones.
class MenuManager : public IMenuManager {};

}  // namespace Quorvane::Internal
