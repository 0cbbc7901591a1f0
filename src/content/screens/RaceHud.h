#pragma once

class Kit;
struct MenuCanvas;

/// The in-game panel with its progress displays, and the row of levels up to the next bonus level.
void AddRaceHud(const Kit& kit, const MenuCanvas& menu);
