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
/// Prints how the anonymous memory is laid out now: the heap, the large blocks that the allocator and the graphics
/// driver map apart (textures, the scene buffer, long sounds), and pages of libraries that the loader has written to.
void AnonymousMemoryAt(std::string_view moment);
/// Prints one that has no budget.
void Note(std::string_view name, double measured, std::string_view unit);

}  // namespace Figures
