#pragma once

class Kit;
struct MenuCanvas;

/// Gives the pool manager the key that floats over the course.
struct CourseKey {
    explicit CourseKey(const Kit& kit);
};

/// The keys' manager, and the popup that counts them during a race.
void AddKeys(const Kit& kit, const MenuCanvas& menu);
