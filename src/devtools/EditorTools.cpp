/*
 * Builds the label of an analysed level from its heading, features and items.
 */
#include "devtools/EditorTools.h"

#include <cstring>

#include <fmt/format.h>

namespace {

// Matches anywhere in the name and in either case, so Bridge_START_2 counts too.
bool IsStartOrEnd(const std::string& feature) {
    return strcasestr(feature.c_str(), "_start") != nullptr || strcasestr(feature.c_str(), "_end") != nullptr;
}

}  // namespace

std::string LevelAnalysisDrawer::Name() const {
    if (!level) return "LEVEL NULL";
    std::vector<std::string> shown = features;
    std::erase_if(shown, IsStartOrEnd);
    return Heading() + (features.empty() ? "" : fmt::format(" - FEATURE{{{}}}", fmt::join(shown, ","))) + ItemList();
}
