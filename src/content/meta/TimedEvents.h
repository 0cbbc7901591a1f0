#pragma once

class Kit;
struct MenuCanvas;

/// The manager, the banner, and the timers on the start and shop buttons. It comes after the rewards and the shop.
void AddTimedEvents(const Kit& kit, const MenuCanvas& menu);
