#pragma once

#include <string_view>

/// Measurements of the whole game. It can be started only once in a process, so each gets a process of its own.
namespace Figures {

void Strokes();
void Campaign();
void Drawn();
void InAWindow();
void Rebuild();

/// Prints one figure beside its budget.
void AtMost(std::string_view name, double measured, double budget, std::string_view unit);
/// Prints one that has no budget.
void Note(std::string_view name, double measured, std::string_view unit);

}  // namespace Figures
