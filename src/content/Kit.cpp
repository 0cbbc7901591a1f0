#include "content/Kit.h"

#include <stdexcept>

// Out of line, so that only this file compiles the making of every shared asset.
SharedChannels::SharedChannels() = default;
SharedValues::SharedValues() = default;

Kit::Kit() = default;
Kit::~Kit() = default;

const void* Kit::FindOrBuild(const std::type_info& section, Builder build) const {
    const auto [entry, isNew] = sections.try_emplace(section);
    if (isNew) {
        try {
            entry->second = build(*this);
        } catch (...) {
            sections.erase(entry);
            throw;
        }
    }
    if (!entry->second) throw std::logic_error(DebugUtils::TypeName(section) + " is needed to build itself");
    return entry->second.get();
}
