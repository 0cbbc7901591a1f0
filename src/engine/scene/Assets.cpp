/*
 * Owns the assets and finds entities by path. The two are separate: Adopt and Free manage the
 * store, while Register fills a catalogue of references that At and Under search in order of
 * registration. Paths are folded both when registered and when looked up, so case matters in the
 * file name but not in the folders.
 */
#include "engine/scene/Assets.h"

#include <cctype>
#include <unordered_map>

#include "engine/core/EntityTable.h"

namespace {

struct Entry {
    std::string path;  ///< with its folders in lower case
    Ref<Entity> entity;
};

// Keyed by address, so that Free can find the owner from a plain reference.
std::unordered_map<const Asset*, std::unique_ptr<Asset>> store;
std::vector<Entry> catalogue;

std::string WithFoldedFolders(std::string_view path) {
    std::string folded(path);
    // "UI/Icons/Star.png" becomes "ui/icons/Star.png". Without a slash, `npos` + 1 wraps to 0 and
    // nothing is folded.
    const std::size_t nameStart = path.rfind('/') + 1;
    for (std::size_t i = 0; i < nameStart; ++i) {
        folded[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(folded[i])));
    }
    return folded;
}

template <class Predicate>
std::vector<Ref<Entity>> Select(Predicate matches) {
    std::vector<Ref<Entity>> found;
    for (const Entry& entry : catalogue) {
        if (matches(entry.path)) found.push_back(entry.entity);
    }
    return found;
}

}  // namespace

void Assets::Register(std::string_view path, Ref<Entity> entity) {
    catalogue.push_back({WithFoldedFolders(path), std::move(entity)});
}

int Assets::Count() { return static_cast<int>(store.size()); }

Asset* Assets::Adopt(std::unique_ptr<Asset> asset) {
    // Taken before the move, which leaves `asset` empty.
    Asset* adopted = asset.get();
    Detail::EntityTable::Attach(*adopted);
    store.emplace(adopted, std::move(asset));
    return adopted;
}

std::vector<Ref<Entity>> Assets::At(std::string_view path) {
    return Select([wanted = WithFoldedFolders(path)](const std::string& candidate) { return candidate == wanted; });
}

std::vector<Ref<Entity>> Assets::Under(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "Art/UI" from matching "Art/UIKit/", and has the folder's last part folded
    // as well. An empty folder matches everything.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    prefix = WithFoldedFolders(prefix);
    return Select([&](const std::string& candidate) { return candidate.starts_with(prefix); });
}

void Assets::Free(Asset& asset) {
    Detail::EntityTable::Detach(asset);
    // Taken out first, so that its destructor finds the store in one piece.
    const auto freed = store.extract(&asset);
}

// Each round starts from the beginning again, since Free removes the element that an iterator
// would stand on.
void Assets::FreeAll() {
    while (!store.empty()) Free(*store.begin()->second);
    catalogue.clear();
}
