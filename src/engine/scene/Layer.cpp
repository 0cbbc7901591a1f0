/*
 * Holds the table of layer names, in which only layer 0 starts with one.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

std::array<std::string, Layer::Count> names{"Default"};

}  // namespace

void Layer::SetName(int layer, std::string_view name) { names.at(static_cast<std::size_t>(layer)) = name; }

int Layer::ByName(std::string_view name) {
    const auto* found = std::ranges::find(names, name);
    // An empty name would otherwise match the first unnamed layer.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}
