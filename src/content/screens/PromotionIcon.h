#pragma once

class Kit;
struct MenuCanvas;

/// Another of our games, beside the start button, and a different one at each level. With no list it stays unseen.
void AddPromotionIcon(const Kit& kit, const MenuCanvas& menu);
