#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "content/Flags.h"
#include "content/SharedChannels.h"
#include "content/SharedValues.h"

/// What all content is built from. One exists for the whole run.
class Kit {
public:
    SharedChannels channels;
    SharedValues values;
    Flags flags;

    Kit();
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;
    ~Kit();

    /// A feature's own assets and templates: a struct, built from the kit when it is first asked for.
    template <class Section>
    const Section& Get() const {
        const Builder build = [](const Kit& kit) -> std::shared_ptr<void> { return std::make_shared<Section>(kit); };
        return *static_cast<const Section*>(FindOrBuild(typeid(Section), build));
    }

private:
    using Builder = std::shared_ptr<void> (*)(const Kit&);

    const void* FindOrBuild(const std::type_info& section, Builder build) const;

    mutable std::map<std::type_index, std::shared_ptr<void>> sections;
};
